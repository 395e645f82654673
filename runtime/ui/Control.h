#pragma once

#include <cstdint>

#include "runtime/core/ClassTable.h"
#include "runtime/core/Delegate.h"
#include "runtime/core/String.h"
#include "runtime/ui/Property.h"

namespace rt {

class Window;

// The base of everything a window holds under a name: visual controls and timers. A control
// raises its events by EventIndex to the delegates bound to it (EventSource). Every setter stores
// the value first and then tells the presenter which property changed (Property.h).
class Control : public EventSource {
  public:
    // EventIndex of the events every control class lists first.
    static constexpr int32_t kClose = 0;
    static constexpr int32_t kCreatePane = 1;
    static constexpr int32_t kOpen = 2;

    static ClassTable& Class();  // "Control"

    Control();
    ~Control() override;

    // The runtime's constructor, which the creating code runs after Window::New_.
    virtual void Constructor() {}

    String Name() const { return name_; }
    void setName(const String& v) { setProperty<&Control::name_>(*this, v); }
    int32_t Index() const { return index_; }
    void setIndex(int32_t v) { setProperty<&Control::index_>(*this, v); }
    int32_t TabPanelIndex() const { return tabPanelIndex_; }
    void setTabPanelIndex(int32_t v) { setProperty<&Control::tabPanelIndex_>(*this, v); }

    // The window that holds the control; nil before it is added to one or once that window is gone.
    Ref<Window> window() const;
    Window* windowPtr_() const { return owner_; }
    void setWindow_(Window* owner) { owner_ = owner; }
    // The window lets go of the control (it is being destroyed).
    void detachFromWindow_() {
        owner_ = nullptr;
        orphaned_ = true;
    }
    // True when the control's window has closed or is gone: nothing of it may run any more.
    bool windowClosed_() const;

  private:
    String name_;
    int32_t index_ = INT32_MIN;  // not in a control set
    int32_t tabPanelIndex_ = 0;
    Window* owner_ = nullptr;  // the window holds the control; it clears this when it goes
    bool orphaned_ = false;

  public:
    static constexpr std::tuple kProperties{
        declare(PropertyId::Name, "Name", &Control::name_),
        declare(PropertyId::Index, "Index", &Control::index_),
        declare(PropertyId::TabPanelIndex, "TabPanelIndex", &Control::tabPanelIndex_),
    };
};

}  // namespace rt
