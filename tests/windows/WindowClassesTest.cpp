/*
 * Pins what the sign-in window and the score board declare about themselves: their encoded design
 * lists, their class tables with methods and signatures, the reflection records and the events
 * bound to their controls. Most cases read the static functions of Window2 and Window3 without
 * opening a window; the last one opens both and inspects live controls. The class tables are
 * shared by the whole process and compared by address, so the cases depend on registration leaving
 * one lasting table per class. A method added, renamed or moved in either window needs the
 * matching change here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state/Module1.h"
#include "runtime/core/ClassTable.h"
#include "runtime/ui/Timer.h"
#include "runtime/ui/Window.h"
#include "tests/windows/WindowsFixture.h"
#include "windows/Window2.h"
#include "windows/Window3.h"

namespace {

using WindowClassesTest = WindowsTest;

// The part of a method entry that these tests pin. The defaulted comparison lets whole lists be
// compared in one expectation.
struct OwnMethod {
    std::string name;
    std::string signature;
    friend bool operator==(const OwnMethod&, const OwnMethod&) = default;
};

// Keeps the table's order, so the class table tests fail on two swapped entries as well as on a
// missing or renamed one.
std::vector<OwnMethod> OwnMethods(const rt::ClassTable& table) {
    std::vector<OwnMethod> result;
    for (const rt::MethodEntry& m : table.ownMethods()) result.push_back({m.name, m.signature});
    return result;
}

// The byte counts pin every entry's name and value width; a missing, doubled or mistyped entry
// changes them.
TEST_F(WindowClassesTest, DesignListsHaveTheirLengths) {
    EXPECT_EQ(Window2::WindowList_().size(), 297);
    EXPECT_EQ(Window3::WindowList_().size(), 297);
    const struct {
        // A plain function pointer, so the static ControlList_ of both windows can share one table
        // of cases.
        rt::String (*list)(std::string_view);
        const char* control;
        int32_t bytes;
    } cases[] = {
        {&Window2::ControlList_, "Canvas1", 280},
        {&Window2::ControlList_, "Label1", 363},
        {&Window2::ControlList_, "TextField1", 454},
        {&Window2::ControlList_, "PushButton1", 305},
        {&Window2::ControlList_, "Timer1", 20},
        {&Window2::ControlList_, "Timer2", 20},
        {&Window3::ControlList_, "Canvas1", 280},
        {&Window3::ControlList_, "Label1", 372},
        {&Window3::ControlList_, "BevelButton1", 483},
        {&Window3::ControlList_, "BevelButton2", 483},
        {&Window3::ControlList_, "Timer1", 20},
        {&Window3::ControlList_, "DataList", 650},
        {&Window3::ControlList_, "Label2", 361},
        {&Window3::ControlList_, "Label3", 361},
        {&Window3::ControlList_, "BevelButton4", 477},
    };
    // The control's name is printed on a mismatch, but not its window: Canvas1, Label1 and Timer1
    // occur for both, so the reported sizes have to tell them apart.
    for (const auto& c : cases) EXPECT_EQ(c.list(c.control).size(), c.bytes) << c.control;
}

TEST_F(WindowClassesTest, ListBytesAreBigEndianWithByteCounts) {
    const rt::String canvas = Window3::ControlList_("Canvas1");
    // The first two entries take 26 bytes. "Name " is 5, its length 4 and "Canvas1" 7, which makes
    // 16; "Index " is 6 and its number 4, which makes 10.
    const std::string head = canvas.str().substr(0, 26);
    // The explicit length is needed because the literal holds zero bytes, at the first of which
    // the string would otherwise end. "Canvas1" stands in a literal of its own because C is a hex
    // digit and would be read as part of the escape \x07.
    EXPECT_EQ(head, std::string("Name \0\0\0\x07"
                                "Canvas1"
                                "Index \x80\0\0\0",
                                26));
    // The headings' line counts 21 bytes and holds tabs.
    const std::string list = Window3::ControlList_("DataList").str();
    // 38 bytes are looked for: 13 for "InitialValue ", 4 for the length and 21 (hex 15) for the
    // headings. The blank after Rank is part of the text and counts towards the 21.
    EXPECT_NE(list.find(std::string("InitialValue \0\0\0\x15Rank \tName\tScore\tDate", 38)),
              std::string::npos);
}

TEST_F(WindowClassesTest, SignInClassTable) {
    const rt::ClassTable& table = Window2::Lookup_();
    EXPECT_EQ(table.name(), "Window2.Window2");
    EXPECT_EQ(table.parent(), &rt::Window::Class());
    // The order is part of the expectation: layout and control creation, then the control
    // accessors, then the control event handlers, then the window's own event.
    EXPECT_EQ(OwnMethods(table), (std::vector<OwnMethod>{
                                     {"Window2.Layout", "%%"},
                                     {"Window2.CreateControls", "%%"},
                                     {"Window2._CreateControls0", "%%"},
                                     {"Window2.Canvas1", "%o<Canvas>%"},
                                     {"Window2.Label1", "%o<Label>%"},
                                     {"Window2.TextField1", "%o<TextField>%"},
                                     {"Window2.PushButton1", "%o<PushButton>%"},
                                     {"Window2.Timer1", "%o<Timer>%"},
                                     {"Window2.Timer2", "%o<Timer>%"},
                                     {"Window2.Canvas1_DoubleClick", "%%o<Canvas>i4i4"},
                                     {"Window2.TextField1_TextChange", "%%o<TextField>"},
                                     {"Window2.PushButton1_Action", "%%o<PushButton>"},
                                     {"Window2.Timer1_Action", "%%o<Timer>"},
                                     {"Window2.Timer2_Action", "%%o<Timer>"},
                                     {"Window2.Event_Open", "%%"},
                                 }));
    EXPECT_EQ(table.eventHandler(rt::Window::kLayout)->name, "Window2.Layout");
    EXPECT_EQ(table.eventHandler(rt::Window::kCreateControls)->name, "Window2.CreateControls");
    EXPECT_EQ(table.eventHandler(rt::Window::kOpen)->name, "Window2.Event_Open");
    // The sign-in window has no handler for closing, so the lookup gives null. The score board
    // does have one, which its own test checks by name.
    EXPECT_EQ(table.eventHandler(rt::Window::kClose), nullptr);
}

TEST_F(WindowClassesTest, ScoreBoardClassTable) {
    const rt::ClassTable& table = Window3::Lookup_();
    EXPECT_EQ(table.name(), "Window3.Window3");
    EXPECT_EQ(table.parent(), &rt::Window::Class());
    // AddScoresRow and InsertScore are ordinary methods that stand in the same list after the
    // window's events; their signature is the same "%%" as that of Event_Open and Event_Close.
    EXPECT_EQ(OwnMethods(table), (std::vector<OwnMethod>{
                                     {"Window3.Layout", "%%"},
                                     {"Window3.CreateControls", "%%"},
                                     {"Window3._CreateControls0", "%%"},
                                     {"Window3.Canvas1", "%o<Canvas>%"},
                                     {"Window3.Label1", "%o<Label>%"},
                                     {"Window3.BevelButton1", "%o<BevelButton>%"},
                                     {"Window3.BevelButton2", "%o<BevelButton>%"},
                                     {"Window3.Timer1", "%o<Timer>%"},
                                     {"Window3.DataList", "%o<Listbox>%"},
                                     {"Window3.Label2", "%o<Label>%"},
                                     {"Window3.Label3", "%o<Label>%"},
                                     {"Window3.BevelButton4", "%o<BevelButton>%"},
                                     {"Window3.Canvas1_DoubleClick", "%%o<Canvas>i4i4"},
                                     {"Window3.BevelButton1_Action", "%%o<BevelButton>"},
                                     {"Window3.BevelButton2_Action", "%%o<BevelButton>"},
                                     {"Window3.Timer1_Action", "%%o<Timer>"},
                                     {"Window3.BevelButton4_Action", "%%o<BevelButton>"},
                                     {"Window3.Event_Open", "%%"},
                                     {"Window3.Event_Close", "%%"},
                                     {"Window3.AddScoresRow", "%%"},
                                     {"Window3.InsertScore", "%%"},
                                 }));
    EXPECT_EQ(table.eventHandler(rt::Window::kLayout)->name, "Window3.Layout");
    EXPECT_EQ(table.eventHandler(rt::Window::kCreateControls)->name, "Window3.CreateControls");
    EXPECT_EQ(table.eventHandler(rt::Window::kOpen)->name, "Window3.Event_Open");
    EXPECT_EQ(table.eventHandler(rt::Window::kClose)->name, "Window3.Event_Close");
}

TEST_F(WindowClassesTest, RecordsMarkOnlyTheControlCreationHidden) {
    for (const rt::ClassTable* table : {&Window2::Lookup_(), &Window3::Lookup_()}) {
        SCOPED_TRACE(table->name());
        // One reflection record is expected for each method of the class. The sizes are asserted
        // first so that the loop below is known to cover the whole list.
        ASSERT_EQ(table->reflection().size(), table->ownMethods().size());
        for (const rt::ReflectionRecord& r : table->reflection()) {
            // The leading dot and the trailing 0 keep the public CreateControls method from
            // matching; just the helper that it is paired with may carry a second attribute.
            const bool hidden = r.name.ends_with("._CreateControls0");
            EXPECT_EQ(r.attributes.size(), hidden ? 2u : 1u) << r.name;
            // The scope comes first even on the hidden method, so the extra attribute has to
            // follow it.
            EXPECT_EQ(r.attributes.front().name, "__Scope");
            EXPECT_EQ(r.attributes.front().value, "Public");
        }
        ASSERT_EQ(table->attributes().size(), 1u);
        EXPECT_EQ(table->attributes().front().value, "Public");
    }
}

TEST_F(WindowClassesTest, RegistrationRunsOnce) {
    // Taken before the calls below, so the five classes must have been registered by this point; a
    // class that entered itself again, or for the first time, would raise the count.
    const size_t before = rt::RuntimeRegisteredClasses().size();
    const rt::ClassTable* signIn = &Window2::Lookup_();
    Window2::ctblinit_();
    Window3::ctblinit_();
    Window2_Timer1::ctblinit_();
    Window2_Timer2::ctblinit_();
    Window3_Timer1::ctblinit_();
    EXPECT_EQ(rt::RuntimeRegisteredClasses().size(), before);
    // Same address, not merely equal content: parent() and the other table checks compare
    // pointers, which a rebuilt table would break.
    EXPECT_EQ(&Window2::Lookup_(), signIn);
    // The 15 entries listed in SignInClassTable. Had the repeated ctblinit_ appended its methods
    // again, there would be more.
    EXPECT_EQ(Window2::Lookup_().ownMethods().size(), 15u);
    for (const rt::ClassTable* t :
         {&Window2_Timer1::Lookup_(), &Window2_Timer2::Lookup_(), &Window3_Timer1::Lookup_()})
        EXPECT_TRUE(t->isA(rt::Timer::Class())) << t->name();
    // The registered name has a dot where the C++ type has an underscore; DesignValues in the
    // sign-in tests reads such names from the live timers.
    EXPECT_EQ(Window3_Timer1::Lookup_().name(), "Window3.Timer1");
}

// Which control events are bound: the name field's text change, the buttons and the timers;
// nothing on the banners, labels or the list.
TEST_F(WindowClassesTest, ControlEventBindings) {
    // Opening the board works on the Scores table, so the table has to exist first.
    scores.create();
    rt::Ref<Window2> signIn = OpenSignIn();
    rt::Ref<Window3> board = OpenBoard("Ann", 0);
    const struct {
        // Not owning: signIn and board above hold the windows for as long as the cases are used.
        rt::Window* window;
        const char* control;
        std::vector<int32_t> events;
    } cases[] = {
        {signIn.get(), "Canvas1", {}},
        {signIn.get(), "Label1", {}},
        {signIn.get(), "TextField1", {rt::TextEdit::kTextChange}},
        {signIn.get(), "PushButton1", {rt::PushButton::kAction}},
        {signIn.get(), "Timer1", {rt::Timer::kAction}},
        {signIn.get(), "Timer2", {rt::Timer::kAction}},
        {board.get(), "Canvas1", {}},
        {board.get(), "Label1", {}},
        {board.get(), "BevelButton1", {rt::BevelButton::kAction}},
        {board.get(), "BevelButton2", {rt::BevelButton::kAction}},
        {board.get(), "Timer1", {rt::Timer::kAction}},
        {board.get(), "DataList", {}},
        {board.get(), "Label2", {}},
        {board.get(), "Label3", {}},
        {board.get(), "BevelButton4", {rt::BevelButton::kAction}},
    };
    // Canvas1_DoubleClick is a method in both class tables, yet Canvas1 is expected with no bound
    // event: being listed in a table does not bind a handler to a control.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        rt::Ref<rt::Control> control = c.window->ControlByName_(c.control);
        ASSERT_TRUE(control);
        // The count together with the presence checks makes the set exact. For an empty list the
        // count of 0 is the whole check.
        EXPECT_EQ(control->eventHandlerCount(), c.events.size());
        for (int32_t e : c.events) EXPECT_TRUE(control->hasEventHandler(e)) << e;
    }
    // The event constant belongs to rt::TextEdit, but the handler's parameter is the concrete
    // TextField.
    EXPECT_EQ(signIn->TextField1()->eventHandler(rt::TextEdit::kTextChange)->signature(),
              "( TextField )");
    EXPECT_EQ(board->BevelButton1()->eventHandler(rt::BevelButton::kAction)->signature(),
              "( BevelButton )");
}

}  // namespace
