// TDstDialog, "Daylight Saving Time": which country's daylight-saving rules
// and holidays an own place follows, as 28 radio buttons in two
// alphabetical columns.
#pragma once

#include "location/dst_country.h"
#include "platform/dialog_frame.h"

namespace kal {

class TDstDialog : public platform::DialogFrame {
 public:
  // Opens with the button of `current` checked (none for a value outside
  // 0..27).
  TDstDialog(QWidget *parent, int current);

  // The checked buttons as the transfer data: bit k for button 917 + k.
  DstButtonSet Buttons() const;
};

// Runs the dialog; the checked country after OK (World when none is
// checked), `current` after any other ending.
int ChooseDstCountry(QWidget *parent, int current);

}  // namespace kal
