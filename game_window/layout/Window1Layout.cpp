#include <string>

#include "app/MainMenuBar.h"
#include "game_window/layout/Window1.h"
#include "game_window/layout/Window1Design.h"
#include "runtime/core/Delegate.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Control.h"
#include "runtime/ui/SetProperties.h"
#include "runtime/ui/TextStyle.h"

namespace {

void runMethod(rt::Object& target, const std::string& name) {
    target.classTable()->method(name).invoke(target, {});
}

// The control registered under the plan's name, fetched afresh for each step so that the batch
// holds no reference between steps.
rt::Ref<rt::Control> registered(Window1& window, const ControlPlan& plan) {
    return rt::RuntimeCheckCast<rt::Control>(window.ControlByName_(rt::String(plan.name)),
                                             plan.classTable());
}

void createControl(Window1& window, const ControlPlan& plan) {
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

    // Each handler comes from the window's method table by its name.
    for (const EventBinding& binding : plan.bindings) {
        const rt::MethodEntry& handler =
            window.classTable()->method("Window1." + plan.name + "_" + binding.event);
        rt::Ref<rt::Delegate> delegate =
            rt::RuntimeCreateDelegate(handler, window, binding.signature, 1);
        rt::RuntimeAddEventHandler(*registered(window, plan), binding.eventIndex, delegate);
    }
}

void createBatch(Window1& window, CreationBatch batch) {
    // The window stays alive for the batch even if a step lets go of it.
    rt::Ref<Window1> keep(&window);
    const std::vector<ControlPlan>& plans = Window1ControlPlans();
    for (size_t i = batch.begin; i < batch.end; ++i) createControl(window, plans[i]);
}

}  // namespace

void Window1::Layout() {
    {
        rt::Ref<MainMenuBar> bar = MainMenuBar::MainMenuBar_();
        setMenuBar(bar);
    }
    rt::SetProperties_(*this, Window1DesignList());
}

void Window1::CreateControls() {
    runMethod(*this, "Window1._CreateControls0");
    runMethod(*this, "Window1._CreateControls1");
    runMethod(*this, "Window1._CreateControls2");
}

void Window1::CreateControls0_() {
    createBatch(*this, kCreationBatches[0]);
}

void Window1::CreateControls1_() {
    createBatch(*this, kCreationBatches[1]);
}

void Window1::CreateControls2_() {
    createBatch(*this, kCreationBatches[2]);
}
