/*
 * Takes a window from New through Open to Closed and tells the presenter and the runtime's window
 * list about each step. Constructor opens it and raises Layout, CreateControls and Open; Close
 * asks CancelClose, then raises Close. Handlers run in the middle of these methods and may close
 * the window themselves, so the state is tested again after them. visible_ records what was asked
 * for, and shown_ whether the window has actually been put on show.
 */
#include "runtime/ui/Window.h"

#include <algorithm>

#include "runtime/core/Exceptions.h"
#include "runtime/core/Text.h"
#include "runtime/present/Presenter.h"
#include "runtime/ui/EventLoop.h"
#include "runtime/ui/MenuItem.h"
#include "runtime/ui/PropertyTable.h"
#include "runtime/ui/PushButton.h"
#include "runtime/ui/RectControl.h"
#include "runtime/ui/Runtime.h"
#include "runtime/ui/Timer.h"

namespace rt {

namespace {

// "Window.__New" through the method table: the class comes by its registered name.
Value newThroughTable(Object& self, std::span<const Value> args) {
    Window* window = dynamic_cast<Window*>(&self);
    if (!window)
        throw IllegalCastException("Window.__New called on an object of another class");
    if (args.empty())
        throw RuntimeException("too few arguments for method");
    String name = ValueAs<String>::from(args[0]);
    const ClassTable* table = RuntimeFindClass(name.view());
    if (!table)
        throw RuntimeException("no class named " + name.str());
    return Value(window->New_(*table));
}

}  // namespace

ClassTable& Window::Class() {
    static ClassTable& table = defineClass(
        "Window", nullptr, factoryOf<Window>(), designEntries(kProperties),
        {
            {"Window.Constructor", "(  )", invoker(&Window::Constructor)},
            {"Window.Close", "(  )", invoker(&Window::Close)},
            {"Window.Show", "(  )", invoker(&Window::Show)},
            {"Window.Hide", "(  )", invoker(&Window::Hide)},
            {"Window._AddControl", "( String, Control )", invoker(&Window::AddControl_)},
            {"Window._ControlByName", "( String ) as Control", invoker(&Window::ControlByName_)},
            {"Window.__New", "( String ) as Object", &newThroughTable},
            {"Window.MenuBar.Get", "(  ) as MenuItem", invoker(&Window::MenuBar)},
            {"Window.MenuBar.Set", "( MenuItem )", invoker(&Window::setMenuBar)},
        });
    return table;
}

Window::Window() {
    setClassTable(&Class());
}

Window::~Window() {
    // A control can outlive the window through a reference held elsewhere, so each one is detached
    // before the window goes.
    for (const Ref<Control>& c : controls_) c->detachFromWindow_();
}

void Window::Constructor() {
    if (constructed_)
        return;
    // Set before any handler runs, so a nested call returns at once. A window closed while still
    // New stops at the next test and never opens.
    constructed_ = true;
    if (state_ != State::New)
        return;
    // A handler may let go of the window, yet the members are still needed after it returns.
    Ref<Window> keep(this);
    state_ = State::Open;
    WindowOpened_(*this);
    // Comes before the handlers because AddControl_ reports each control to the presenter as part
    // of this window.
    present::Current().windowCreated(*this);
    // Each step stops when a handler of an earlier one closed the window.
    RaiseClassEvent(*this, kLayout);
    if (!isOpen())
        return;
    RaiseClassEvent(*this, kCreateControls);
    if (!isOpen())
        return;
    // Until now Show only recorded the wish in visible_; from here on it takes effect.
    built_ = true;
    if (visible_)
        Show();
    if (!isOpen())
        return;
    RaiseClassEvent(*this, kOpen);
}

void Window::Show() {
    if (state_ == State::Closed)
        return;
    visible_ = true;
    if (state_ == State::New || !built_)
        return;  // the constructor shows it once the controls exist
    shown_ = true;
    // Also done for a window already on show, so calling Show again brings it to the front.
    WindowToFront_(*this);
    present::Current().windowShown(*this);
}

void Window::Hide() {
    visible_ = false;
    if (state_ != State::Open || !shown_)
        return;
    shown_ = false;
    present::Current().windowHidden(*this);
}

void Window::Close() {
    if (state_ == State::New) {
        state_ = State::Closed;  // never opened: there is nothing to show or tell
        return;
    }
    if (state_ != State::Open)
        return;
    Ref<Window> keep(this);
    Value cancel =
        RaiseClassEvent(*this, kCancelClose, {Value(EventLoop::current().quitRequested())});
    // Only a bool that is true keeps the window open; a result of another type lets the close go
    // on.
    if (const bool* keepOpen = std::get_if<bool>(&cancel); keepOpen && *keepOpen)
        return;
    if (state_ != State::Open)
        return;  // closed by its own CancelClose handler
    // Closed first, so that nothing the Close handler does can reach the window as an open one.
    state_ = State::Closed;
    EventLoop& loop = EventLoop::current();
    // Disarmed before the Close handler runs, so no timer of this window is left waiting in the
    // loop.
    for (const Ref<Control>& c : controls_)
        if (Timer* timer = dynamic_cast<Timer*>(c.get()))
            loop.disarm(*timer);
    RaiseClassEvent(*this, kClose);
    shown_ = false;
    present::Current().windowClosed(*this);
    // Last, because this gives up the list's reference. Until then the window is still listed,
    // though isOpen is already false.
    WindowClosed_(*this);
}

Ref<Object> Window::New_(const ClassTable& table) {
    return RuntimeNewObject(table);
}

void Window::AddControl_(const String& name, const Ref<Control>& control) {
    if (!control)
        RaiseNilObjectException();
    if (name.empty())
        throw RuntimeException("a control needs a name");
    // Names must be unique because ControlByName_ returns the first match.
    if (ControlByName_(name))
        throw RuntimeException("the window has a control named " + name.str() + " already");
    if (control->windowPtr_() || control->windowClosed_())
        throw RuntimeException("the control belongs to a window already");
    // Owner, name and list entry are in place before the presenter hears of the control, so it can
    // look all of them up.
    control->setWindow_(this);
    control->setName(name);
    controls_.push_back(control);
    present::Current().controlCreated(*this, *control);
}

Ref<Control> Window::ControlByName_(const String& name) const {
    for (const Ref<Control>& c : controls_)
        if (RuntimeStringCompare(c->Name(), name) == 0)
            return c;
    return nullptr;
}

Ref<MenuItem> Window::MenuBar() const {
    return menuBar_;
}

void Window::setMenuBar(const Ref<MenuItem>& v) {
    menuBar_ = v;
    present::Current().menuBarSet(this, menuBar_.get());
}

Ref<RectControl> Window::Focus() const {
    // The focus is a weak reference: it does not keep a control alive, and gives nil once the
    // control is gone.
    return focus_.lock();
}

void Window::moveFocus_(RectControl* to) {
    Ref<RectControl> from = focus_.lock();
    if (from.get() == to || !isOpen())
        return;
    Ref<RectControl> keep(to);
    // Stored before either event is raised, so a LostFocus handler that asks for Focus already
    // sees the new control.
    focus_ = WeakRef<RectControl>(to);
    present::Current().focusMoved(*this, from.get(), to);
    // A negative number stands for a control without such an event.
    if (from && from->lostFocusEvent_() >= 0)
        from->raiseEvent(from->lostFocusEvent_());
    if (to && to->gotFocusEvent_() >= 0)
        to->raiseEvent(to->gotFocusEvent_());
}

bool Window::userClose() {
    // The modal test keeps a window from being closed underneath a message box.
    if (!isOpen() || !closeButton_ || EventLoop::current().modal())
        return false;
    Ref<Window> keep(this);
    EventLoop::current().dispatch([&] { Close(); });
    // True means that the request was carried out, not that the window closed: CancelClose may
    // have kept it open.
    return true;
}

bool Window::userPressReturn() {
    for (const Ref<Control>& c : controls_)
        if (PushButton* button = dynamic_cast<PushButton*>(c.get()); button && button->Default())
            if (button->reachable_())
                return button->userPress();
    return false;
}

void Window::setVisible(bool v) {
    // Before the controls are built, or once the window is closed, only the wish is stored. Asking
    // an open window for the state it is in neither raises nor hides it, unlike calling Show
    // directly.
    if (state_ == State::Open && built_ && v != shown_) {
        v ? Show() : Hide();
    } else {
        visible_ = v;
    }
    notifyChanged<&Window::visible_>(*this);
}

}  // namespace rt
