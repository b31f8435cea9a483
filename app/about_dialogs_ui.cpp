#include "app/about_dialogs_ui.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/about_texts.h"
#include "app/dialog_entries.h"
#include "app/main_window_dialogs.h"
#include "app/shell_state.h"
#include "resources/program_pictures.h"

namespace kal {
namespace {

constexpr int kIconSize = 32;
constexpr int kAboutHelpTopic = 1017;

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// The program's icon in a sunken frame.
QLabel *IconBox(QWidget *parent) {
  auto *box = new QLabel(parent);
  box->setObjectName(kProgramIconName);
  box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  box->setAlignment(Qt::AlignCenter);
  box->setFixedSize(kIconSize + 12, kIconSize + 12);
  const QImage icon = ProgramBitmap(kProgramIconName, box->devicePixelRatioF());
  if (!icon.isNull()) box->setPixmap(QPixmap::fromImage(icon));
  return box;
}

// OK alone, in the middle, the default button; F1 shows the page about
// the program and its first start.
QHBoxLayout *OkRow(platform::DialogFrame &dialog) {
  dialog.SetHelpTopic(kAboutHelpTopic);
  QHBoxLayout *row = dialog.CentredButtonRow({{platform::kIdOk, "OK"}});
  dialog.SetDefaultButton(platform::kIdOk);
  return row;
}

}  // namespace

TWelcomeDialog::TWelcomeDialog(QWidget *parent) : DialogFrame(parent, kWelcomeDialogName, kWelcomeCaption) {
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(IconBox(this), 0, Qt::AlignHCenter);
  const auto lines = WelcomeLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto *label = new QLabel(Q(lines[i]), this);
    label->setTextFormat(Qt::PlainText);
    // The greeting, the version and the notice stand centred over the
    // paragraph that follows.
    const bool heading = i < 3;
    label->setAlignment(heading ? Qt::AlignCenter : Qt::AlignLeft);
    if (i == 0) {
      QFont font = label->font();
      font.setBold(true);
      label->setFont(font);
    }
    if (i == 3) layout->addSpacing(8);
    layout->addWidget(label);
  }
  layout->addSpacing(8);
  layout->addLayout(OkRow(*this));
}

TAboutDialog::TAboutDialog(QWidget *parent) : DialogFrame(parent, kAboutDialogName, kAboutCaption) {
  auto *layout = new QVBoxLayout(this);
  auto *top = new QHBoxLayout;
  top->addWidget(IconBox(this));
  QLabel *title = AddStatic(kAboutTitleControl, kAboutTitle, Qt::AlignCenter);
  QFont font = title->font();
  font.setBold(true);
  title->setFont(font);
  top->addWidget(title, 1);
  top->addWidget(IconBox(this));
  layout->addLayout(top);
  for (const NumberedLine &line : AboutLines()) {
    layout->addWidget(AddStatic(line.control, std::string(line.text), Qt::AlignCenter));
  }
  layout->addSpacing(8);
  layout->addLayout(OkRow(*this));
}

TVersionDialog::TVersionDialog(QWidget *parent, bool win95Shell)
    : DialogFrame(parent, kVersionDialogName, kVersionCaption) {
  auto *layout = new QHBoxLayout(this);
  layout->addWidget(IconBox(this), 0, Qt::AlignTop);
  auto *texts = new QVBoxLayout;
  for (const NumberedLine &line : VersionLines(win95Shell)) {
    texts->addWidget(AddStatic(line.control, std::string(line.text), Qt::AlignCenter));
  }
  texts->addSpacing(6);
  texts->addLayout(OkRow(*this));
  layout->addSpacing(12);
  layout->addLayout(texts, 1);
  setMinimumWidth(240);
}

void ShowAboutOrVersion(QWidget *parent, bool shiftHeld) {
  if (shiftHeld) {
    TVersionDialog(parent, Shell().Win95Shell).Execute();
    return;
  }
  TAboutDialog(parent).Execute();
}

void ShowAbout(QWidget *parent) {
  ShowAboutOrVersion(parent, QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier));
}

void ShowWelcome(QWidget *parent) { TWelcomeDialog(parent).Execute(); }

}  // namespace kal
