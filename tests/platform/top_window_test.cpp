#include "platform/top_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <vector>

namespace kal::platform {
namespace {

class RecordingWindow : public TopWindow {
 public:
  RecordingWindow() : TopWindow("Probe", "Probe title", 120, 80) {}
  void Paint(Canvas &c) override {
    ++paints;
    c.SelectBrush({{0, 0, 255}});
    c.Rectangle(10, 10, 20, 20);
  }
  void TimerTick(int id) override { ticks.push_back(id); }
  void MouseDown(const MouseInput &input) override { clicks.push_back(input); }
  bool CanClose() override { return allowClose; }
  void Destroyed() override { ++destroyed; }
  int paints = 0, destroyed = 0;
  bool allowClose = false;
  std::vector<int> ticks;
  std::vector<MouseInput> clicks;
};

TEST(TopWindow, FixedClientSizeTitleAndFrame) {
  RecordingWindow w;
  EXPECT_EQ(w.size(), QSize(120, 80));
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_EQ(w.ClassName(), "Probe");
  EXPECT_EQ(w.objectName(), "Probe");
  EXPECT_EQ(w.Title(), "Probe title");
  w.SetTitle("Other");
  EXPECT_EQ(w.windowTitle(), "Other");
  Qt::WindowFlags f = w.windowFlags();
  EXPECT_TRUE(f & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(f & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
  w.SetAlwaysOnTop(true);
  EXPECT_TRUE(w.AlwaysOnTop());
  EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST(TopWindow, PaintRunsWhenInvalidatedAndDrawNowDoesNotRepaint) {
  RecordingWindow w;
  w.PaintPending();
  EXPECT_EQ(w.paints, 1);
  EXPECT_EQ(w.ClientImage().pixel(15, 15) & 0xFFFFFF, 0x0000FFu);
  w.PaintPending();
  EXPECT_EQ(w.paints, 1);
  w.DrawNow([](Canvas &c) { c.SetPixel(1, 1, kBlack); });
  w.PaintPending();
  EXPECT_EQ(w.paints, 1);
  EXPECT_EQ(w.ClientImage().pixel(1, 1) & 0xFFFFFF, 0u);
  w.Invalidate();
  w.PaintPending();
  EXPECT_EQ(w.paints, 2);
  EXPECT_EQ(w.ClientImage().pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);  // erased first

  QImage shot = w.grab().toImage();
  EXPECT_EQ(shot.size(), QSize(120, 80));
  EXPECT_EQ(shot.pixel(15, 15) & 0xFFFFFF, 0x0000FFu);
}

TEST(TopWindow, TimersTickUntilKilled) {
  RecordingWindow w;
  w.SetTimer(1, 20);
  EXPECT_TRUE(w.TimerRunning(1));
  EXPECT_EQ(w.TimerInterval(1), 20);
  QElapsedTimer clock;
  clock.start();
  while (w.ticks.size() < 3 && clock.elapsed() < 2000) QTest::qWait(5);
  EXPECT_GE(w.ticks.size(), 3u);
  EXPECT_EQ(w.ticks.front(), 1);
  w.KillTimer(1);
  EXPECT_FALSE(w.TimerRunning(1));
  std::size_t count = w.ticks.size();
  QTest::qWait(60);
  EXPECT_EQ(w.ticks.size(), count);
}

TEST(TopWindow, MouseInputInClientCoordinates) {
  RecordingWindow w;
  w.show();
  QTest::mouseClick(&w, Qt::LeftButton, Qt::ShiftModifier, QPoint(30, 40));
  ASSERT_EQ(w.clicks.size(), 1u);
  EXPECT_EQ(w.clicks[0].x, 30);
  EXPECT_EQ(w.clicks[0].y, 40);
  EXPECT_TRUE(w.clicks[0].shift);
  EXPECT_EQ(w.clicks[0].button, MouseButton::Left);
}

TEST(TopWindow, CloseAsksFirstAndStopsTheTimers) {
  RecordingWindow w;
  w.show();
  w.SetTimer(1, 1000);
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.destroyed, 0);
  w.allowClose = true;
  EXPECT_TRUE(w.close());
  EXPECT_EQ(w.destroyed, 1);
  EXPECT_FALSE(w.TimerRunning(1));
}

TEST(TopWindow, ActivateRestoresAMinimisedWindow) {
  RecordingWindow w;
  w.showMinimized();
  EXPECT_TRUE(w.IsMinimised());
  w.Activate();
  EXPECT_FALSE(w.IsMinimised());
  EXPECT_TRUE(w.isVisible());
}

}  // namespace
}  // namespace kal::platform
