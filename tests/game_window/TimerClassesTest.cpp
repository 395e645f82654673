/*
 * Looks up the eight timer classes of the game window by name and compares their method tables,
 * reflection records and attributes with fixed lists, then matches them to the controls of the
 * open window. The later tests leave the window aside: they make a loose timer from its class
 * table and drive it by direct calls or through the method table. What the timer holds is judged
 * by the owner's reference count, measured against a baseline taken before the timer exists.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "game_window/layout/Window1Timers.h"
#include "runtime/ui/Timer.h"
#include "runtime/ui/Window.h"
#include "window_kit/WindowTimer.h"

namespace {

using TimerClassesTest = GameWindowTest;

std::set<std::string> attributesOf(const rt::ReflectionRecord& r) {
    // Flattening to a set makes the comparison independent of attribute order. An attribute with
    // an empty value still leaves a trace: Hidden becomes "Hidden=".
    std::set<std::string> s;
    for (const rt::Attribute& a : r.attributes) s.insert(a.name + "=" + a.value);
    return s;
}

TEST_F(TimerClassesTest, EachTimerControlIsAnObjectOfItsOwnClass) {
    for (int n = 1; n <= 8; ++n) {
        const std::string name = "Window1.Timer" + std::to_string(n);
        SCOPED_TRACE(name);
        const rt::ClassTable* table = rt::RuntimeFindClass(name);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->parent(), &rt::Timer::Class());

        std::vector<std::string> methods;
        for (const rt::MethodEntry& m : table->methods()) methods.push_back(m.name);
        // The comparison is of whole vectors, so order counts and an extra method fails. The four
        // Timer entries keep their base names and come first; the five that follow carry the name
        // of the class, such as "Window1.Timer3._Index".
        EXPECT_EQ(methods, (std::vector<std::string>{
                               "Timer.addActionNotificationReceiver",
                               "Timer.removeActionNotificationReceiver", "Timer.Reset",
                               "Timer._CallAction", name + "._SetWindow", name + ".Window",
                               name + "._Index", name + "._SetIndex", name + ".Constructor"}));

        // There are more records than own methods: Index and ownerWindow have a record but no
        // method entry of that name. The assertion also keeps the indexed loop below inside the
        // list.
        ASSERT_EQ(table->reflection().size(), 7u);
        const std::vector<std::pair<std::string, std::set<std::string>>> records = {
            {"_SetWindow", {"__Scope=Public", "Hidden="}},
            {"Window", {"__Scope=Public"}},
            {"_Index", {"__Scope=Public", "Hidden="}},
            {"_SetIndex", {"__Scope=Public", "Hidden="}},
            {"Constructor", {"__Scope=Public"}},
            {"Index", {"__Scope=Public"}},
            {"ownerWindow", {"__Scope=Private"}}};
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(table->reflection()[i].name, records[i].first);
            EXPECT_EQ(attributesOf(table->reflection()[i]), records[i].second) << records[i].first;
        }
        ASSERT_EQ(table->attributes().size(), 1u);
        EXPECT_EQ(table->attributes()[0].name, "__Scope");
        EXPECT_EQ(table->attributes()[0].value, "Private");

        // The control of the window: its own class, handed out as a Timer, index untouched.
        rt::Ref<rt::Control> control = window->ControlByName_("Timer" + std::to_string(n));
        ASSERT_TRUE(control);
        EXPECT_EQ(control->classTable(), table);
        auto* timer = dynamic_cast<WindowTimer*>(control.get());
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->Index_(), 0);
    }

    // Registering again, or looking up any number of times, keeps one class.
    const size_t classes = rt::RuntimeRegisteredClasses().size();
    const rt::ClassTable* timer1 = &Window1_Timer1::Lookup_();
    // Running the class set-up a second time must neither move the table, whose address other
    // tables and objects are compared by, nor lengthen the list of registered classes.
    Window1_Timer1::ctblinit_();
    EXPECT_EQ(&Window1_Timer1::Lookup_(), timer1);
    EXPECT_EQ(rt::RuntimeRegisteredClasses().size(), classes);
}

// A timer object made as the layout makes one, outside any window.
rt::Ref<WindowTimer> newTimer() {
    const rt::ClassTable& table = Window1_Timer1::Lookup_();
    return rt::RuntimeCheckCast<WindowTimer>(rt::RuntimeNewObject(table), table);
}

TEST_F(TimerClassesTest, TheOwningWindowIsHeldOnceAndGivenUp) {
    rt::Ref<rt::Window> owner = rt::make<rt::Window>();
    // The count is measured, not assumed to be 1, so the checks below depend on differences alone.
    const int32_t alone = owner->referenceCount();
    rt::Ref<WindowTimer> timer = newTimer();

    EXPECT_FALSE(timer->Window());
    timer->SetWindow_(owner);
    EXPECT_EQ(timer->Window().get(), owner.get());
    EXPECT_EQ(owner->referenceCount(), alone + 1);

    timer->SetWindow_(owner);  // the window it holds already: still one reference
    EXPECT_EQ(owner->referenceCount(), alone + 1);

    timer->SetWindow_(nullptr);
    EXPECT_FALSE(timer->Window());
    EXPECT_EQ(owner->referenceCount(), alone);

    // The teardown routine gives the window up once and leaves nothing behind.
    timer->SetWindow_(owner);
    timer->Exit_();
    EXPECT_FALSE(timer->Window());
    EXPECT_EQ(owner->referenceCount(), alone);
    // With the window already given up, a second release would take the count to one below the
    // baseline.
    timer->Exit_();
    EXPECT_EQ(owner->referenceCount(), alone);

    // Destroying a timer that holds a window gives it up too.
    timer->SetWindow_(owner);
    timer.reset();
    EXPECT_EQ(owner->referenceCount(), alone);
}

TEST_F(TimerClassesTest, TheOwnOperationsAnswerThroughTheMethodTable) {
    rt::Ref<WindowTimer> timer = newTimer();
    const rt::ClassTable& table = *timer->classTable();
    EXPECT_EQ(std::get<int32_t>(table.method("Window1.Timer1._Index").invoke(*timer, {})), 0);
    // The index is written through the table and read by a direct call, which shows that both ways
    // reach the same state.
    const rt::Value seven[] = {rt::Value(int32_t{7})};
    table.method("Window1.Timer1._SetIndex").invoke(*timer, seven);
    EXPECT_EQ(timer->Index_(), 7);

    rt::Ref<rt::Window> owner = rt::make<rt::Window>();
    // The window travels as a reference to Object, so the answer is unpacked as that type too and
    // compared by address.
    const rt::Value window[] = {rt::Value(rt::Ref<rt::Object>(owner))};
    table.method("Window1.Timer1._SetWindow").invoke(*timer, window);
    const rt::Value answer = table.method("Window1.Timer1.Window").invoke(*timer, {});
    EXPECT_EQ(std::get<rt::Ref<rt::Object>>(answer).get(), owner.get());

    // The generated constructor leaves the timer as it was.
    table.method("Window1.Timer1.Constructor").invoke(*timer, {});
    // The 7 set earlier would be back at 0 if the constructor initialised the index again.
    EXPECT_EQ(timer->Index_(), 7);
    EXPECT_EQ(timer->Mode(), rt::Timer::kModeOff);
}

}  // namespace
