// The Welcome ("Configuration"), About and version dialogs, each with the
// program's icon.
#pragma once

#include "platform/dialog_frame.h"

namespace kal {

class TWelcomeDialog : public platform::DialogFrame {
 public:
  explicit TWelcomeDialog(QWidget *parent);
};

class TAboutDialog : public platform::DialogFrame {
 public:
  explicit TAboutDialog(QWidget *parent);
};

class TVersionDialog : public platform::DialogFrame {
 public:
  TVersionDialog(QWidget *parent, bool win95Shell);
};

// The About command: the version dialog while Shift is held, else About.
void ShowAboutOrVersion(QWidget *parent, bool shiftHeld);

}  // namespace kal
