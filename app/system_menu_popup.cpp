#include "app/system_menu_popup.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include "platform/application.h"

namespace kal {
namespace {

// F1 on a highlighted item chooses it for its help topic.
class HelpKey final : public QObject {
 public:
  explicit HelpKey(SystemMenuChoice &choice) : choice_(choice) {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1) return false;
    auto *menu = qobject_cast<QMenu *>(watched);
    QAction *action = menu ? menu->activeAction() : nullptr;
    if (action == nullptr || action->menu() != nullptr || !action->isEnabled()) return true;
    choice_ = {action->data().toInt(), true};
    for (QWidget *open = menu; open != nullptr; open = qobject_cast<QMenu *>(open->parentWidget())) open->close();
    return true;
  }

 private:
  SystemMenuChoice &choice_;
};

void Fill(QMenu &menu, const std::vector<SystemMenuItem> &items, const SystemMenuState &state, HelpKey &help) {
  menu.installEventFilter(&help);
  for (const SystemMenuItem &item : items) {
    switch (item.kind) {
      case SystemMenuItem::Kind::Separator:
        menu.addSeparator();
        break;
      case SystemMenuItem::Kind::Popup:
        Fill(*menu.addMenu(QString::fromStdString(item.text)), item.items, state, help);
        break;
      case SystemMenuItem::Kind::Command: {
        QAction *action = menu.addAction(QString::fromStdString(item.text));
        action->setData(item.id);
        action->setEnabled(state.Enabled(item.id));
        // Only a checked item shows a mark, as the old menus drew it.
        if (state.Checked(item.id)) {
          action->setCheckable(true);
          action->setChecked(true);
        }
        break;
      }
    }
  }
}

}  // namespace

SystemMenuChoice RunSystemMenu(QWidget *parent, const std::vector<SystemMenuItem> &items,
                               const SystemMenuState &state, QPoint globalPos) {
  if (platform::RunningHeadless()) return {};
  SystemMenuChoice choice;
  HelpKey help(choice);
  QMenu menu(parent);
  menu.setObjectName(QStringLiteral("SystemMenu"));
  Fill(menu, items, state, help);
  QAction *chosen = menu.exec(globalPos);
  if (choice.item == 0 && chosen != nullptr) choice.item = chosen->data().toInt();
  return choice;
}

}  // namespace kal
