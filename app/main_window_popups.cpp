// The calendar window's pop-up menus and the two-date prompt "TWODATE".
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "app/calendar_window.h"
#include "platform/application.h"

namespace kal {
namespace {

// Control 100 of the prompt holds the first date.
constexpr int kTwoDateTextControl = 100;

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

bool RunTwoDatePrompt(QWidget *parent, const std::string &dateText) {
  if (platform::RunningHeadless()) return true;
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("TWODATE"));
  dialog.setWindowTitle(QStringLiteral("Two Dates"));
  auto *layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(QStringLiteral("The first date is"), &dialog));
  auto *date = new QLabel(QString::fromStdString(dateText), &dialog);
  date->setObjectName(QString::number(kTwoDateTextControl));
  QFont bold = date->font();
  bold.setBold(true);
  date->setFont(bold);
  layout->addWidget(date);
  layout->addWidget(new QLabel(QStringLiteral("Alt+click the second date to count the days between them."), &dialog));
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

CalendarPopups CalendarPopups::Program() { return {RunMenu, RunTwoDatePrompt, RunSystemMenu}; }

}  // namespace kal
