#pragma once

#include <string>

#include "runtime/core/String.h"
#include "runtime/ui/PropertyId.h"

namespace rt {
class Object;
class Control;
class RectControl;
class Window;
class MenuItem;
class EventLoop;
}  // namespace rt

namespace rt::present {

// The one seam between the model and a toolkit. The model (windows, controls, menus) holds every
// value; a presenter mirrors it. The model calls the notifications below after it has stored a
// change; input comes back through the model objects' user* methods (TextEdit::userEdit,
// PushButton::userPress, BevelButton::userPress, Canvas::userDoubleClick, Canvas::userKeyDown,
// RectControl::userFocus for mouse and Tab focus, Window::userClose, Window::userPressReturn,
// MenuItem::userChoose), which run the program's handlers through the event loop.
//
// Every notification has an empty default, so a presenter overrides what it shows.
class Presenter {
  public:
    virtual ~Presenter() = default;

    // A window object starts being built (its Layout and CreateControls come next).
    virtual void windowCreated(Window& /*window*/) {}
    // A control was registered in the window, in creation order (later ones stack above). Its
    // design values and parent (RectControl::parentControl) are complete by windowShown.
    virtual void controlCreated(Window& /*window*/, Control& /*control*/) {}
    // The window becomes visible or comes to the front; every control exists by now.
    virtual void windowShown(Window& /*window*/) {}
    virtual void windowHidden(Window& /*window*/) {}
    // The window closed; the presenter drops its view. The model object may live a little longer.
    virtual void windowClosed(Window& /*window*/) {}
    // A property of a window, control or menu item has a new value, or a list box's rows changed
    // (PropertyId's last group).
    virtual void propertyChanged(Object& /*target*/, PropertyId /*property*/) {}
    // The window's keyboard focus moved from one control to another (either may be nil).
    virtual void focusMoved(Window& /*window*/, RectControl* /*from*/, RectControl* /*to*/) {}
    // RectControl::Refresh.
    virtual void refreshRequested(RectControl& /*control*/) {}
    // A menu bar was given to a window, or to the application when `window` is nil.
    virtual void menuBarSet(Window* /*window*/, MenuItem* /*bar*/) {}
    // An item was appended to a menu or menu bar.
    virtual void menuItemAppended(MenuItem& /*menu*/, MenuItem& /*item*/) {}

    // Shows a modal message box and returns once it is dismissed. The loop holds every timer
    // meanwhile.
    virtual void messageBox(const String& text) = 0;
    // An exception escaped a handler; `description` names its class and message. Called once
    // per exception, after it was written to stderr.
    virtual void unhandledException(const std::string& /*description*/) {}

    // Runs the event loop until loop.finished(): waits for loop.nextDeadline() in the toolkit's
    // way, calls loop.runDue(), and delivers the person's input meanwhile.
    virtual void runEventLoop(EventLoop& loop) = 0;
    // The timer schedule changed (a timer was armed or stopped): a presenter that waits for the
    // next deadline with a toolkit timer re-arms it here.
    virtual void scheduleChanged(EventLoop& /*loop*/) {}
};

// The installed presenter; the headless one until another is installed.
Presenter& Current();
// Installs a presenter (nullptr: the default headless one) and returns the previous one (nullptr
// when that was the default). The caller keeps ownership.
Presenter* Install(Presenter* presenter);

}  // namespace rt::present
