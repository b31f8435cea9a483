// TMoonDataDialog, "Moon Data": the moon of the present moment at the
// current place in eight lines, with a drawn picture of its lit part shaped
// and turned as seen.
#pragma once

#include <QImage>

#include "platform/dialog_frame.h"
#include "views/moon_data.h"

namespace kal {

inline constexpr char kMoonDataResource[] = "BORDLGDIALOG";
inline constexpr char kMoonDataCaption[] = "Moon Data";
inline constexpr int kMoonDataHelpTopic = 1016;
// The drawn picture among the dialog's controls.
inline constexpr int kMoonPictureControl = 1009;

// The 105 x 105 picture of the moon, as the dialog draws it at each paint,
// in the device pixels of ratio `scale`.
QImage DrawMoonPicture(const MoonPictureParams &params, double scale = 1);

class TMoonDataDialog : public platform::DialogFrame {
  Q_OBJECT

 public:
  TMoonDataDialog(QWidget *parent, const MoonData &data);
};

// Shows the dialog modally; OK closes it.
void RunMoonDataDialog(QWidget *parent, const MoonData &data);

}  // namespace kal
