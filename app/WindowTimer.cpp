/*
 * Gives a timer a counted reference to its window and an index, and registers timer classes built
 * on it. RegisterClass_ enters the same five methods under whichever class name it is given, so
 * the runtime can call them by name. The window is held from SetWindow_ until Exit_ or the
 * destructor lets it go.
 */
#include "app/WindowTimer.h"

#include <string>
#include <utility>
#include <vector>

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
    // The field is nil before the reference is dropped, so a second call, such as the destructor's
    // after an explicit one, finds nothing to release.
    rt::Ref<rt::Window> old = std::exchange(ownerWindow_, nullptr);
    old.reset();
}

void WindowTimer::RegisterClass_(std::string_view className, rt::Factory factory) {
    // On a repeated name the first registration stands and the new factory is discarded.
    if (rt::RuntimeClassRegistered(className))
        return;
    const std::string name(className);
    rt::ClassTable& table = rt::RuntimeNewClass(name, &rt::Timer::Class(), std::move(factory));

    struct Own {
        const char* name;
        const char* signature;
        rt::Invoker invoke;
        bool hidden;
    };
    const Own own[] = {
        {"_SetWindow", "( Window )", rt::invoker(&WindowTimer::SetWindow_), true},
        {"Window", "(  ) as Window", rt::invoker(&WindowTimer::Window), false},
        {"_Index", "(  ) as Int32", rt::invoker(&WindowTimer::Index_), true},
        {"_SetIndex", "( Int32 )", rt::invoker(&WindowTimer::SetIndex_), true},
        {"Constructor", "(  )", rt::invoker(&WindowTimer::Constructor), false},
    };
    std::vector<rt::MethodEntry> methods;
    for (const Own& op : own) {
        // The method table takes the qualified name, the reflection record the bare one: for class
        // "T", "T._Index" and "_Index".
        methods.push_back({name + "." + op.name, op.signature, op.invoke});
        rt::ReflectionRecord record{op.name, op.signature, {{"__Scope", "Public"}}};
        if (op.hidden)
            record.attributes.push_back({"Hidden", ""});
        table.reflection().push_back(std::move(record));
    }
    rt::RuntimeNewVtable(table, std::move(methods));
    table.reflection().push_back({"Index", "Int32", {{"__Scope", "Public"}}});
    table.reflection().push_back({"ownerWindow", "Window", {{"__Scope", "Private"}}});
    table.attributes().push_back({"__Scope", "Private"});
}
