/*
 * The two languages the interface can be shown in.
 */
#pragma once

namespace tally::app {

enum class InterfaceLanguage { Russian, English };

} // namespace tally::app
