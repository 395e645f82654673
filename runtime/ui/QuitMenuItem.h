#pragma once

#include "runtime/ui/MenuItem.h"

namespace rt {

// The item whose own action is the runtime's quit action.
class QuitMenuItem : public MenuItem {
  public:
    static ClassTable& Class();  // "QuitMenuItem", parent MenuItem

    QuitMenuItem();

    // The runtime's quit action: Quit(0).
    static void QuitMenuAction();

  protected:
    void ownAction() override { QuitMenuAction(); }
};

}  // namespace rt
