#include "app/calendar_timer.h"

#include <filesystem>

#include "app/calendar_window.h"
#include "app/shell_state.h"
#include "app/toolbar.h"
#include "location/atomic_file.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "resources/chime.h"
#include "resources/program_pictures.h"

namespace kal {
namespace {

using platform::Canvas;
using platform::Color;

constexpr Color kGrey{128, 128, 128};
constexpr int kIconDiscLeft = 3, kIconDiscRight = 34, kIconMiddle = 18;

IconCaptionSettings CaptionSettingsOf(const ShellState &shell) {
  const Settings &s = shell.settings;
  return {s.IconDate, s.IconTime, s.IconSeconds, s.Clock24, s.DayMonthOrder, shell.Win95Shell};
}

std::string ChimePath() {
  const std::string &home = Shell().HomeDir;
  return home.empty() ? std::string(kChimeFileName) : home + "/" + kChimeFileName;
}

// The chime beside the settings file, our own when the user has put none
// there; false when there is none and it cannot be written.
bool ChimeFileReady(const std::string &path) {
  std::error_code error;
  if (std::filesystem::exists(path, error)) return true;
  const std::span<const unsigned char> chime = BuiltInChime();
  return !ReplaceFileAtomically(path, std::string(chime.begin(), chime.end()));
}

}  // namespace

QImage DrawMoonIcon(const MoonIconGeometry &icon, double scale) {
  QImage image = platform::MakeBitmap(kMoonIconSize, kMoonIconSize, platform::kBlack, scale);
  Canvas canvas(image);
  canvas.SelectPen({platform::kBlack});
  canvas.SelectBrush({platform::kWhite});
  canvas.Ellipse(kIconDiscLeft, kIconDiscLeft, kIconDiscRight, kIconDiscRight);
  // Half the disc grey: the left half from the top round to the bottom, or
  // the right half from the bottom round to the top.
  canvas.SelectBrush({kGrey});
  if (icon.leftHalfShaded) {
    canvas.Pie(kIconDiscLeft, kIconDiscLeft, kIconDiscRight, kIconDiscRight, kIconMiddle, kIconDiscLeft, kIconMiddle,
               kIconDiscRight);
  } else {
    canvas.Pie(kIconDiscLeft, kIconDiscLeft, kIconDiscRight, kIconDiscRight, kIconMiddle, kIconDiscRight, kIconMiddle,
               kIconDiscLeft);
  }
  canvas.SelectPen({platform::kBlack, 1, platform::PenStyle::Null});
  canvas.SelectBrush({icon.shapeWhite ? platform::kWhite : kGrey});
  switch (icon.shape) {
    case IconShape::WholeDisc:
      canvas.Ellipse(kIconDiscLeft, kIconDiscLeft, kIconDiscRight, kIconDiscRight);
      break;
    case IconShape::MiddleLine:
      canvas.SelectPen({platform::kWhite});
      canvas.MoveTo(kIconMiddle, 4);
      canvas.LineTo(kIconMiddle, 33);
      break;
    case IconShape::Ellipse:
      canvas.Ellipse(icon.ellipse.left, icon.ellipse.top, icon.ellipse.right, icon.ellipse.bottom);
      break;
  }
  return image;
}

void TCalendarWindow::TimerTick(int id) {
  if (id == kSecondTimer) timer_.OnTimer();
}

void CalendarTimer::OnTimer() {
  TCalendarWindow &window = window_;
  ShellState &shell = Shell();
  const Settings &s = shell.settings;
  if (!shell.MoonPhaseWindowOpen) window.Toolbar().SetButtonEnabled(kCommandMoonPhases, true);
  if (s.GdiAlert) WatchResources();

  const platform::LocalDateTime now = platform::Clock::Current().Now();
  const StepClock clock{ClockHour(now.hour, s.Clock24), now.minute, now.second};
  const bool newDate = !(CalendarDate{now.year, now.month, now.day, now.dayOfWeek} == shell.Today);
  const bool minimised = window.IsMinimised();
  const TimerStep step = PlanTimerStep(newDate, clock, last_, window.ClickActive(), s.IconTime);

  // A date that changes while a click is held is taken on the first step
  // after it, so that today's figures follow it.
  if (step.dateChanged) {
    window.CheckDateChange();
    if (!minimised) {
      RefreshMoonPhaseWindow();
      RefreshEventsWindow();
    } else if (s.IconDate) {
      shell.CaptionForced = true;
      UpdateIconCaption();
    }
  }
  if (step.minuteTick) {
    if (!minimised && !window.firstPaint_) {
      window.DrawNow([&window, &s](Canvas &canvas) {
        window.DrawStrips(canvas, TCalendarWindow::kDateLine);
        if (s.AstroWatch) window.DrawAstroWatch(canvas);
      });
    } else if (minimised && s.IconTime) {
      shell.CaptionForced = true;
      UpdateIconCaption();
    }
    if (step.topOfHour) {
      if (s.HourlyChime) SoundChime();
      window.Invalidate();
    }
  }
  last_ = clock;
  if (minimised && !step.dateChanged && !step.minuteTick) UpdateIconCaption();
  // A minimised window paints only its icon, and only when something has
  // asked it to.
  if (minimised) window.PaintPending();
}

void CalendarTimer::WatchResources() {
  const std::optional<int> free = freeResources ? freeResources() : std::nullopt;
  if (!free || !resources_.Check(*free)) return;
  platform::ShowMessage(nullptr, kResourceWarningTitle, kResourceWarningText, platform::MessageIcon::Stop,
                        platform::MessageButtons::Ok, Shell().settings.DialogSounds);
}

// No sound output: a plain beep; sound output that does not answer:
// nothing; otherwise the chime file, without waiting for it.
void CalendarTimer::SoundChime() {
  platform::Sounds &sounds = platform::Sounds::Current();
  switch (sounds.Output()) {
    case platform::WaveOutput::None: sounds.Beep(platform::MessageIcon::None); return;
    case platform::WaveOutput::Unreadable: return;
    case platform::WaveOutput::Ready: break;
  }
  const std::string path = ChimePath();
  if (ChimeFileReady(path)) sounds.PlayFile(path);
}

void CalendarTimer::SizeChanged(platform::SizeKind kind) {
  const Settings &s = Shell().settings;
  if (kind == platform::SizeKind::Minimised) {
    captionFirst_ = true;
    if (!s.IconTime && !s.IconDate) window_.SetTitle(kProgramCaption);
    UpdateIconCaption();
    window_.Invalidate();
    window_.PaintPending();
    return;
  }
  window_.SetTitle(kProgramCaption);
  window_.setWindowIcon(ProgramIcon());
  window_.Invalidate();
}

void CalendarTimer::UpdateIconCaption() {
  ShellState &shell = Shell();
  const IconCaptionSettings settings = CaptionSettingsOf(shell);
  const platform::LocalDateTime now = platform::Clock::Current().Now();
  if (IconCaptionDue(captionFirst_, shell.CaptionForced, now.second, settings)) {
    const CaptionMoment moment{(now.dayOfWeek + 1) % 7, now.day, now.month, now.hour, now.minute, now.second};
    window_.SetTitle(IconCaptionText(settings, moment));
  }
  captionFirst_ = false;
  shell.CaptionForced = false;
}

void CalendarTimer::DrawMoonIcon() {
  const ShellState &shell = Shell();
  if (!shell.settings.IconMoonPhase || !window_.library_) return;
  const platform::LocalDateTime now = platform::Clock::Current().Now();
  const Orbit orbit = window_.Astro();
  // The moment in universal time: only the whole percentage matters.
  const double jd = orbit.GregToJul(now.day + now.hour / 24.0 + now.minute / 1440.0, now.month, now.year) -
                    shell.ZoneOffset / 24.0;
  auto percent = [&orbit](double at) { return static_cast<int>(std::lround(orbit.CalcMoonsFraction(at) * 100)); };
  const MoonIconGeometry icon = MoonIconOf(percent(jd), percent(jd - 1));
  std::vector<QImage> drawings{kal::DrawMoonIcon(icon)};
  for (const double scale : {2.0, 3.0}) {
    // A larger icon of its own, not the same one for a finer screen.
    QImage larger = kal::DrawMoonIcon(icon, scale);
    larger.setDevicePixelRatio(1);
    drawings.push_back(larger);
  }
  window_.SetClassIcon(drawings);
}

}  // namespace kal
