#pragma once

#include "runtime/core/ClassTable.h"
#include "runtime/core/Object.h"

namespace rt {

class MenuItem;

// The application object. The program derives its class from Application::Class(), makes the
// object, gives it its menu bar and hands it to RuntimeRegisterAppObject_, which keeps it.
class Application : public Object {
  public:
    static ClassTable& Class();  // "Application"; method table: "Application.Constructor"

    Application();
    ~Application() override;

    virtual void Constructor() {}

    // The menu bar shown while a window without a menu bar of its own is in front.
    Ref<MenuItem> MenuBar() const;
    void setMenuBar(const Ref<MenuItem>& v);

  private:
    Ref<MenuItem> menuBar_;
};

}  // namespace rt
