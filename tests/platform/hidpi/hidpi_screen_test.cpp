// The platform's windows and dialogs on a screen of device pixel ratio 2,
// as a HiDPI desktop shows them: this program scales its screens by 2
// before its application starts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "platform/dialog_frame.h"
#include "platform/top_window.h"
#include "resources/program_pictures.h"

namespace kal::platform {
namespace {

class FramedWindow : public TopWindow {
 public:
  FramedWindow() : TopWindow("Probe", "Probe", 40, 30) {}
  void Paint(Canvas &c) override {
    c.SelectBrush({{255, 255, 128}});
    c.Rectangle(5, 5, 15, 12);
  }
};

TEST(HiDpiScreen, TheScreenHasRatioTwo) { ASSERT_EQ(qApp->devicePixelRatio(), 2); }

// The client image holds the screen's device pixels, and the screen shows
// it as it is, not enlarged again.
TEST(HiDpiScreen, ATopWindowDrawsAndShowsAtTheDevicesResolution) {
  FramedWindow w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QImage &client = w.ClientImage();
  EXPECT_EQ(client.size(), QSize(80, 60));
  EXPECT_EQ(client.devicePixelRatio(), 2);
  // The frame of the box one pixel wide, as two device pixels.
  EXPECT_EQ(client.pixel(10, 12) & 0xFFFFFF, 0u);
  EXPECT_EQ(client.pixel(11, 12) & 0xFFFFFF, 0u);
  EXPECT_EQ(client.pixel(12, 12) & 0xFFFFFF, 0xFFFF80u);
  EXPECT_EQ(client.pixel(29, 20) & 0xFFFFFF, 0u);
  EXPECT_EQ(client.pixel(30, 20) & 0xFFFFFF, 0xFFFFFFu);
  const QImage shown = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.size(), QSize(80, 60));
  EXPECT_EQ(shown, client.convertToFormat(QImage::Format_RGB32));
}

// A dialog's picture button shows the drawing for the screen's ratio.
TEST(HiDpiScreen, PictureButtonsShowTheDrawingForTheRatio) {
  DialogFrame dialog(nullptr, "PROBE", "Probe");
  QAbstractButton *print = dialog.AddPictureButton(kIdPrint, "&Print");
  const QImage drawing = ProgramBitmap(1000 + kIdPrint, 2).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(drawing.devicePixelRatio(), 2);
  EXPECT_EQ(print->sizeHint(), drawing.deviceIndependentSize().toSize() + QSize(4, 4));
  print->resize(print->sizeHint());
  const QImage shown = print->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), print->size() * 2);
  EXPECT_EQ(shown.copy(4, 4, drawing.width(), drawing.height()), drawing.copy());
}

}  // namespace
}  // namespace kal::platform

int main(int argc, char **argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
