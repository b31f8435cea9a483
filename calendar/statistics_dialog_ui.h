// TStatisticsDialog, "Calendar Statistics" (resource "STATISTICS"): the
// thirteen texts of a period from top to bottom in three groups (the
// dates and days; weekends, working days and hours; the seven weekday
// counts), with OK and Print.
//
// And the two-date prompt "TWODATE" that a Ctrl+Alt+click (or Ctrl with
// the middle button) opens: it names the first date of the period, which
// the next Alt+click (or middle click) on a day ends.
#pragma once

#include <string>

#include "calendar/statistics.h"
#include "platform/dialog_frame.h"

namespace kal {

inline constexpr int kStatisticsHelpTopic = 1014;
// Control 100 of the prompt holds the first date.
inline constexpr int kTwoDateTextControl = 100;

class TStatisticsDialog : public platform::DialogFrame {
  Q_OBJECT

 public:
  TStatisticsDialog(QWidget *parent, const StatisticsTexts &texts);
};

// Runs the dialog; its result: 1 OK, 12 Print (2 for Esc or the close box).
int RunStatisticsDialog(QWidget *parent, const StatisticsTexts &texts);

class TTwoDatePrompt : public platform::DialogFrame {
  Q_OBJECT

 public:
  TTwoDatePrompt(QWidget *parent, const std::string &dateText);
};

// Runs the prompt with the first date's text; true for OK.
bool RunTwoDatePrompt(QWidget *parent, const std::string &dateText);

}  // namespace kal
