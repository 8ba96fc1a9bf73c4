#pragma once

enum class InterfaceLanguage { Russian, English };
