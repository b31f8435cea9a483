// TSystemInfoDialog, "System Info": a page of this machine's figures in
// nine groups, each with its icon.
#pragma once

#include <QWidget>

#include "app/system_info.h"
#include "platform/dialog_frame.h"

namespace kal {

inline constexpr char kSystemInfoResource[] = "SYSTEM_INFO";
inline constexpr char kSystemInfoCaption[] = "System Info";
inline constexpr int kSystemInfoHelpTopic = 1010;
// The group boxes and their icons among the dialog's controls.
inline constexpr int kFirstSystemInfoGroup = 750;
inline constexpr int kFirstSystemInfoIcon = 760;  // + the icon's number

class TSystemInfoDialog : public platform::DialogFrame {
  Q_OBJECT

 public:
  TSystemInfoDialog(QWidget *parent, const SystemInfoTexts &texts);
};

// This machine's figures with what the window system and the print system
// add: the session, the screen and the default printer.
SystemFigures CollectSystemInfo(const SystemSources &sources);

}  // namespace kal
