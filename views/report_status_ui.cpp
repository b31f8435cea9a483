#include "views/report_status_ui.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QEventLoop>
#include <QLabel>
#include <QLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace kal {

namespace {

constexpr int kLineWidth = 360;

}  // namespace

TStatusDialog::TStatusDialog(QWidget *owner) : DialogFrame(owner, "STATUS", "Reports Status") {
  auto *layout = new QVBoxLayout(this);
  for (int id : {kStatusLine1, kStatusLine2, kStatusLine3}) {
    QLabel *line = AddStatic(id, "", Qt::AlignCenter);
    line->setMinimumWidth(kLineWidth);
    layout->addWidget(line);
  }
  layout->addLayout(CentredButtonRow({{platform::kIdCancel, "Cancel"}}));
  // Cancel, Esc and the close box stop the run; the window stays until the
  // run hides it.
  OnCommand(platform::kIdCancel, [this] { Cancel(); });
  SetDefaultButton(platform::kIdCancel);
}

void TStatusDialog::Show(const std::string &line1) {
  SetLine(kStatusLine1, line1);
  SetLine(kStatusLine2, "");
  SetLine(kStatusLine3, "");
  active_ = true;
  running_ = true;
  stepShown_.invalidate();
  setWindowModality(Qt::ApplicationModal);
  PrepareToShow();
  show();
  raise();
  activateWindow();
  Focus(platform::kIdCancel);
  QCoreApplication::processEvents();
}

void TStatusDialog::SetLine(int id, const std::string &text) {
  SetText(id, text);
  if (isVisible()) repaint();
}

void TStatusDialog::SetLine2(const std::string &text) {
  QCoreApplication::processEvents();
  SetLine(kStatusLine2, text);
  stepShown_.start();
}

void TStatusDialog::SetLine3(const std::string &text) {
  QCoreApplication::processEvents();
  SetLine(kStatusLine3, text);
}

void TStatusDialog::WaitOutStep() const {
  if (!active_ || !stepShown_.isValid()) return;
  const qint64 left = minimumStepMs_ - stepShown_.elapsed();
  if (left <= 0) {
    QCoreApplication::processEvents();
    return;
  }
  QEventLoop loop;
  waiting_ = &loop;
  QTimer::singleShot(static_cast<int>(left), &loop, &QEventLoop::quit);
  loop.exec();
  waiting_ = nullptr;
}

bool TStatusDialog::IsActive() const {
  WaitOutStep();
  return active_;
}

void TStatusDialog::Hide() {
  WaitOutStep();
  running_ = false;
  hide();
}

void TStatusDialog::Cancel() {
  active_ = false;
  if (waiting_ != nullptr) waiting_->quit();
}

TStatusDialog &StatusDialogOf(QWidget *owner) {
  static QPointer<TStatusDialog> dialog;
  if (dialog && dialog->parentWidget() != owner) delete dialog.data();
  if (!dialog) dialog = new TStatusDialog(owner);
  return *dialog;
}

}  // namespace kal
