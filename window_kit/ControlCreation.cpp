#include "window_kit/ControlCreation.h"

#include "runtime/core/Delegate.h"
#include "runtime/ui/Control.h"
#include "runtime/ui/SetProperties.h"
#include "runtime/ui/TextStyle.h"

namespace ControlCreation {

namespace {

// The control registered under the plan's name, fetched afresh for each step.
rt::Ref<rt::Control> registered(const rt::Window& window, const ControlPlan& plan) {
    return rt::RuntimeCheckCast<rt::Control>(window.ControlByName_(rt::String(plan.name)),
                                             plan.classTable());
}

void create(rt::Window& window, std::string_view methodPrefix, const ControlPlan& plan) {
    const rt::ClassTable& table = plan.classTable();
    {
        rt::Ref<rt::Control> control = rt::RuntimeCheckCast<rt::Control>(window.New_(table), table);
        control->Constructor();
        window.AddControl_(rt::String(plan.name), control);
    }

    // What a design list cannot carry: the picture, the text size and the font unit.
    if (plan.backdrop) {
        rt::Ref<rt::Canvas> canvas =
            rt::RuntimeCheckCast<rt::Canvas>(registered(window, plan), table);
        // A picture that failed to open is nil: the canvas goes without one.
        canvas->setBackdrop(plan.backdrop());
    }
    if (plan.textUnit) {
        rt::Ref<rt::Control> control = registered(window, plan);
        auto* style = dynamic_cast<rt::TextStyle*>(control.get());
        if (!style)
            throw rt::IllegalCastException(plan.name + " has no text style");
        if (plan.textSize)
            style->setTextSize(*plan.textSize);
        style->setTextUnit(*plan.textUnit);
    }

    rt::SetProperties_(*registered(window, plan), plan.list);

    // Each handler comes from the window's method table by its name, so the table is the one the
    // events reach.
    if (!plan.bindings.empty() && !window.classTable())
        rt::RaiseNilObjectException();
    for (const EventBinding& binding : plan.bindings) {
        const rt::MethodEntry& handler = window.classTable()->method(
            std::string(methodPrefix) + plan.name + "_" + binding.event);
        rt::Ref<rt::Delegate> delegate =
            rt::RuntimeCreateDelegate(handler, window, binding.signature, 1);
        rt::RuntimeAddEventHandler(*registered(window, plan), binding.eventIndex, delegate);
    }
}

}  // namespace

void CreateAll(rt::Window& window, std::string_view methodPrefix,
               std::span<const ControlPlan> plans) {
    // The window stays alive for the batch even if a step lets go of it.
    rt::Ref<rt::Window> keep(&window);
    for (const ControlPlan& plan : plans) create(window, methodPrefix, plan);
}

}  // namespace ControlCreation
