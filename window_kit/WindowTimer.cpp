/*
 * Keeps a counted reference to a timer's owning window together with the timer's index, and
 * registers generated timer classes with the runtime under the names they pass in.
 */
#include "window_kit/WindowTimer.h"

#include <string>
#include <utility>

#include "runtime/core/Value.h"

WindowTimer::WindowTimer() = default;

WindowTimer::~WindowTimer() {
    Exit_();
}

void WindowTimer::SetWindow_(rt::Ref<rt::Window> window) {
    // `window` already holds the new reference; the assignment lets the old one go after it.
    ownerWindow_ = std::move(window);
}

rt::Ref<rt::Window> WindowTimer::Window() {
    return ownerWindow_;
}

int32_t WindowTimer::Index_() {
    return index_;
}

void WindowTimer::SetIndex_(int32_t value) {
    index_ = value;
}

void WindowTimer::Exit_() {
    // The field is emptied before the reference is let go, so code that runs while the window is
    // released already finds nil here, and a second Exit_ has nothing left to release.
    rt::Ref<rt::Window> old = std::exchange(ownerWindow_, nullptr);
    old.reset();
}

void WindowTimer::RegisterClass_(std::string_view className, rt::Factory factory) {
    if (rt::RuntimeClassRegistered(className))
        return;
    using enum Visibility;
    const OwnOperation own[] = {
        {"_SetWindow", "( Window )", rt::invoker(&WindowTimer::SetWindow_), Hidden},
        {"Window", "(  ) as Window", rt::invoker(&WindowTimer::Window), Public},
        {"_Index", "(  ) as Int32", rt::invoker(&WindowTimer::Index_), Hidden},
        {"_SetIndex", "( Int32 )", rt::invoker(&WindowTimer::SetIndex_), Hidden},
        {"Constructor", "(  )", rt::invoker(&WindowTimer::Constructor), Public},
    };
    // The prefix is the class name plus a dot: "Window2.Timer1" gives "Window2.Timer1.". The table
    // comes back by reference, so the records pushed below land in the registered class.
    rt::ClassTable& table = RegisterOwnClass(className, rt::Timer::Class(), std::move(factory),
                                             std::string(className) + ".", own, RecordNames::Own);
    table.reflection().push_back({"Index", "Int32", {{"__Scope", "Public"}}});
    table.reflection().push_back({"ownerWindow", "Window", {{"__Scope", "Private"}}});
    table.attributes().push_back({"__Scope", "Private"});
}
