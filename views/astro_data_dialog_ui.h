// TAstroDataDialog, "Astronomical Data" (resource "ASTRO_DETAILS"): the
// eighteen lines of a moment at the current place, four at the top, seven
// in the group "Sun" and seven in the group "Moon", each group with its
// picture at the left; OK, Cancel, Print and Help.
//
// The dialog shows the texts it is given (ComposeAstroData) and changes
// nothing; Print ends it with result 12, and the caller prints the same
// texts as the snapshot.
#pragma once

#include <array>

#include "platform/dialog_frame.h"
#include "views/astro_texts.h"

namespace kal {

// The controls of the eighteen lines, in the order of AstroDataTexts.
inline constexpr std::array<int, kAstroDataLineCount> kAstroDataControls = {
    8000, 8001, 8002, 8017, 8003, 8004, 8005, 8006, 8007, 8008, 8009, 8010, 8011, 8012, 8013, 8014, 8015, 8016};
inline constexpr int kAstroSunGroup = 101, kAstroMoonGroup = 102;
inline constexpr int kAstroSunPicture = 444, kAstroMoonPicture = 555;
inline constexpr int kAstroDataHelpTopic = 1018;

class TAstroDataDialog : public platform::DialogFrame {
  Q_OBJECT

 public:
  TAstroDataDialog(QWidget *parent, const AstroDataTexts &texts);
};

// Runs the dialog; its result: 1 OK, 2 Cancel, 12 Print.
int RunAstroDataDialog(QWidget *parent, const AstroDataTexts &texts);

}  // namespace kal
