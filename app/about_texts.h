// The texts of the Welcome ("Configuration"), About and version dialogs.
// Plain C++ without Qt; the dialogs are about_dialogs_ui.h.
#pragma once

#include <array>
#include <string_view>

namespace kal {

inline constexpr char kWelcomeDialogName[] = "WELCOME";
inline constexpr char kWelcomeCaption[] = "Configuration";
inline constexpr char kAboutDialogName[] = "ABOUT_R";
inline constexpr char kAboutCaption[] = "About";
inline constexpr char kVersionDialogName[] = "VERSION";
inline constexpr char kVersionCaption[] = "Kalendrion";
inline constexpr char kProgramIconName[] = "icon_1";

// The Welcome dialog's lines from top to bottom.
std::array<std::string_view, 10> WelcomeLines();

// Control 1100 of the About dialog and the lines below it, with their
// control numbers.
inline constexpr int kAboutTitleControl = 1100;
inline constexpr char kAboutTitle[] = "Kalendrion, v4.03";
struct NumberedLine {
  int control;
  std::string_view text;
};
std::array<NumberedLine, 8> AboutLines();

// The version dialog's controls 400 (the shell), 401 and 402.
std::array<NumberedLine, 3> VersionLines(bool win95Shell);

}  // namespace kal
