#include "location/position_dialog_ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "location/city_database.h"
#include "location/dst_dialog_ui.h"
#include "platform/message_box.h"

namespace kal {
namespace {

using platform::kIdCancel;
using platform::kIdHelp;
using platform::kIdOk;

constexpr int kContinentGroup = 1;
constexpr int kLatitudeGroup = 2;
constexpr int kLongitudeGroup = 3;
// The checks read at most this much of a number or zone field.
constexpr int kFieldLimit = 80;

constexpr int kEntryControls[] = {kPlaceNameEdit, kLatitudeDegreesEdit, kLatitudeMinutesEdit, kLongitudeDegreesEdit,
                                  kLongitudeMinutesEdit, kZoneEdit, kNorthButton, kSouthButton, kWestButton,
                                  kEastButton};

QLabel *Label(const char *text, QWidget *buddy, QWidget *parent) {
  auto *label = new QLabel(QString::fromUtf8(text), parent);
  label->setBuddy(buddy);
  return label;
}

// An edit as wide as `sample` in the dialog's font.
QLineEdit *Narrow(QLineEdit *edit, const char *sample) {
  edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QString::fromUtf8(sample)) + 16);
  return edit;
}

}  // namespace

TPositionDialog::TPositionDialog(QWidget *parent, const PositionDialogSetup &setup, Location &live)
    : DialogFrame(parent, kPositionDialogName, kPositionDialogCaption), setup_(setup), live_(live) {
  Build();
  group_ = setup_.current.PositionContinent;
  city_ = setup_.current.PositionCity;
  if (group_ != kOwnPlaceGroup && (city_ < 0 || city_ >= CityCount(group_))) city_ = 0;
  SetUpGroup();
}

// ---------------------------------------------------------------------------
// Building

void TPositionDialog::Build() {
  auto *layout = new QVBoxLayout(this);
  // The caption line stays empty; hidden, it leaves no gap.
  layout->addWidget(AddStatic(kCaptionLine, "", Qt::AlignCenter));
  SetVisible(kCaptionLine, false);
  layout->addLayout(BuildContinents());

  auto *cityRow = new QHBoxLayout;
  QComboBox *cities = AddDropDownList(kCityList);
  cities->setMinimumContentsLength(34);
  cityRow->addWidget(Label("&City:", cities, this));
  cityRow->addWidget(cities, 1);
  layout->addLayout(cityRow);

  layout->addLayout(BuildOwnPlace());
  layout->addLayout(ButtonRow({{kIdOk, "OK"}, {kIdCancel, "Cancel"}, {kIdHelp, "&Help"}}));
  SetDefaultButton(kIdOk);
  SetHelpTopic(kPositionHelpTopic);

  for (const ContinentButton &b : ContinentButtons()) {
    if (b.group == kOwnPlaceGroup) OnCommand(b.button, [this] { ChooseOther(); });
    else OnCommand(b.button, [this, group = b.group] { ChooseContinent(group); });
  }
  OnCommand(kCityList, [this] { ChooseCity(); });
  OnCommand(kEditPlaceButton, [this] { EditOwnPlace(); });
  OnCommand(kUsePlaceButton, [this] { UseOwnPlace(); });

  // Until an own place is entered its fields only show the place chosen.
  EnableEntry(false);
  SetEnabled(kUsePlaceButton, false);
  SetVisible(kEntryHint, false);
}

QLayout *TPositionDialog::BuildContinents() {
  auto *box = new QGroupBox(QStringLiteral("Continent"), this);
  auto *grid = new QGridLayout(box);
  const std::vector<ContinentButton> buttons = ContinentButtons();
  const int rows = static_cast<int>(buttons.size() + 1) / 2;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const int row = static_cast<int>(i) % rows, column = static_cast<int>(i) / rows;
    grid->addWidget(AddRadioButton(buttons[i].button, std::string(buttons[i].label), kContinentGroup), row, column);
  }
  auto *layout = new QVBoxLayout;
  layout->addWidget(box);
  return layout;
}

QLayout *TPositionDialog::BuildOwnPlace() {
  auto *box = new QGroupBox(QStringLiteral("Your own place"), this);
  auto *grid = new QGridLayout(box);
  QLineEdit *name = AddEdit(kPlaceNameEdit, kPlaceNameLimit);
  grid->addWidget(Label("&Name:", name, box), 0, 0);
  grid->addWidget(name, 0, 1, 1, 6);

  struct Line {
    const char *label;
    int degrees, minutes, first, second;
    const char *firstText, *secondText;
    int group;
  };
  const Line lines[] = {
      {"&Latitude:", kLatitudeDegreesEdit, kLatitudeMinutesEdit, kNorthButton, kSouthButton, "N", "S", kLatitudeGroup},
      {"L&ongitude:", kLongitudeDegreesEdit, kLongitudeMinutesEdit, kWestButton, kEastButton, "W", "E",
       kLongitudeGroup},
  };
  int row = 1;
  for (const Line &line : lines) {
    QLineEdit *degrees = Narrow(AddEdit(line.degrees, kFieldLimit), "0000");
    QLineEdit *minutes = Narrow(AddEdit(line.minutes, kFieldLimit), "000");
    grid->addWidget(Label(line.label, degrees, box), row, 0);
    grid->addWidget(degrees, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("°"), box), row, 2);
    grid->addWidget(minutes, row, 3);
    grid->addWidget(new QLabel(QStringLiteral("'"), box), row, 4);
    grid->addWidget(AddRadioButton(line.first, line.firstText, line.group), row, 5);
    grid->addWidget(AddRadioButton(line.second, line.secondText, line.group), row, 6);
    ++row;
  }
  QLineEdit *zone = Narrow(AddEdit(kZoneEdit, kFieldLimit), "+00.000");
  zone->setText(QString::fromUtf8(kInitialZoneText));
  grid->addWidget(Label("&Time zone:", zone, box), row, 0);
  grid->addWidget(zone, row, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("hours east of Greenwich, as +01.0 or -05.0"), box), row, 3, 1, 4);
  grid->setColumnStretch(7, 1);
  ++row;
  QLabel *hint = AddStatic(kEntryHint, kNewPlaceHint, Qt::AlignCenter);
  // The hint comes and goes without moving the controls below it.
  QSizePolicy keepPlace = hint->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  hint->setSizePolicy(keepPlace);
  grid->addWidget(hint, row, 0, 1, 8);
  ++row;
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(AddButton(kEditPlaceButton, "&Edit"));
  buttons->addWidget(AddButton(kUsePlaceButton, "&Use"));
  grid->addLayout(buttons, row, 0, 1, 8);

  auto *layout = new QVBoxLayout;
  layout->addWidget(box);
  return layout;
}

// ---------------------------------------------------------------------------
// Showing a place

void TPositionDialog::ShowPlace(const PlaceTexts &texts, bool withName) {
  const OwnPlaceEntry entry = EntryOfPlace(texts);
  if (withName) SetText(kPlaceNameEdit, entry.name);
  SetText(kLatitudeDegreesEdit, entry.latitudeDegrees);
  SetText(kLatitudeMinutesEdit, entry.latitudeMinutes);
  SetText(kLongitudeDegreesEdit, entry.longitudeDegrees);
  SetText(kLongitudeMinutesEdit, entry.longitudeMinutes);
  SetText(kZoneEdit, entry.zone);
  SetChecked(entry.south ? kSouthButton : kNorthButton, true);
  SetChecked(entry.east ? kEastButton : kWestButton, true);
}

void TPositionDialog::EnableEntry(bool enabled) {
  for (int id : kEntryControls) SetEnabled(id, enabled);
}

OwnPlaceEntry TPositionDialog::Entry() const {
  OwnPlaceEntry entry;
  entry.name = Text(kPlaceNameEdit);
  entry.latitudeDegrees = Text(kLatitudeDegreesEdit);
  entry.latitudeMinutes = Text(kLatitudeMinutesEdit);
  entry.south = !Checked(kNorthButton);
  entry.longitudeDegrees = Text(kLongitudeDegreesEdit);
  entry.longitudeMinutes = Text(kLongitudeMinutesEdit);
  entry.east = !Checked(kWestButton);
  entry.zone = Text(kZoneEdit);
  return entry;
}

std::optional<PlaceTexts> TPositionDialog::ReadOwnPlace() {
  std::optional<PlaceTexts> texts = ReadLocationFile(setup_.locationFilePath);
  if (!texts) {
    locationFileMissing_ = true;
    EndDialog(kIdCancel);
  }
  return texts;
}

void TPositionDialog::TakePlace(const PlaceTexts &texts, int group, int city) {
  live_ = CityToLocation(texts);
  live_.PositionContinent = group;
  live_.PositionCity = city;
}

// ---------------------------------------------------------------------------
// The user's choices

// The controls for the current group: the own place from its file, or the
// group's cities with the current one chosen.
void TPositionDialog::SetUpGroup() {
  if (group_ == kOwnPlaceGroup) {
    const std::optional<PlaceTexts> texts = ReadOwnPlace();
    if (!texts) return;
    SetEnabled(kUsePlaceButton, false);
    SetItems(kCityList, {});
    SetEnabled(kCityList, false);
    SetChecked(kOtherPlaceButton, true);
    ShowPlace(*texts, true);
    EnableEntry(false);
    return;
  }
  SetItems(kCityList, CityNames(group_));
  const PlaceTexts texts = LoadCity(group_, city_);
  ShowPlace(texts, false);
  SetEnabled(kEditPlaceButton, false);
  SetEnabled(kUsePlaceButton, false);
  SetSelection(kCityList, city_);
  SetChecked(CityGroupButton(group_), true);
  SetEnabled(kCityList, true);
  SetEnabled(kIdOk, true);
  SetText(kPlaceNameEdit, "");
  TakePlace(texts, group_, city_);
}

void TPositionDialog::ChooseContinent(int group) {
  group_ = group;
  city_ = group == setup_.current.PositionContinent ? setup_.current.PositionCity : 0;
  if (city_ < 0 || city_ >= CityCount(group_)) city_ = 0;
  SetItems(kCityList, {});
  EnableEntry(false);
  SetEnabled(kUsePlaceButton, false);
  SetEnabled(kEditPlaceButton, false);
  SetVisible(kEntryHint, false);
  SetUpGroup();
}

void TPositionDialog::ChooseCity() {
  const int index = Selection(kCityList);
  if (index < 0 || group_ == kOwnPlaceGroup) return;
  EnableEntry(false);
  SetVisible(kEntryHint, false);
  city_ = index;
  const PlaceTexts texts = LoadCity(group_, city_);
  ShowPlace(texts, false);
  TakePlace(texts, group_, city_);
}

void TPositionDialog::ChooseOther() {
  SetItems(kCityList, {});
  SetEnabled(kCityList, false);
  group_ = kOwnPlaceGroup;
  city_ = kOwnPlaceCity;
  if (!setup_.userCity) {
    StartOwnPlace(false);
    return;
  }
  const std::optional<PlaceTexts> texts = ReadOwnPlace();
  if (!texts) return;
  ShowPlace(*texts, true);
  TakePlace(*texts, kOwnPlaceGroup, kOwnPlaceCity);
  // The stored place is taken again with "&Use", after its country.
  SetEnabled(kUsePlaceButton, true);
  SetEnabled(kEditPlaceButton, true);
  SetEnabled(kIdOk, false);
}

void TPositionDialog::StartOwnPlace(bool keepValues) {
  EnableEntry(true);
  if (!keepValues) {
    for (int id : {kPlaceNameEdit, kLatitudeDegreesEdit, kLatitudeMinutesEdit, kLongitudeDegreesEdit,
                   kLongitudeMinutesEdit, kZoneEdit})
      SetText(id, "");
  }
  SetEnabled(kUsePlaceButton, true);
  SetEnabled(kIdOk, false);
  SetText(kEntryHint, keepValues ? kEditPlaceHint : kNewPlaceHint);
  SetVisible(kEntryHint, true);
  Focus(kLatitudeDegreesEdit);
}

void TPositionDialog::EditOwnPlace() {
  StartOwnPlace(true);
  SetEnabled(kEditPlaceButton, false);
}

void TPositionDialog::UseOwnPlace() {
  const OwnPlaceEntry entry = Entry();
  if (const std::optional<EntryFault> fault = CheckOwnPlace(entry)) {
    platform::ShowMessage(this, kInputErrorTitle, fault->message, platform::MessageIcon::Stop,
                          platform::MessageButtons::Ok, setup_.dialogSounds);
    Focus(fault->control);
    return;
  }
  group_ = kOwnPlaceGroup;
  city_ = kOwnPlaceCity;
  SetText(kPlaceNameEdit, "");
  EnableEntry(false);
  SetEnabled(kUsePlaceButton, false);
  SetVisible(kEntryHint, false);
  TakePlace(OwnPlaceTexts(entry, live_.DstCountry), kOwnPlaceGroup, kOwnPlaceCity);
  usedOwnPlace_ = entry;
  EndDialog(kIdOk);
}

// ---------------------------------------------------------------------------

PositionChoice ChoosePosition(QWidget *parent, const PositionDialogSetup &setup, Location &live) {
  TPositionDialog dialog(parent, setup, live);
  if (dialog.LocationFileMissing()) return {PositionOutcome::kLocationFileMissing, std::nullopt};
  const int result = dialog.Execute();
  if (dialog.LocationFileMissing()) return {PositionOutcome::kLocationFileMissing, std::nullopt};
  if (result != kIdOk) return {PositionOutcome::kNotChosen, std::nullopt};
  if (!dialog.UsedOwnPlace()) return {PositionOutcome::kChosen, std::nullopt};

  live.DstCountry = static_cast<int16_t>(ChooseDstCountry(parent, live.DstCountry));
  const PlaceTexts texts = OwnPlaceTexts(*dialog.UsedOwnPlace(), live.DstCountry);
  if (auto error = WriteLocationFile(setup.locationFilePath, texts[kPlaceName], texts[kLatitudeDegrees],
                                     texts[kLatitudeMinutes], texts[kHemispheres], texts[kLongitudeDegrees],
                                     texts[kLongitudeMinutes], live.DstCountry, texts[kPlaceZone])) {
    return {PositionOutcome::kLocationFileNotWritten, error};
  }
  return {PositionOutcome::kOwnPlaceUsed, std::nullopt};
}

}  // namespace kal
