// TWorldMapDialog, "World Time Zones": the map of the world's time zones
// with a small cross at the current place, and two lines about the place
// and its daylight saving.
#pragma once

#include <QImage>
#include <string>

#include "platform/dialog_frame.h"

namespace kal {

// What the dialog shows of the current place.
struct WorldMapView {
  std::string placeName;
  std::string latitudeText, longitudeText;  // "[51°30'N]", "[000°10'W]"
  double latitude = 0, longitude = 0;       // degrees, north and west positive
  int dstMode = 0;                          // 0 automatic, 1 manual, 2 none
  bool dstInForce = false;                  // daylight saving applies at this hour
  double zoneOffset = 0;                    // hours east of Greenwich
};

// The map picture drawn for device pixel ratio `ratio` with the cross of
// the place drawn on it; a null image when the picture is missing.
QImage WorldMapWithPlace(double latitude, double longitude, double ratio = 1);

class TWorldMapDialog : public platform::DialogFrame {
 public:
  TWorldMapDialog(QWidget *parent, const WorldMapView &view);
};

// Runs the dialog modally.
void ShowWorldMapDialog(QWidget *parent, const WorldMapView &view);

}  // namespace kal
