// TStatusDialog, "Reports Status" (resource "STATUS"): the small window a
// run of the reports or of the database export shows, with three lines
// and a Cancel button.
//
// The run goes on on the window's own thread and shows each step on the
// lines; every change of line 2 or 3 lets the waiting input through, so
// that Cancel is seen, and Cancel clears the active flag that the run asks
// before its next step.  While a run lasts the other windows of the
// program take no input (they still repaint): the main window cannot be
// closed under a run, nor a second run started.
//
// One status window serves a main window for its whole life: made at the
// first run, hidden between runs.
#pragma once

#include <QElapsedTimer>
#include <QPointer>

#include "platform/dialog_frame.h"
#include "views/report_generation.h"

class QEventLoop;

namespace kal {

inline constexpr int kStatusLine1 = 101, kStatusLine2 = 102, kStatusLine3 = 103;

class TStatusDialog : public platform::DialogFrame, public StatusDisplay {
  Q_OBJECT

 public:
  // Each step of a run stays in sight at least this long, so that a person
  // can read it and still cancel before the next one.
  static constexpr int kMinimumStepMs = 400;

  explicit TStatusDialog(QWidget *owner);

  void Show(const std::string &line1) override;
  void SetLine2(const std::string &text) override;
  void SetLine3(const std::string &text) override;
  // Asked before each step: waits until the step before has been in sight
  // for the minimum time (input is let through meanwhile), then tells
  // whether the run goes on.
  bool IsActive() const override;
  void Hide() override;

  // 0 lets the steps follow one another at once (tests).
  void SetMinimumStepTime(int ms) { minimumStepMs_ = ms; }
  bool Running() const { return running_; }

 private:
  void SetLine(int id, const std::string &text);
  void WaitOutStep() const;
  void Cancel();

  bool active_ = false;
  bool running_ = false;
  int minimumStepMs_ = kMinimumStepMs;
  QElapsedTimer stepShown_;
  mutable QEventLoop *waiting_ = nullptr;
};

// The status window of `owner`, made on first use.
TStatusDialog &StatusDialogOf(QWidget *owner);

}  // namespace kal
