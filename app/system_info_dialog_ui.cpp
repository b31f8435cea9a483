#include "app/system_info_dialog_ui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <map>
#include <vector>

#include "app/main_window_dialogs.h"
#include "app/shell_state.h"
#include "platform/print_system.h"
#include "resources/program_pictures.h"

namespace kal {
namespace {

constexpr int kLabelOffset = 100;  // a field's label is its number + 100

struct Row {
  int field;
  const char *label;  // none for a group of one line
};

struct Group {
  const char *title;
  int icon;  // 0 for none
  std::vector<Row> rows;
};

const Group kHardware{"Hardware Configuration", 4, {{700, "Central Processor:"}, {701, "Math Co-processor:"}}};
const Group kSystems{"Operating Systems", 6, {{702, "DOS Version:"}, {703, "Windows Version:"}}};
const Group kOperation{"Windows Operation", 8,
                       {{704, "Windows Mode:"}, {709, "GDI Resources Free:"}, {705, "Windows Usage:"}}};
const Group kDrives{"Hard Drive Space", 5, {{718, "Drive [C:]"}, {719, "Drive [D:]"}, {707, "Drive [E:]"}}};
const Group kVideo{"Video Card", 10, {{720, nullptr}}};
const Group kPrinter{"Printer", 9, {{721, nullptr}}};
const Group kWindowsRam{"Windows RAM", 0, {{710, "Total:"}, {711, "Used:"}, {708, "Free:"}}};
const Group kPhysicalRam{"Physical RAM", 0, {{712, "Total:"}, {714, "Used:"}, {716, "Free:"}}};
const Group kVirtualRam{"Virtual RAM", 0, {{713, "Total:"}, {715, "Used:"}, {717, "Free:"}}};

// "xcb" is X11 under Qt's name for it.
std::string SessionName(const QString &platform) {
  if (platform == QLatin1String("xcb")) return "X11";
  if (platform.startsWith(QLatin1String("wayland"))) return "Wayland";
  if (platform.isEmpty()) return kUnknownFigure;
  return platform.left(1).toUpper().toStdString() + platform.mid(1).toStdString();
}

}  // namespace

TSystemInfoDialog::TSystemInfoDialog(QWidget *parent, const SystemInfoTexts &texts)
    : DialogFrame(parent, kSystemInfoResource, kSystemInfoCaption) {
  std::map<int, std::string> byControl;
  for (int i = 0; i < kSystemInfoFieldCount; ++i) byControl[kSystemInfoControls[i]] = texts[i];
  int groupNumber = kFirstSystemInfoGroup;

  auto makeGroup = [&](const Group &group) {
    QGroupBox *box = AddGroupBox(groupNumber++, group.title);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(6, 4, 6, 4);
    if (group.icon != 0) {
      QLabel *icon = AddPicture(kFirstSystemInfoIcon + group.icon,
                                 ProgramBitmap("icon_" + std::to_string(group.icon), devicePixelRatioF()));
      row->addWidget(icon, 0, Qt::AlignTop);
      row->addSpacing(4);
    }
    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    fields->setVerticalSpacing(2);
    fields->setColumnStretch(1, 1);
    int line = 0;
    for (const Row &r : group.rows) {
      QLabel *value = AddStatic(r.field, byControl[r.field]);
      value->setTextInteractionFlags(Qt::TextSelectableByMouse);
      if (r.label != nullptr) {
        fields->addWidget(AddStatic(r.field + kLabelOffset, r.label), line, 0);
        fields->addWidget(value, line, 1);
      } else {
        fields->addWidget(value, line, 0, 1, 2);
      }
      ++line;
    }
    row->addLayout(fields, 1);
    return box;
  };

  auto *layout = new QVBoxLayout(this);
  auto *grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->addWidget(makeGroup(kHardware), 0, 0);
  grid->addWidget(makeGroup(kSystems), 0, 1);
  grid->addWidget(makeGroup(kOperation), 1, 0);
  grid->addWidget(makeGroup(kDrives), 1, 1);
  grid->addWidget(makeGroup(kVideo), 2, 0);
  grid->addWidget(makeGroup(kPrinter), 2, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);

  // The three memory groups side by side, after the icon they share.
  auto *memory = new QHBoxLayout;
  memory->setSpacing(6);
  memory->addWidget(AddPicture(kFirstSystemInfoIcon + 7, ProgramBitmap("icon_7", devicePixelRatioF())), 0, Qt::AlignVCenter);
  for (const Group *group : {&kWindowsRam, &kPhysicalRam, &kVirtualRam}) memory->addWidget(makeGroup(*group), 1);
  layout->addLayout(memory);

  layout->addLayout(ButtonRow({{platform::kIdOk, "OK"}, {platform::kIdCancel, "Cancel"}, {platform::kIdHelp, "&Help"}}));
  SetVisible(platform::kIdCancel, false);
  SetDefaultButton(platform::kIdOk);
  SetHelpTopic(kSystemInfoHelpTopic);
}

SystemFigures CollectSystemInfo(const SystemSources &sources) {
  SystemFigures figures = ReadSystemFigures(sources);
  figures.session = SessionName(QGuiApplication::platformName());
  if (const QScreen *screen = QGuiApplication::primaryScreen()) {
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    figures.display = DisplayFigures{pixels.width(), pixels.height(), screen->depth()};
  }
  figures.printer = platform::PrintSystem::Current().DefaultPrinter();
  return figures;
}

void ShowSystemInfo(QWidget *parent) {
  const SystemFigures figures = CollectSystemInfo(MachineSources(Shell().HomeDir));
  TSystemInfoDialog dialog(parent, FormatSystemInfo(figures));
  dialog.Execute();
}

}  // namespace kal
