/*
 * Registers the Application class with its constructor and menu bar accessors, and keeps the menu
 * bar, telling the presenter when it changes.
 */
#include "runtime/ui/Application.h"

#include "runtime/present/Presenter.h"
#include "runtime/ui/MenuItem.h"
#include "runtime/ui/PropertyTable.h"
#include "runtime/ui/Runtime.h"

namespace rt {

ClassTable& Application::Class() {
    // The static local makes the registration happen once, on the first call.
    static ClassTable& table = defineClass(
        "Application", nullptr, factoryOf<Application>(), {},
        {
            {"Application.Constructor", "(  )", invoker(&Application::Constructor)},
            {"Application.MenuBar.Get", "(  ) as MenuItem", invoker(&Application::MenuBar)},
            {"Application.MenuBar.Set", "( MenuItem )", invoker(&Application::setMenuBar)},
        });
    return table;
}

Application::Application() {
    setClassTable(&Class());
}

Application::~Application() = default;

Ref<MenuItem> Application::MenuBar() const {
    return menuBar_;
}

void Application::setMenuBar(const Ref<MenuItem>& v) {
    menuBar_ = v;
    // Before registration the bar is only stored; the presenter hears of changes to the registered
    // object alone. The null window marks the bar as the application's own.
    if (RuntimeAppObject_().get() == this)
        present::Current().menuBarSet(nullptr, menuBar_.get());
}

}  // namespace rt
