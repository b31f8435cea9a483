#include "views/moon_phase_window_ui.h"

#include "resources/program_pictures.h"
#include "views/moon_phase_window.h"

namespace kal {

TMoonPhaseWindow::TMoonPhaseWindow(MoonPhaseWindowRecord record)
    : TopWindow(kMoonPhaseWindowClass, MoonPhasesCaption(record.view.year, record.view.zoneText),
                kMoonPhaseWindowWidth - platform::kFrameWidth,
                MoonPhaseWindowHeight(record.tallScreenExtra) - platform::kFrameHeight, platform::kBlack),
      record_(std::move(record)) {
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
}

void TMoonPhaseWindow::Refresh(const MoonPhaseView &view) {
  record_.view = view;
  DrawNow([this](platform::Canvas &canvas) { Draw(canvas); });
}

void TMoonPhaseWindow::Paint(platform::Canvas &canvas) { Draw(canvas); }

void TMoonPhaseWindow::Draw(platform::Canvas &canvas) {
  const MoonPhaseView &v = record_.view;
  SetTitle(MoonPhasesCaption(v.year, v.zoneText));
  canvas.FillRect({0, 0, kPhaseGroundRight, kPhaseGroundBottom}, platform::kBlack);
  const platform::Pen previousPen = canvas.SelectPen({platform::kWhite});
  const platform::FontRequest previousFont = canvas.SelectFont(record_.font);
  canvas.SetBkColor(platform::kBlack);
  canvas.SetTextColor(platform::kWhite);
  for (const MoonPhaseRow &row :
       MoonPhaseRows(v.phases, {v.month, v.firstWeekday, v.clock24, v.dayMonthOrder})) {
    canvas.TextOut(row.labelX, row.labelY, row.label);
    canvas.DrawImage(row.pictureX, row.pictureY, ProgramBitmap(PhasePictureName(row.phase), canvas.Scale()));
    canvas.TextOut(row.dateX, row.dateY, row.date);
  }
  for (int y : kPhaseSeparatorYs) {
    canvas.MoveTo(0, y);
    canvas.LineTo(kPhaseSeparatorRight, y);
  }
  canvas.SelectFont(previousFont);
  canvas.SelectPen(previousPen);
}

void TMoonPhaseWindow::KeyDown(const platform::KeyInput &input) {
  if (record_.otherKeys) record_.otherKeys(input);
}

void TMoonPhaseWindow::Destroyed() {
  if (record_.closed) record_.closed();
}

}  // namespace kal
