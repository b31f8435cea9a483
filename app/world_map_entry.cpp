// The main window's World Time Zones command.
#include "app/daylight_saving_now.h"
#include "app/main_window_dialogs.h"
#include "app/shell_state.h"
#include "location/world_map_ui.h"
#include "platform/clock.h"

namespace kal {

void ShowWorldMap(QWidget *parent) {
  const ShellState &shell = Shell();
  const Location &place = shell.Place;
  WorldMapView view;
  view.placeName = LocationName(place, LocationFileAt(LocationPath(shell)));
  view.latitudeText = place.LatitudeText;
  view.longitudeText = place.LongitudeText;
  view.latitude = place.Latitude;
  view.longitude = place.Longitude;
  view.dstMode = shell.settings.DstMode;
  view.dstInForce = DaylightSavingInForce(shell, platform::Clock::Current().Now());
  view.zoneOffset = place.ZoneOffset;
  ShowWorldMapDialog(parent, view);
}

}  // namespace kal
