#pragma once

#include "runtime/ui/MenuItem.h"

namespace rt {

// A menu bar: a MenuItem whose children are the menus.
class MenuBar : public MenuItem {
  public:
    static ClassTable& Class();  // "MenuBar", parent MenuItem

    MenuBar();
};

}  // namespace rt
