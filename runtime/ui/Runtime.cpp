/*
 * Keeps the process-wide list of open windows and the application object, and carries the program
 * from start-up through the event loop to its exit status. Windows report opening, coming to the
 * front and closing through the hooks at the end, which keep the list in back-to-front order with
 * a strong reference to each entry; the lookups walk it from the back. RuntimeInit comes first
 * because it sets up the presenter that the message box, the menu bar and the loop are reached
 * through.
 */
#include "runtime/ui/Runtime.h"

#include <algorithm>
#include <cstdio>

#include "runtime/core/ExceptionHelper.h"
#include "runtime/present/DefaultPresenter.h"
#include "runtime/present/Presenter.h"
#include "runtime/ui/Application.h"
#include "runtime/ui/BevelButton.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventLoop.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Listbox.h"
#include "runtime/ui/MenuBar.h"
#include "runtime/ui/PushButton.h"
#include "runtime/ui/QuitMenuItem.h"
#include "runtime/ui/TextField.h"
#include "runtime/ui/Timer.h"
#include "runtime/ui/Window.h"

namespace rt {

namespace {

struct RuntimeState {
    // The loop is made first so that it outlives the windows this state holds.
    RuntimeState() { EventLoop::current(); }
    std::vector<Ref<Window>> open;  // the front window last
    Ref<Application> app;
};

// Built on the first call, so it does not depend on the order in which static objects of other
// files are initialised.
RuntimeState& state() {
    static RuntimeState s;
    return s;
}

// Functions such as Window::Class() keep their table in a function static, so repeating these
// calls defines nothing twice. Making them early lets a class be found by its name before any
// object of it exists.
void registerRuntimeClasses() {
    Control::Class();
    RectControl::Class();
    Canvas::Class();
    Label::Class();
    TextEdit::Class();
    TextField::Class();
    PushButton::Class();
    Listbox::Class();
    Timer::Class();
    Window::Class();
    MenuItem::Class();
    MenuBar::Class();
    QuitMenuItem::Class();
    Application::Class();
}

void reportUnhandled(const std::exception_ptr& exception) {
    std::string description = DescribeException(exception);
    // Written to stderr first, so the text is out before the presenter gets to show anything.
    std::fprintf(stderr, "Unhandled exception: %s\n", description.c_str());
    present::Current().unhandledException(description);
}

// Lets go of every window without running its handlers: the run is over.
void forgetWindows() {
    std::vector<Ref<Window>> windows;
    // The shared list is empty before any window is destroyed, so a destructor that reaches back
    // into the runtime never meets a half-cleared vector.
    windows.swap(state().open);
    // The local vector still holds the windows here, so they and the timers among their controls
    // are alive while the loop is reset.
    EventLoop::current().reset();
    windows.clear();
}

}  // namespace

void RuntimeInit() {
    // First, so that a desktop without a display ends the process before anything is made.
    present::SetUpDefaultPresenter();
    registerRuntimeClasses();
    SetUnhandledReporter(&reportUnhandled);
    forgetWindows();
}

int32_t RuntimeExit() {
    // Read before forgetWindows, which resets the loop and its quit state with it.
    int32_t code = EventLoop::current().exitCode();
    forgetWindows();
    state().app.reset();
    // Last: the views of the windows just let go belong to it.
    present::TakeDownDefaultPresenter();
    return code;
}

void RuntimeInitExternalClasses_() {
    registerRuntimeClasses();
}

void InitPluginEntrypoints_() {
    BevelButton::Class();
}

void RuntimeRegisterAppObject_(const Ref<Application>& app) {
    if (!app)
        RaiseNilObjectException();
    state().app = app;
    // The null window marks the application's own bar; Window::setMenuBar passes the window
    // instead.
    present::Current().menuBarSet(nullptr, app->MenuBar().get());
}

Ref<Application> RuntimeAppObject_() {
    return state().app;
}

void RunFrameworkInitialization_(void (*routine)()) {
    if (!routine)
        return;
    EventLoop::current().dispatch(routine, EscapePolicy::Propagate);
}

void RuntimeRun_() {
    EventLoop& loop = EventLoop::current();
    if (state().open.empty() || loop.finished())
        return;
    present::Current().runEventLoop(loop);
}

void Quit(int32_t exitCode) {
    EventLoop::current().requestQuit(exitCode);
}

void MsgBox(const String& text) {
    EventLoop& loop = EventLoop::current();
    // While the loop is modal, Window::userClose refuses to close. Both ways out therefore leave
    // the modal state; skipping it after an exception would keep refusing the person's clicks.
    loop.enterModal();
    try {
        present::Current().messageBox(text);
    } catch (...) {
        loop.leaveModal();
        throw;
    }
    loop.leaveModal();
}

Ref<Window> GetImplicitWindow_(std::string_view className) {
    const auto& open = state().open;
    // From the back, so the frontmost match wins. The isOpen test matters because a window stays
    // listed while its Close handler runs. Only the name of the window's own table is compared,
    // not those of its ancestors.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        const ClassTable* table = (*it)->classTable();
        if ((*it)->isOpen() && table && table->name() == className)
            return *it;
    }
    return nullptr;
}

Ref<Window> GetImplicitWindow_(const String& className) {
    return GetImplicitWindow_(className.view());
}

Ref<Window> GetImplicitWindow_(const char* className) {
    // A string_view must not be built from a null pointer, so null becomes an empty view.
    return GetImplicitWindow_(std::string_view(className ? className : ""));
}

// The result is a copy: a caller can close windows while going through it, and its references keep
// them alive.
std::vector<Ref<Window>> OpenWindows_() {
    return state().open;
}

Ref<Window> FrontWindow_() {
    const auto& open = state().open;
    // Hidden windows are passed over while a shown one exists: with {A, B, C} listed and C hidden
    // the answer is B. If all are hidden it is C, the last in the list.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if ((*it)->shown())
            return *it;
    return open.empty() ? nullptr : open.back();
}

void WindowOpened_(Window& window) {
    auto& open = state().open;
    if (std::none_of(open.begin(), open.end(),
                     [&](const Ref<Window>& w) { return w.get() == &window; }))
        open.push_back(Ref<Window>(&window));
    EventLoop::current().windowOpened();
}

void WindowToFront_(Window& window) {
    auto& open = state().open;
    auto it = std::find_if(open.begin(), open.end(),
                           [&](const Ref<Window>& w) { return w.get() == &window; });
    if (it == open.end())
        return;
    // The list may own the last reference, so this one bridges the gap between erase and
    // push_back. Moving A in {A, B, C} gives {B, C, A}.
    Ref<Window> keep = *it;
    open.erase(it);
    open.push_back(std::move(keep));
}

void WindowClosed_(Window& window) {
    auto& open = state().open;
    auto it = std::find_if(open.begin(), open.end(),
                           [&](const Ref<Window>& w) { return w.get() == &window; });
    if (it == open.end())
        return;
    // The window may be closing itself from its own handler: it lives until the handler is done.
    EventLoop::current().releaseLater(*it);
    open.erase(it);
    // Told after the erase, when the list no longer contains this window.
    EventLoop::current().windowsMayBeGone();
}

}  // namespace rt
