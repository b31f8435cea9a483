// The system menu as a Qt pop-up menu, opened where the user asked for it
// (a right click on the toolbar's free area, the Menu key, Shift+F10 or
// Alt+Space): the window manager keeps the title bar's own menu for itself.
#pragma once

#include <QPoint>
#include <vector>

#include "app/system_menu.h"

class QWidget;

namespace kal {

struct SystemMenuChoice {
  int item = 0;       // 0 when the menu was closed without a choice
  bool help = false;  // chosen with F1: show its help topic instead
  friend bool operator==(const SystemMenuChoice &, const SystemMenuChoice &) = default;
};

// Shows `items` in their states at `globalPos` and waits for the choice.
SystemMenuChoice RunSystemMenu(QWidget *parent, const std::vector<SystemMenuItem> &items,
                               const SystemMenuState &state, QPoint globalPos);

}  // namespace kal
