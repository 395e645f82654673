#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/core/ClassTable.h"
#include "runtime/core/Object.h"
#include "runtime/core/String.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/PushButton.h"
#include "runtime/ui/TextField.h"
#include "runtime/ui/Timer.h"
#include "runtime/ui/Window.h"
#include "window_kit/WindowTimer.h"

// The sign-in window: the first window of the application. It greets the player, prompts for a
// name, stores the typed name (or "Anonymous student") in Module1::StudentName when OK is
// pressed, and half a second later hands over to the game window and closes. It has no fields
// of its own: what it holds between events is held by its controls.
//
// Its fifteen own operations stand in the class's method table in the order of this declaration.
// Where the platform's names start with an underscore, C++ spells them with a trailing one
// (`_CreateControls0` is CreateControls0_, `__ctblinit` is ctblinit_, `__Lookup` is Lookup_), and
// the implicit-instance accessor `Window2.Window2` is Window2_().
class Window2 : public rt::Window {
  public:
    static constexpr std::string_view kClassName = "Window2.Window2";

    // Registers the class (parent Window, the method table, the window events Layout,
    // CreateControls and Open, the reflection records); a second run changes nothing.
    static void ctblinit_();
    // The registered class, registered first when needed.
    static const rt::ClassTable& Lookup_();
    // The open sign-in window, or else a new one, built and opened; never nil. An exception while
    // a new window is built passes on to the caller.
    static rt::Ref<Window2> Window2_();

    // Applies the window's design list.
    void Layout();
    // Creates the six controls through CreateControls0_.
    void CreateControls();
    void CreateControls0_();

    // Control accessors: the control registered under the accessor's own name, cast to its
    // runtime class (the timers to Timer). Looked up again on every call.
    rt::Ref<rt::Canvas> Canvas1();
    rt::Ref<rt::Label> Label1();
    rt::Ref<rt::TextField> TextField1();
    rt::Ref<rt::PushButton> PushButton1();
    rt::Ref<rt::Timer> Timer1();
    rt::Ref<rt::Timer> Timer2();

    // Bound to no event: a double-click on the banner does nothing.
    void Canvas1_DoubleClick(rt::Canvas& canvas, int32_t x, int32_t y);
    // Every change of the name field's text clicks.
    void TextField1_TextChange(rt::TextField& field);
    // "OK": takes the name, stops the prompt and arms the hand-over.
    void PushButton1_Action(rt::PushButton& button);
    // The spoken prompt, 1500 ms after opening.
    void Timer1_Action(rt::Timer& timer);
    // The hand-over, 500 ms after OK: shows the game window and closes this one.
    void Timer2_Action(rt::Timer& timer);
    // Green background, chimes, the prompt timer armed, the focus in the name field.
    void Event_Open();

    // The design lists: the window's own, and each control's by its name ("Canvas1", ...).
    static rt::String WindowList_();
    static rt::String ControlList_(std::string_view controlName);  // empty for an unknown name
};

// The generated classes of the sign-in window's two timer controls; the accessors hand the
// controls out as plain rt::Timer.
class Window2_Timer1 final : public WindowTimerClass<Window2_Timer1> {
  public:
    static constexpr std::string_view kClassName = "Window2.Timer1";
};

class Window2_Timer2 final : public WindowTimerClass<Window2_Timer2> {
  public:
    static constexpr std::string_view kClassName = "Window2.Timer2";
};
