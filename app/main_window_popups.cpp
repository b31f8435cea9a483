// The calendar window's pop-up menus and the two-date prompt "TWODATE".
#include <QMenu>

#include "app/calendar_window.h"
#include "calendar/statistics_dialog_ui.h"
#include "platform/application.h"

namespace kal {
namespace {

int RunMenu(QWidget *parent, const std::vector<MenuEntry> &entries, QPoint at) {
  if (platform::RunningHeadless()) return 0;
  QMenu menu(parent);
  for (const MenuEntry &entry : entries) {
    QAction *action = menu.addAction(QString::fromStdString(entry.text));
    action->setData(entry.command);
  }
  QAction *chosen = menu.exec(parent->mapToGlobal(at));
  return chosen ? chosen->data().toInt() : 0;
}

}  // namespace

CalendarPopups CalendarPopups::Program() { return {RunMenu, RunTwoDatePrompt, RunSystemMenu}; }

}  // namespace kal
