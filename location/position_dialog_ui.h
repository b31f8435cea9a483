// TPositionDialog, "Your Position on Earth": the current place chosen from
// the city database by continent and city, or an own place entered with
// its latitude, longitude and time zone.
//
// While the user browses, the dialog keeps the caller's Location record
// up to date, so that what is drawn meanwhile shows the place chosen; the
// caller keeps a copy to put back when the choice is not taken.  An own
// place accepted with "&Use" ends the dialog with OK; ChoosePosition then
// asks for its daylight-saving country and writes the location file.
#pragma once

#include <optional>
#include <string>

#include "location/location.h"
#include "location/position_dialog.h"
#include "platform/dialog_frame.h"

namespace kal {

struct PositionDialogSetup {
  Location current;        // the place in use, its group and city included
  bool userCity = false;   // the user has entered an own place before
  std::string locationFilePath;
  bool dialogSounds = true;  // a beep before an input error
};

class TPositionDialog : public platform::DialogFrame {
 public:
  TPositionDialog(QWidget *parent, const PositionDialogSetup &setup, Location &live);

  // The own place's file was needed and is gone: the dialog has ended (or
  // must not run).
  bool LocationFileMissing() const { return locationFileMissing_; }
  // The own place accepted with "&Use", as typed.
  const std::optional<OwnPlaceEntry> &UsedOwnPlace() const { return usedOwnPlace_; }

 private:
  void Build();
  QLayout *BuildContinents();
  QLayout *BuildOwnPlace();

  void SetUpGroup();
  void ChooseContinent(int group);
  void ChooseCity();
  void ChooseOther();
  void StartOwnPlace(bool keepValues);
  void EditOwnPlace();
  void UseOwnPlace();

  void ShowPlace(const PlaceTexts &texts, bool withName);
  void EnableEntry(bool enabled);
  OwnPlaceEntry Entry() const;
  std::optional<PlaceTexts> ReadOwnPlace();
  void TakePlace(const PlaceTexts &texts, int group, int city);

  PositionDialogSetup setup_;
  Location &live_;
  int group_ = 0;
  int city_ = 0;
  bool locationFileMissing_ = false;
  std::optional<OwnPlaceEntry> usedOwnPlace_;
};

enum class PositionOutcome {
  kNotChosen,             // Cancel or the close box: `live` must be put back
  kChosen,                // OK: `live` is the place chosen
  kOwnPlaceUsed,          // "&Use": `live` is the own place, written to its file
  kLocationFileMissing,   // the own place's file is gone
  kLocationFileNotWritten // "&Use", but the file could not be written
};

struct PositionChoice {
  PositionOutcome outcome = PositionOutcome::kNotChosen;
  std::optional<FileWriteError> writeError;  // with kLocationFileNotWritten
};

// Runs the dialog over `live`; after "&Use" runs the daylight-saving dialog
// for the own place and writes the location file.
PositionChoice ChoosePosition(QWidget *parent, const PositionDialogSetup &setup, Location &live);

}  // namespace kal
