/*
 * Enters the App class in the runtime's class registry on demand. The table gets the framework
 * application class as parent, a factory, and one method entry, by whose name start-up runs the
 * constructor.
 */
#include "app/App.h"

#include "runtime/core/Value.h"

namespace {
constexpr const char* kClassName = "App";
}

void App::ctblinit_() {
    if (rt::RuntimeClassRegistered(kClassName))
        return;
    rt::ClassTable& table = rt::RuntimeNewClass(
        kClassName, &rt::Application::Class(), [] { return rt::Ref<rt::Object>(rt::make<App>()); });
    rt::RuntimeNewVtable(table, {{"App.Constructor", "(  )", rt::invoker(&App::Constructor)}});
    table.reflection().push_back({"Constructor", "(  )", {{"__Scope", "Public"}}});
}

const rt::ClassTable& App::Lookup_() {
    if (!rt::RuntimeClassRegistered(kClassName))
        ctblinit_();
    return *rt::RuntimeFindClass(kClassName);
}
