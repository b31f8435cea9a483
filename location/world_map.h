// What the "World Time Zones" dialog shows: its two lines about the current
// place, and where a place lies on the map picture.  Plain C++ without Qt;
// the dialog is world_map_ui.h, the picture is drawn by
// tools/pictures/world_map.py.
#pragma once

#include <string>
#include <string_view>

namespace kal {

inline constexpr char kWorldMapDialogName[] = "WORLDNEW";
inline constexpr char kWorldMapCaption[] = "World Time Zones";
inline constexpr int kWorldMapHelpTopic = 1007;
inline constexpr int kWorldMapControl = 988;   // the map
inline constexpr int kWorldMapPicture = 1988;  // its picture
inline constexpr int kWorldMapPlaceLine = 501;
inline constexpr int kWorldMapDstLine = 502;
inline constexpr int kWorldMapWidth = 395;
inline constexpr int kWorldMapHeight = 323;

// "London, England at [51°30'N], [000°10'W]".
std::string WorldMapPlaceLine(std::string_view name, std::string_view latitudeText, std::string_view longitudeText);

// "Daylight Saving: Automatic (Inactive); Time Zone: (+00.0)": the mode
// (DstMode 0 automatic, 1 manual, 2 none), whether daylight saving is in
// force now (never shown as active with mode 2), and the zone in hours east
// of Greenwich, "(+09.5)", "(+10.0)", "(-5.0)", "(-11.0)".
std::string WorldMapDstLine(int dstMode, bool dstInForce, double zoneOffset);

// The pixel of the map picture at a latitude (north positive) and a
// longitude (west positive), in the picture's projection: longitudes run
// evenly from 180 west at the left to 180 east at the right, latitudes by
// Miller's cylindrical projection at the same scale.
struct MapPoint {
  int x = 0, y = 0;
  friend bool operator==(const MapPoint &, const MapPoint &) = default;
};
MapPoint WorldMapPoint(double latitude, double longitude);

}  // namespace kal
