/*
 * Holds the game window's class to its design: the names, order and signatures of its methods, its
 * opening properties, its event bindings and its accessors. The helpers build the expected lists
 * from one another: the creation order of the controls yields the handlers, and both go into the
 * list of own operations. The tests then compare these lists with the class table and with the
 * open window of the fixture. The recorder logs which handlers ran, so tests that count calls
 * clear it first or reckon with the opening call already in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DesignListReader.h"
#include "GameWindowFixture.h"
#include "app/MainMenuBar.h"
#include "game_window/layout/Window1Design.h"
#include "runtime/core/Delegate.h"
#include "runtime/ui/Application.h"
#include "runtime/ui/Runtime.h"
#include "runtime/ui/Timer.h"

namespace {

// The controls in creation order, as the design lists them.
std::vector<std::string> creationOrder() {
    // The order is not numeric: Label3 and Timer1 stand between the fourth and fifth text fields,
    // and Label34 between the last two timers. The handler and method lists are built from this
    // order, so moving a name here shifts their expected positions too. The list comes to 78
    // names.
    std::vector<std::string> names = {"Canvas1", "Label9", "Label7", "Label1"};
    for (int i = 1; i <= 4; ++i) names.push_back("TextField" + std::to_string(i));
    names.insert(names.end(), {"Label3", "Timer1"});
    for (int i = 5; i <= 28; ++i) names.push_back("TextField" + std::to_string(i));
    names.insert(names.end(), {"Label4", "Timer2", "Label5", "Timer3", "Label6", "Timer4", "Label8",
                               "Canvas2", "Canvas3", "Canvas4", "Canvas5", "Canvas6", "Label2",
                               "Timer5", "Timer6", "BevelButton1"});
    for (int i = 10; i <= 28; ++i) names.push_back("Label" + std::to_string(i));
    names.push_back("BevelButton3");
    for (int i = 29; i <= 33; ++i) names.push_back("Label" + std::to_string(i));
    names.insert(names.end(), {"Timer7", "Label34", "Timer8"});
    return names;
}

std::string kindOf(const std::string& control) {
    // Cuts at the first digit, so "TextField17" gives "TextField". A name without digits comes
    // back whole, because substr accepts npos as a length.
    return control.substr(0, control.find_first_of("0123456789"));
}

// One event of one control as the tests expect it. The index is what the control is asked for and
// raised with; the signature is the exact text the delegate and the method table must show, spaces
// included.
struct Handler {
    std::string control;
    std::string event;
    int32_t eventIndex;
    std::string signature;
    std::string name() const { return control + "_" + event; }
};

// Every control event the window handles, in method-table order.
std::vector<Handler> handlers() {
    std::vector<Handler> all;
    // Adds up to 61: two for Canvas1, 28 TextChange, 21 GotFocus, eight timers and two buttons.
    // Labels and the other canvases fall through without an entry.
    for (const std::string& c : creationOrder()) {
        const std::string kind = kindOf(c);
        if (c == "Canvas1") {
            all.push_back({c, "DoubleClick", 17, "( Canvas, Int32, Int32 )"});
            all.push_back({c, "KeyDown", 9, "( Canvas, String ) as Boolean"});
        } else if (kind == "TextField") {
            all.push_back({c, "TextChange", 21, "( TextField )"});
            // The number starts at character 9, after "TextField". Boxes 4, 8 and so on up to 28
            // have no GotFocus handler, which leaves 21 of the 28.
            if (std::stoi(c.substr(9)) % 4 != 0)
                all.push_back({c, "GotFocus", 16, "( TextField )"});
        } else if (kind == "Timer") {
            all.push_back({c, "Action", 0, "( Timer )"});
        } else if (kind == "BevelButton") {
            // Event indexes belong to the control's class: Action is 17 on a button but 0 on a
            // timer, and 17 on a canvas is DoubleClick.
            all.push_back({c, "Action", 17, "( BevelButton )"});
        }
    }
    return all;
}

// The own operations of the class, in method-table order, with their signature texts.
std::vector<std::pair<std::string, std::string>> ownOperations() {
    // Position matters, since the test compares entry by entry. The parts are 5 layout operations,
    // 78 control accessors, 61 handlers, 11 menu accessors and 16 game routines, 171 together.
    std::vector<std::pair<std::string, std::string>> ops = {{"Layout", "(  )"},
                                                            {"CreateControls", "(  )"},
                                                            {"_CreateControls0", "(  )"},
                                                            {"_CreateControls1", "(  )"},
                                                            {"_CreateControls2", "(  )"}};
    for (const std::string& c : creationOrder()) ops.push_back({c, "(  ) as " + kindOf(c)});
    for (const Handler& h : handlers()) ops.push_back({h.name(), h.signature});
    for (const char* m : {"EditMenu", "EditSelectAll", "EditSeparator2", "EditClear", "EditPaste",
                          "EditCopy", "EditCut", "EditSeparator1", "EditUndo", "FileMenu"})
        ops.push_back({m, "(  ) as MenuItem"});
    ops.push_back({"FileQuit", "(  ) as QuitMenuItem"});
    // CreateList401 sits between CheckG3 and CheckG4; sorting these names would break the
    // comparison by index.
    for (const char* r : {"Event_Open", "CheckG1", "CheckG2", "CheckG3", "CreateList401", "CheckG4",
                          "CheckG5", "CheckG6", "CheckG7", "CorrectGuess", "ResetTextFields",
                          "NextWord", "HideCards", "ListCurrentWord", "ClearList", "ShowHint"})
        ops.push_back({r, "(  )"});
    return ops;
}

using Window1ClassTest = GameWindowTest;

TEST_F(Window1ClassTest, TheClassAndItsMethodTable) {
    const rt::ClassTable& table = Window1::Lookup_();
    EXPECT_EQ(table.name(), "Window1.Window1");
    EXPECT_EQ(table.parent(), &rt::Window::Class());

    // The window's operations first, unchanged, then the 171 own ones.
    const auto inherited = rt::Window::Class().methods();
    // A table shorter than its parent's would be read past its end in the loop below.
    ASSERT_GE(table.methods().size(), inherited.size());
    for (size_t i = 0; i < inherited.size(); ++i)
        EXPECT_EQ(table.methods()[i].name, inherited[i].name);

    const auto expected = ownOperations();
    // Checks the helper lists themselves, so a slip in them shows up here and not as a long run of
    // shifted names.
    ASSERT_EQ(expected.size(), 171u);
    ASSERT_EQ(table.ownMethods().size(), 171u);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(table.ownMethods()[i].name, "Window1." + expected[i].first) << i;
        EXPECT_EQ(table.ownMethods()[i].signature, expected[i].second) << expected[i].first;
    }

    // Reflection records: one per own operation, the creation batches hidden too.
    ASSERT_EQ(table.reflection().size(), 171u);
    for (size_t i = 0; i < expected.size(); ++i) {
        const rt::ReflectionRecord& r = table.reflection()[i];
        EXPECT_EQ(r.name, expected[i].first);
        std::set<std::string> attributes;
        for (const rt::Attribute& a : r.attributes) attributes.insert(a.name + "=" + a.value);
        // The leading underscore tells the three batches from CreateControls itself, which must
        // not be hidden.
        const bool batch = expected[i].first.starts_with("_CreateControls");
        const std::set<std::string> wanted =
            batch ? std::set<std::string>{"__Scope=Public", "Hidden="}
                  : std::set<std::string>{"__Scope=Public"};
        EXPECT_EQ(attributes, wanted) << r.name;
    }

    // The window events the class handles.
    ASSERT_TRUE(table.eventHandler(rt::Window::kLayout));
    EXPECT_EQ(table.eventHandler(rt::Window::kLayout)->name, "Window1.Layout");
    EXPECT_EQ(table.eventHandler(rt::Window::kCreateControls)->name, "Window1.CreateControls");
    EXPECT_EQ(table.eventHandler(rt::Window::kOpen)->name, "Window1.Event_Open");
    // Walks the window's event indexes from 0 to kSetupBindings, so a handler bound to an event
    // outside the three named above fails with its index.
    for (int32_t other = 0; other <= rt::Window::kSetupBindings; ++other) {
        const bool handled = other == rt::Window::kLayout || other == rt::Window::kCreateControls ||
                             other == rt::Window::kOpen;
        EXPECT_EQ(table.eventHandler(other) != nullptr, handled) << other;
    }
}

TEST_F(Window1ClassTest, TheMethodTableCallsTheWindowsOwnOperations) {
    // The table hands the control back as a plain Object; equal addresses show that the entry
    // calls the same accessor as the direct call.
    const rt::MethodEntry& label4 = window->classTable()->method("Window1.Label4");
    const rt::Value result = label4.invoke(*window, {});
    EXPECT_EQ(std::get<rt::Ref<rt::Object>>(result).get(), window->Label4().get());
}

TEST_F(Window1ClassTest, TheGameWindowOpensWithItsDesign) {
    EXPECT_EQ(window->Width(), 1024);
    EXPECT_EQ(window->Height(), 768);
    EXPECT_EQ(window->Title().str(), "Verbalune created by Marrowfen");
    EXPECT_EQ(window->MinWidth(), 64);
    EXPECT_EQ(window->MinHeight(), 64);
    EXPECT_EQ(window->MaxWidth(), 32000);
    EXPECT_EQ(window->MaxHeight(), 32000);
    EXPECT_TRUE(window->CloseButton());
    EXPECT_TRUE(window->MinimizeButton());
    EXPECT_FALSE(window->MaximizeButton());
    EXPECT_TRUE(window->Resizeable());
    EXPECT_FALSE(window->FullScreen());
    EXPECT_TRUE(window->MenuBarVisible());
    EXPECT_TRUE(window->HasBackColor());
    EXPECT_EQ(window->BackColor(), rt::RGB(0, 128, 6));  // the design colour; the game replaces it
    EXPECT_EQ(window->MacProcId(), 0);
    EXPECT_TRUE(window->isOpen());
    EXPECT_TRUE(window->shown());

    // The application's own menu bar, not one of the window's own.
    ASSERT_TRUE(MainMenuBar::implicitInstance_);
    // Compared by address: a second menu bar with the same items would not pass.
    EXPECT_EQ(window->MenuBar().get(), MainMenuBar::implicitInstance_.get());
    EXPECT_EQ(rt::RuntimeAppObject_()->MenuBar().get(), window->MenuBar().get());

    // The whole log is compared, so a second opening or a timer firing during start-up would fail
    // here.
    EXPECT_EQ(recorder.calls(), std::vector<std::string>{"Window1.Event_Open"});
}

TEST_F(Window1ClassTest, TheWindowListIs297BytesOfItsDesign) {
    const rt::String list = Window1DesignList();
    // The byte length is checked apart from the decoded entries, which are compared as text: the
    // colour reads "0,128,6" and flags read "true" or "false".
    EXPECT_EQ(list.size(), 297);
    EntryValues values;
    ASSERT_TRUE(ReadDesignList(list.view(), WindowEntryOrder(), &values));
    EXPECT_EQ(values,
              (EntryValues{{"Placement", "2"},          {"Width", "1024"},
                           {"Height", "768"},           {"MinWidth", "64"},
                           {"MinHeight", "64"},         {"MaxWidth", "32000"},
                           {"MaxHeight", "32000"},      {"Frame", "0"},
                           {"Composite", "false"},      {"HasBackColor", "true"},
                           {"BackColor", "0,128,6"},    {"Title", "Verbalune created by Marrowfen"},
                           {"Visible", "true"},         {"FullScreen", "false"},
                           {"MenuBarVisible", "true"},  {"CloseButton", "true"},
                           {"Resizeable", "true"},      {"LiveResize", "true"},
                           {"MaximizeButton", "false"}, {"MinimizeButton", "true"},
                           {"MacProcID", "0"}}));
}

TEST_F(Window1ClassTest, TheImplicitInstanceIsTheOpenWindowUntilItCloses) {
    // Asking for the implicit instance while a window is open must return that window. The list of
    // open windows and the call log confirm that nothing new was opened by asking.
    EXPECT_EQ(Window1::Window1_().get(), window.get());
    EXPECT_EQ(rt::OpenWindows_().size(), 1u);
    EXPECT_EQ(recorder.calls().size(), 1u);  // no second opening

    // After closing, the same call makes a fresh window. The fixture still holds the closed one,
    // so its address cannot be reused and the inequality below is meaningful.
    window->Close();
    rt::Ref<Window1> next = Window1::Window1_();
    EXPECT_NE(next.get(), window.get());
    EXPECT_TRUE(next->isOpen());
    EXPECT_EQ(next->MenuBar().get(), window->MenuBar().get());  // still the one menu bar
    EXPECT_EQ(next->controls().size(), 78u);
    // The second Event_Open comes from the new window; closing the first adds nothing to the log.
    EXPECT_EQ(recorder.calls(),
              (std::vector<std::string>{"Window1.Event_Open", "Window1.Event_Open"}));
}

TEST_F(Window1ClassTest, EachControlEventReachesTheHandlerOfItsName) {
    const std::vector<Handler> expected = handlers();
    ASSERT_EQ(expected.size(), 61u);

    size_t bindings = 0;
    // The total is taken over all controls first. Together with the loop below, which finds 61
    // expected bindings, it rules out an additional one somewhere.
    for (const rt::Ref<rt::Control>& c : window->controls()) bindings += c->eventHandlerCount();
    EXPECT_EQ(bindings, 61u);

    for (const Handler& h : expected) {
        SCOPED_TRACE(h.name());
        rt::Ref<rt::Control> control = window->ControlByName_(h.control);
        ASSERT_TRUE(control);
        const rt::Delegate* delegate = control->eventHandler(h.eventIndex);
        ASSERT_TRUE(delegate);
        EXPECT_EQ(delegate->signature(), h.signature);
        // The delegate must point at this window, because a handler bound to another instance
        // could still carry the right signature.
        EXPECT_EQ(delegate->target().get(), window.get());

        // Cleared for each event, so the comparison below also fails when one event reaches two
        // handlers or none.
        recorder.clear();
        // The control itself is not among the arguments. The signature "( Canvas, Int32, Int32 )"
        // has three parameters, yet just the two coordinates are passed here, and KeyDown likewise
        // gets only its key.
        if (h.event == "DoubleClick")
            control->raiseEvent(h.eventIndex, {rt::Value(int32_t{3}), rt::Value(int32_t{4})});
        else if (h.event == "KeyDown")
            control->raiseEvent(h.eventIndex, {rt::Value(rt::String("a"))});
        else
            control->raiseEvent(h.eventIndex);
        EXPECT_EQ(recorder.calls(), std::vector<std::string>{"Window1." + h.name()});
    }

    // Labels and the ace cards handle nothing.
    for (const rt::Ref<rt::Control>& c : window->controls()) {
        const std::string kind = kindOf(c->Name().str());
        // Canvas1 is left out because it has two handlers; the remaining canvases are expected to
        // have none.
        if (kind == "Label" || (kind == "Canvas" && c->Name() != "Canvas1")) {
            EXPECT_EQ(c->eventHandlerCount(), 0u) << c->Name().str();
        }
    }
}

TEST_F(Window1ClassTest, AccessorsFindTheRegisteredControlsAndMenuItems) {
    // The same object on every call, the one the window registered.
    EXPECT_EQ(window->Label4().get(), window->Label4().get());
    EXPECT_EQ(window->Label4().get(), window->ControlByName_("Label4").get());
    // Set through one accessor call and read through another, which works only if both return the
    // same object.
    window->TextField17()->setVisible(true);
    EXPECT_TRUE(window->TextField17()->Visible());
    EXPECT_EQ(window->BevelButton3()->Caption().str(), "First Hint");
    EXPECT_EQ(window->Canvas6()->Name().str(), "Canvas6");

    // A timer comes back as a Timer, although its own class is the generated one.
    rt::Ref<rt::Timer> timer3 = window->Timer3();
    ASSERT_TRUE(timer3);
    EXPECT_EQ(timer3->classTable()->name(), "Window1.Timer3");
    // Starts the timer for a single action. The log is cleared afterwards, as it still holds the
    // opening call.
    timer3->setMode(rt::Timer::kModeSingle);
    recorder.clear();
    // Brackets the period: nothing at 149 ms, and one more millisecond brings the action at
    // exactly 150.
    harness.advance(149);
    EXPECT_TRUE(recorder.calls().empty());
    harness.advance(1);
    EXPECT_EQ(recorder.calls(), std::vector<std::string>{"Window1.Timer3_Action"});

    // Pairs a name with a pointer to the accessor, so one loop checks that each accessor returns
    // the item of its own name. FileQuit is tested separately, since its return type does not fit
    // this array.
    const std::pair<const char*, rt::Ref<rt::MenuItem> (Window1::*)()> items[] = {
        {"EditMenu", &Window1::EditMenu},
        {"EditSelectAll", &Window1::EditSelectAll},
        {"EditSeparator2", &Window1::EditSeparator2},
        {"EditClear", &Window1::EditClear},
        {"EditPaste", &Window1::EditPaste},
        {"EditCopy", &Window1::EditCopy},
        {"EditCut", &Window1::EditCut},
        {"EditSeparator1", &Window1::EditSeparator1},
        {"EditUndo", &Window1::EditUndo},
        {"FileMenu", &Window1::FileMenu}};
    for (const auto& [name, accessor] : items) {
        rt::Ref<rt::MenuItem> item = (window.get()->*accessor)();
        ASSERT_TRUE(item) << name;
        EXPECT_EQ(item->Name().str(), name);
        // Separators are ordinary MenuItem objects too, so the same class name is expected for
        // them.
        EXPECT_EQ(item->classTable()->name(), "MenuItem");
    }
    rt::Ref<rt::QuitMenuItem> quit = window->FileQuit();
    ASSERT_TRUE(quit);
    // The text keeps its ampersand, the mark for the shortcut letter; it is not stripped on
    // reading.
    EXPECT_EQ(quit->Text().str(), "&Quit");

    // A window without a menu bar has no items to give.
    window->setMenuBar(nullptr);
    // Comes last because the menu bar is gone from here on. The accessor must throw instead of
    // returning an empty reference.
    EXPECT_THROW(window->EditCopy(), rt::NilObjectException);
}

}  // namespace
