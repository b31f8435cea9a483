#include "location/world_map_ui.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "location/world_map.h"
#include "resources/program_pictures.h"

namespace kal {
namespace {

constexpr int kCrossArm = 4;

// A red cross on a black edging, so that it stands out on every colour
// of the map.
void DrawCross(QImage &map, MapPoint at) {
  QPainter painter(&map);
  painter.setRenderHint(QPainter::Antialiasing, false);
  auto cross = [&](const QColor &colour, int arm, int half) {
    painter.fillRect(at.x - arm, at.y - half, 2 * arm + 1, 2 * half + 1, colour);
    painter.fillRect(at.x - half, at.y - arm, 2 * half + 1, 2 * arm + 1, colour);
  };
  cross(Qt::black, kCrossArm + 1, 1);
  cross(QColor(255, 0, 0), kCrossArm, 0);
}

}  // namespace

QImage WorldMapWithPlace(double latitude, double longitude, double ratio) {
  QImage map = ProgramBitmap(kWorldMapPicture, ratio);
  if (map.isNull()) return map;
  map = map.convertToFormat(QImage::Format_RGB32);
  DrawCross(map, WorldMapPoint(latitude, longitude));
  return map;
}

TWorldMapDialog::TWorldMapDialog(QWidget *parent, const WorldMapView &view)
    : DialogFrame(parent, kWorldMapDialogName, kWorldMapCaption) {
  auto *layout = new QVBoxLayout(this);
  QLabel *map = AddPicture(kWorldMapControl, WorldMapWithPlace(view.latitude, view.longitude, devicePixelRatioF()));
  map->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  map->setAccessibleName(QString::fromUtf8(kWorldMapCaption));
  layout->addWidget(map, 0, Qt::AlignHCenter);
  layout->addWidget(AddStatic(kWorldMapPlaceLine,
                              WorldMapPlaceLine(view.placeName, view.latitudeText, view.longitudeText),
                              Qt::AlignCenter));
  layout->addWidget(
      AddStatic(kWorldMapDstLine, WorldMapDstLine(view.dstMode, view.dstInForce, view.zoneOffset), Qt::AlignCenter));
  layout->addLayout(CentredButtonRow({{platform::kIdOk, "OK"}}));
  // Cancel is there for Esc and the close box only.
  AddButton(platform::kIdCancel, "Cancel")->hide();
  SetDefaultButton(platform::kIdOk);
  SetHelpTopic(kWorldMapHelpTopic);
}

void ShowWorldMapDialog(QWidget *parent, const WorldMapView &view) {
  TWorldMapDialog dialog(parent, view);
  dialog.Execute();
}

}  // namespace kal
