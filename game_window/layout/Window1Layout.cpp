/*
 * Gives the game window its menu bar and design list, and makes its controls in three batches cut
 * from one shared plan list. The batches run in ascending order because plan order is also
 * stacking order.
 */
#include <span>
#include <string>
#include <vector>

#include "game_window/layout/OuterSteps.h"
#include "game_window/layout/Window1.h"
#include "game_window/layout/Window1Design.h"
#include "runtime/ui/SetProperties.h"
#include "window_kit/ControlCreation.h"

namespace {

// The method is found by its string at run time, so the compiler does not catch a misspelt name.
void runMethod(rt::Object& target, const std::string& name) {
    target.classTable()->method(name).invoke(target, {});
}

void createBatch(Window1& window, CreationBatch batch) {
    const std::vector<ControlPlan>& plans = Window1ControlPlans();
    // subspan takes a count, not an end: {60, 78} passes 18 plans, indices 60 to 77.
    ControlCreation::CreateAll(window, "Window1.",
                               std::span(plans).subspan(batch.begin, batch.end - batch.begin));
}

}  // namespace

void Window1::Layout() {
    {
        rt::Ref<rt::MenuItem> bar = ApplicationMenuBar();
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
