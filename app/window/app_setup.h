#pragma once

namespace tally::app {

inline constexpr const char *kProgramTitle = "Tallyline 0.5";
inline constexpr const char *kContactAddress = "tallyline@example.org";
inline constexpr const char *kWebAddress = "http://tallyline.example.org";
inline constexpr const char *kWebHost = "tallyline.example.org";

// Title, style and font of the application, the same for the program, its tests and its
// benchmarks, so that the window looks and measures alike everywhere.
void prepareApplication();

} // namespace tally::app
