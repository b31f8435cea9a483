#include "views/moon_data_dialog_ui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/canvas.h"

namespace kal {
namespace {

using platform::Color;

constexpr Color kLightGrey{192, 192, 192};
constexpr Color kGrey{128, 128, 128};

Color ColourOf(MoonShade shade) { return shade == MoonShade::White ? platform::kWhite : kGrey; }

// The picture's control: the top-left 104 x 104 pixels of the drawn moon,
// drawn afresh at each paint at the screen's device pixel ratio.
class MoonPictureControl final : public QWidget {
 public:
  MoonPictureControl(const MoonPictureParams &params, QWidget *parent) : QWidget(parent), params_(params) {
    setFixedSize(kMoonPictureShown, kMoonPictureShown);
    setAccessibleName(QStringLiteral("Moon picture"));
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    const double scale = devicePixelRatioF();
    const int shown = platform::ToDevice(kMoonPictureShown, scale);
    QPainter(this).drawImage(QPoint(0, 0), DrawMoonPicture(params_, scale), QRect(0, 0, shown, shown));
  }

 private:
  MoonPictureParams params_;
};

}  // namespace

QImage DrawMoonPicture(const MoonPictureParams &params, double scale) {
  const MoonPictureGeometry g = MoonPictureOf(params);
  QImage image = platform::MakeBitmap(kMoonPictureSize, kMoonPictureSize, kLightGrey, scale);
  platform::Canvas canvas(image);
  canvas.SelectPen({platform::kBlack});
  canvas.SelectBrush({ColourOf(g.disc)});
  canvas.Ellipse(kMoonDiscLeft, kMoonDiscLeft, kMoonDiscRight, kMoonDiscRight);
  if (g.terminator) {
    canvas.MoveTo(g.line[0].x, g.line[0].y);
    for (int i = 1; i < kTerminatorPoints; ++i) canvas.LineTo(g.line[i].x, g.line[i].y);
    canvas.SetPixel(g.line.back().x, g.line.back().y, platform::kBlack);
    canvas.SelectBrush({ColourOf(g.fill)});
    canvas.FloodFill(g.seed.x, g.seed.y, platform::kBlack);
  }
  return image;
}

TMoonDataDialog::TMoonDataDialog(QWidget *parent, const MoonData &data)
    : DialogFrame(parent, kMoonDataResource, kMoonDataCaption) {
  QPalette background = palette();
  background.setColor(QPalette::Window, QColor(kLightGrey.r, kLightGrey.g, kLightGrey.b));
  setPalette(background);
  setAutoFillBackground(true);

  auto *layout = new QVBoxLayout(this);
  auto addLine = [&](int index) {
    layout->addWidget(AddStatic(kMoonDataControls[index], data.texts[index], Qt::AlignHCenter | Qt::AlignVCenter));
  };
  // Where and when above the picture, the moon's figures below it.
  for (int i = 0; i < 3; ++i) addLine(i);
  auto *pictureRow = new QHBoxLayout;
  pictureRow->addStretch(1);
  pictureRow->addWidget(AddCustom(kMoonPictureControl, new MoonPictureControl(data.picture, this)));
  pictureRow->addStretch(1);
  layout->addSpacing(4);
  layout->addLayout(pictureRow);
  layout->addSpacing(4);
  for (int i = 3; i < kMoonDataLineCount; ++i) addLine(i);
  layout->addSpacing(6);

  layout->addLayout(CentredButtonRow({{platform::kIdOk, "OK"}, {platform::kIdCancel, "Cancel"}}));
  SetVisible(platform::kIdCancel, false);
  SetDefaultButton(platform::kIdOk);
  SetHelpTopic(kMoonDataHelpTopic);
}

void RunMoonDataDialog(QWidget *parent, const MoonData &data) {
  TMoonDataDialog dialog(parent, data);
  dialog.Execute();
}

}  // namespace kal
