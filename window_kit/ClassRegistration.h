#pragma once

#include <span>
#include <string_view>

#include "runtime/core/ClassTable.h"
#include "runtime/core/Object.h"
#include "runtime/ui/PropertyTable.h"
#include "runtime/ui/Runtime.h"
#include "runtime/ui/Window.h"

// How the program's classes (its three windows and the generated timer classes) register with
// the runtime: a class with its own operations after its parent's, one reflection record per
// operation, then whatever the class adds (its window events, its class attributes).

// Every own operation is public; the ones the runtime's machinery calls are hidden too.
enum class Visibility { Public, Hidden };

struct OwnOperation {
    const char* name;  // without the class's prefix: "Layout", "_CreateControls0"
    const char* signature;
    rt::Invoker invoke;
    Visibility visibility = Visibility::Public;
};

// The reflection records name an operation either as the method table does ("Window2.Layout")
// or by its own name alone ("Layout").
enum class RecordNames { Qualified, Own };

// Registers `className` under `parent`: the method table gets the operations, in their order, as
// `methodPrefix` + name. The caller has made sure the name is not registered yet.
rt::ClassTable& RegisterOwnClass(std::string_view className, const rt::ClassTable& parent,
                                 rt::Factory factory, std::string_view methodPrefix,
                                 std::span<const OwnOperation> operations, RecordNames recordNames);

// A class's `__Lookup`: its registered table, registered first (C::ctblinit_) when needed.
template <class C>
const rt::ClassTable& LookupClass() {
    if (const rt::ClassTable* table = rt::RuntimeFindClass(C::kClassName))
        return *table;
    C::ctblinit_();
    return *rt::RuntimeFindClass(C::kClassName);
}

// A window class's implicit-instance accessor: the open window of the class, or else a new one,
// built and opened by its constructor; never nil. An exception while the new window is built
// passes on to the caller, and the references held here go with it.
template <class W>
rt::Ref<W> ImplicitWindow() {
    rt::Ref<rt::Window> window = rt::GetImplicitWindow_(W::kClassName);
    if (!window) {
        const rt::ClassTable& table = W::Lookup_();
        window = rt::RuntimeCheckCast<rt::Window>(rt::RuntimeNewObject(table), table);
        window->Constructor();
    }
    return rt::RuntimeCheckCast<W>(window, W::Lookup_());
}
