#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/core/ClassTable.h"
#include "runtime/core/Object.h"
#include "runtime/ui/Timer.h"
#include "runtime/ui/Window.h"
#include "window_kit/ClassRegistration.h"

// What every generated timer class adds to the runtime's Timer: the control's index in a set of
// like-named controls and its owning window, with the operations through which the runtime's
// window machinery sets and reads them (the platform's `_SetWindow`, `Window`, `_Index` and
// `_SetIndex`; C++ reserves the leading underscore, so it moves to the end). As a timer it is the
// runtime's Timer unchanged. No code of the program calls these four; they must only behave.
//
// A generated class derives from WindowTimerClass<itself> and names itself:
//   class Window1_Timer3 final : public WindowTimerClass<Window1_Timer3> {
//   public:
//       static constexpr std::string_view kClassName = "Window1.Timer3";
//   };
class WindowTimer : public rt::Timer {
  public:
    WindowTimer();
    // The class's teardown routine gives up the owning window.
    ~WindowTimer() override;

    // Makes `window` (may be nil) the owning window. The new one is taken before the old one is
    // let go, so setting the window already held keeps it.
    void SetWindow_(rt::Ref<rt::Window> window);
    // The owning window; nil while none was set.
    rt::Ref<rt::Window> Window();
    int32_t Index_();
    void SetIndex_(int32_t value);
    // The generated constructor does nothing; in particular it runs no constructor of Timer.
    void Constructor() override {}

    // Teardown routine (the platform's `__Exit`): gives up the owning window and leaves it nil;
    // nothing happens when there is none. The destructor runs it.
    void Exit_();

    // Registers a generated timer class: parent Timer, the four operations of Timer and then the
    // five own ones (named after the class), reflection records and the class attribute
    // `__Scope` "Private". Returns at once, changing nothing, when the name is registered already.
    static void RegisterClass_(std::string_view className, rt::Factory factory);

  private:
    int32_t index_ = 0;                // the platform's public field `Index`; 0 for a new timer
    rt::Ref<rt::Window> ownerWindow_;  // the platform's private field `ownerWindow`
};

// The registration and lookup routines of one generated timer class.
template <class Derived>
class WindowTimerClass : public WindowTimer {
  public:
    // The platform's `__ctblinit`: registers the class once; a second run changes nothing.
    static void ctblinit_() { RegisterClass_(Derived::kClassName, rt::factoryOf<Derived>()); }
    // The platform's `__Lookup`: the registered class, registered first when needed.
    static const rt::ClassTable& Lookup_() { return LookupClass<Derived>(); }
};
