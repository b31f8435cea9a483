#include "views/astro_data_dialog_ui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPushButton>
#include <QLabel>
#include <QVBoxLayout>

#include "resources/program_pictures.h"

namespace kal {

namespace {

// The lines of each part of the dialog, as indexes of AstroDataTexts.
constexpr int kTopLines = 4, kSunLines = 7;

// The picture of a group is picture control N showing picture N + 1000.
constexpr int kPictureOffset = 1000;

}  // namespace

TAstroDataDialog::TAstroDataDialog(QWidget *parent, const AstroDataTexts &texts)
    : DialogFrame(parent, "ASTRO_DETAILS", "Astronomical Data") {
  auto line = [this, &texts](int index) {
    QLabel *label = AddStatic(kAstroDataControls[index], texts[index]);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
  };
  auto group = [this, &line](int id, const char *title, int picture, int first, int count) {
    QGroupBox *box = AddGroupBox(id, title);
    auto *layout = new QHBoxLayout(box);
    layout->setSpacing(12);
    layout->addWidget(AddPicture(picture, ProgramBitmap(picture + kPictureOffset, devicePixelRatioF())), 0, Qt::AlignTop);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    for (int i = first; i < first + count; ++i) lines->addWidget(line(i));
    layout->addLayout(lines, 1);
    return box;
  };

  auto *layout = new QVBoxLayout(this);
  auto *top = new QVBoxLayout;
  top->setSpacing(2);
  top->setContentsMargins(8, 0, 8, 0);
  for (int i = 0; i < kTopLines; ++i) top->addWidget(line(i));
  layout->addLayout(top);
  layout->addWidget(group(kAstroSunGroup, "Sun", kAstroSunPicture, kTopLines, kSunLines));
  layout->addWidget(group(kAstroMoonGroup, "Moon", kAstroMoonPicture, kTopLines + kSunLines,
                          kAstroDataLineCount - kTopLines - kSunLines));

  QHBoxLayout *buttons = ButtonRow({{platform::kIdOk, "OK"}, {platform::kIdCancel, "Cancel"}});
  buttons->addWidget(AddPictureButton(platform::kIdPrint, "&Print"));
  buttons->addWidget(AddButton(platform::kIdHelp, "&Help"));
  layout->addLayout(buttons);

  OnCommand(platform::kIdPrint, [this] { EndDialog(platform::kIdPrint); });
  SetDefaultButton(platform::kIdOk);
  SetHelpTopic(kAstroDataHelpTopic);
}

int RunAstroDataDialog(QWidget *parent, const AstroDataTexts &texts) {
  TAstroDataDialog dialog(parent, texts);
  return dialog.Execute();
}

}  // namespace kal
