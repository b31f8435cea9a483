// TPreferencesDialog, "Preferences": almost every setting on one page, in
// nine groups of radio buttons and check boxes.  The dialog only moves the
// transfer record in and out; ShowPreferences applies it.
#pragma once

#include "app/preferences.h"
#include "platform/dialog_frame.h"

namespace kal {

class TPreferencesDialog : public platform::DialogFrame {
 public:
  TPreferencesDialog(QWidget *parent, const PreferencesRecord &record);

  // The controls as the transfer record.
  PreferencesRecord Record() const;
};

}  // namespace kal
