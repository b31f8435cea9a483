// THistoryDialog, "On This Day" (resource "HISTORY"): four events and four
// births of a day in history, the switch "Display On This Day at Startup",
// the copy button (14) and OK.
//
// RunOnThisDay carries out what follows the dialog: the start-up switch
// saved when it changed, the texts copied for the copy button, and, for OK
// after an opening with Shift held while January 1971 is shown, the export
// of the built-in tables into RESEARCH with the status window.
#pragma once

#include "app/on_this_day.h"
#include "platform/dialog_frame.h"

namespace kal {

inline constexpr int kHistoryDateControl = 810;
inline constexpr int kHistoryFirstEvent = 801, kHistoryFirstBirth = 805;
inline constexpr int kHistoryStartupBox = 809;
inline constexpr int kHistoryEmptyControl = 811;
inline constexpr int kHistoryCopyButton = 14;
inline constexpr int kHistoryHelpTopic = 1004;

class THistoryDialog : public platform::DialogFrame {
  Q_OBJECT

 public:
  THistoryDialog(QWidget *parent, const OnThisDayTexts &texts, bool atStartup);
};

// The day the dialog shows and whether Shift was held when it was asked for.
struct OnThisDayRequest {
  int day = 1, month = 1, year = 2000;
  CalendarMode mode = CalendarMode::Gregorian;
  bool shiftHeld = false;
};

void RunOnThisDay(QWidget *parent, const OnThisDayRequest &request);

}  // namespace kal
