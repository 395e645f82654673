/*
 * Checks which events controls raise, when they raise them and with what values, both for changes
 * made by code and for actions that a harness performs as the person would. Handlers bound to the
 * test window write a line to a shared log, such as "Action Push1", and the tests compare that log
 * with what they expect. A hook on the window runs inside the handlers and lets a test look at the
 * state, throw or open a message box at that moment. The harness also records exceptions, messages
 * and sounds, with virtual time where it matters.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "runtime/core/Exceptions.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Runtime.h"
#include "tests/runtime/UiFixture.h"

namespace {

using ::testing::ElementsAre;

// A window with a text field, a second field, a push button, a bevel button and a canvas, each
// bound to the window's handlers as a layout binds them.
class ControlEventTest : public UiTest {
  protected:
    void SetUp() override {
        window = make();
        // The callback has to be in place before build() below, which makes the window create its
        // controls.
        window->createControls = [this](TestWindow& w) {
            field1 = w.add<rt::TextField>("Field1");
            field2 = w.add<rt::TextField>("Field2");
            button = w.add<rt::PushButton>("Push1");
            bevel = w.add<rt::BevelButton>("Bevel1");
            canvas = w.add<rt::Canvas>("Canvas1");
            label = w.add<rt::Label>("Label1");
            // Both fields share the same two methods; the control's name in the log line tells
            // them apart.
            for (auto* f : {field1.get(), field2.get()}) {
                w.bind(*f, rt::TextField::kTextChange, "TestWindow.TextChange", "( TextField )");
                w.bind(*f, rt::TextField::kGotFocus, "TestWindow.GotFocus", "( TextField )");
            }
            w.bind(*button, rt::PushButton::kAction, "TestWindow.PushAction", "( PushButton )");
            w.bind(*bevel, rt::BevelButton::kAction, "TestWindow.BevelAction", "( BevelButton )");
            w.bind(*canvas, rt::Canvas::kDoubleClick, "TestWindow.DoubleClick",
                   "( Canvas, Int32, Int32 )");
            w.bind(*canvas, rt::Canvas::kKeyDown, "TestWindow.KeyDown",
                   "( Canvas, String ) as Boolean");
        };
        build(window);
        // Whatever was logged while the window was being built is dropped, so each test starts
        // from an empty log.
        log().clear();
    }

    rt::Ref<TestWindow> window;
    rt::Ref<rt::TextField> field1, field2;
    rt::Ref<rt::PushButton> button;
    rt::Ref<rt::BevelButton> bevel;
    rt::Ref<rt::Canvas> canvas;
    rt::Ref<rt::Label> label;
};

TEST_F(ControlEventTest, EventsReachTheBoundMethodWithTheirValues) {
    EXPECT_TRUE(harness.press(*button));
    EXPECT_TRUE(harness.press(*bevel));
    // The negative coordinate must arrive unchanged, without being clipped to the canvas.
    EXPECT_TRUE(harness.doubleClick(*canvas, 12, -3));
    EXPECT_EQ(harness.keyDown(*canvas, "q"), true);
    // The handler's Boolean answer has to come back through keyDown, so both values are tried.
    window->keyAnswer = false;
    EXPECT_EQ(harness.keyDown(*canvas, "w"), false);
    EXPECT_THAT(log(), ElementsAre("Action Push1", "Action Bevel1", "DoubleClick Canvas1 12,-3",
                                   "KeyDown Canvas1 q", "KeyDown Canvas1 w"));
    // An event without a binding answers False and runs nothing.
    auto other = window->add<rt::Canvas>("Canvas2");
    EXPECT_EQ(harness.keyDown(*other, "q"), false);
    EXPECT_EQ(log().size(), 5u);
}

TEST_F(ControlEventTest, TextFromCodeRaisesTextChangeInsideTheSetterEveryTime) {
    std::vector<std::string> seenInside;
    // Reads the last log line from within the event, so the handler must have written it before
    // the hook runs.
    window->onControlEvent = [&](rt::Control&) { seenInside.push_back(log().back()); };
    field1->setText("a");
    EXPECT_THAT(log(),
                ElementsAre("TextChange Field1=a"));  // already there when the setter returns
    // Setting the same text again still raises the event, and so does setting an empty text: three
    // calls give three lines.
    field1->setText("a");
    field1->setText("");
    EXPECT_THAT(log(),
                ElementsAre("TextChange Field1=a", "TextChange Field1=a", "TextChange Field1="));
    EXPECT_EQ(seenInside.size(), 3u);
}

TEST_F(ControlEventTest, TypingIsOneEditPerCharacter) {
    // Two typed characters give two events, whereas the paste of three characters and the
    // replacement of the whole text give one each.
    EXPECT_TRUE(harness.type(*field1, "ab"));
    EXPECT_TRUE(harness.deleteBackward(*field1));
    EXPECT_TRUE(harness.paste(*field1, "xyz"));
    EXPECT_TRUE(harness.setText(*field1, "\u00e9"));
    EXPECT_THAT(log(),
                ElementsAre("TextChange Field1=a", "TextChange Field1=ab", "TextChange Field1=a",
                            "TextChange Field1=axyz", "TextChange Field1=\u00e9"));
    log().clear();
    EXPECT_TRUE(harness.deleteBackward(*field1));  // one character, two bytes
    EXPECT_EQ(field1->Text(), "");
    // A refused deletion returns false and raises no event, so the log still holds just the line
    // from the deletion before it.
    EXPECT_FALSE(harness.deleteBackward(*field1));  // nothing left to delete
    EXPECT_EQ(log().size(), 1u);
}

TEST_F(ControlEventTest, APersonCannotEditWhatTheyCannotReach) {
    field2->setLimitText(2);
    // The first two characters are accepted and the third is refused, so the result is false
    // although the text did change to "ab".
    EXPECT_FALSE(harness.type(*field2, "abc"));
    EXPECT_EQ(field2->Text(), "ab");
    EXPECT_TRUE(harness.paste(*field2, ""));  // a paste that the limit cuts to nothing new
    EXPECT_EQ(field2->Text(), "ab");
    log().clear();

    struct Case {
        const char* what;
        std::function<void()> make;
        std::function<void()> undo;
    };
    field1->setReadOnly(true);
    EXPECT_FALSE(harness.type(*field1, "a"));  // a read-only field can still be clicked into
    field1->setReadOnly(false);
    const std::vector<Case> cases = {
        {"hidden", [&] { field1->setVisible(false); }, [&] { field1->setVisible(true); }},
        {"disabled", [&] { field1->setEnabled(false); }, [&] { field1->setEnabled(true); }},
        {"window hidden", [&] { window->Hide(); }, [&] { window->Show(); }},
    };
    // Each case blocks the field in one way, tries typing and clicking, and then lifts the block.
    // The log is checked after the undo, so restoring the state must not raise an event either.
    for (const Case& c : cases) {
        c.make();
        EXPECT_FALSE(harness.type(*field1, "a")) << c.what;
        EXPECT_FALSE(harness.click(*field1)) << c.what;
        c.undo();
        EXPECT_TRUE(log().empty()) << c.what;
    }
    button->setVisible(false);
    EXPECT_FALSE(harness.press(*button));
    window->Close();
    log().clear();
    EXPECT_FALSE(harness.type(*field1, "a"));
    EXPECT_FALSE(harness.press(*bevel));
    // An empty optional means that the key was never delivered. That differs from false, which is
    // also the answer of a canvas that has no handler.
    EXPECT_FALSE(harness.keyDown(*canvas, "a").has_value());
    EXPECT_TRUE(log().empty());
}

// Follows the focus step by step and compares the log at the end: just two real moves to a text
// field took place, so there are just two GotFocus lines.
TEST_F(ControlEventTest, SetFocusRaisesGotFocusAtOnceWhenTheFocusMoves) {
    field1->SetFocus();
    EXPECT_THAT(log(), ElementsAre("GotFocus Field1"));
    field1->SetFocus();  // no move, no event
    EXPECT_TRUE(harness.click(*field2));
    field2->setVisible(false);  // a hidden control keeps the focus
    EXPECT_TRUE(field2->Focused());
    EXPECT_TRUE(harness.typeIntoFocus("z") == false);  // the focused field is hidden
    label->SetFocus();  // a label holds no focus, but takes it from the field
    EXPECT_FALSE(field2->Focused());
    EXPECT_FALSE(label->Focused());
    // Giving the focus to a label leaves the window with no focused control at all, rather than
    // with the field that had it before.
    EXPECT_EQ(window->Focus().get(), nullptr);
    EXPECT_THAT(log(), ElementsAre("GotFocus Field1", "GotFocus Field2"));
}

// Both fields are called "Field1" but live in different windows. Each window remembers its own
// focus, so both report being focused at once, and typing goes to the one in front.
TEST_F(ControlEventTest, FocusBelongsToEachWindow) {
    auto second = build(make(OtherWindow::Class()));
    auto other = second->add<rt::TextField>("Field1");
    second->bind(*other, rt::TextField::kGotFocus, "TestWindow.GotFocus", "( TextField )");
    field1->SetFocus();
    other->SetFocus();
    EXPECT_TRUE(field1->Focused());
    EXPECT_TRUE(other->Focused());
    EXPECT_EQ(window->Focus().get(), field1.get());
    EXPECT_TRUE(harness.typeIntoFocus("k"));  // the second window is in front
    EXPECT_EQ(other->Text(), "k");
    EXPECT_EQ(field1->Text(), "");
}

TEST_F(ControlEventTest, AnEscapingExceptionIsReportedOnceAndTheLoopGoesOn) {
    struct Case {
        const char* what;
        std::function<void()> raise;
        const char* className;
    };
    const std::vector<Case> cases = {
        {"nil object", [] { rt::RaiseNilObjectException(); }, "NilObjectException"},
        {"out of bounds", [] { rt::RaiseOutOfBoundsException("index 301"); },
         "OutOfBoundsException"},
        {"not a runtime exception", [] { throw std::logic_error("plain"); }, "plain"},
    };
    for (const Case& c : cases) {
        // The records are cleared for each case, so the count of one below belongs to this
        // exception alone.
        harness.clearLogs();
        window->onControlEvent = [&](rt::Control&) { c.raise(); };
        // The press still counts as delivered: the exception is caught on the way out of the
        // handler and does not reach the test.
        EXPECT_TRUE(harness.press(*button)) << c.what;
        ASSERT_EQ(harness.unhandled().size(), 1u) << c.what;
        EXPECT_NE(harness.unhandled()[0].find(c.className), std::string::npos)
            << harness.unhandled()[0];
    }
    // With the throwing hook removed, another control must work as before, which shows that the
    // earlier exceptions left nothing blocked.
    window->onControlEvent = nullptr;
    log().clear();
    EXPECT_TRUE(harness.press(*bevel));
    EXPECT_THAT(log(), ElementsAre("Action Bevel1"));
}

TEST_F(ControlEventTest, ReturnPressesTheDefaultButton) {
    // No button is the default yet, so Return has nothing to press and the harness says so.
    EXPECT_FALSE(harness.pressReturn(*window));
    button->setDefault(true);
    EXPECT_TRUE(harness.pressReturn(*window));
    EXPECT_THAT(log(), ElementsAre("Action Push1"));
}

TEST_F(ControlEventTest, MessageBoxesAreLoggedWithTheirTimeAndHoldTheProgram) {
    harness.advance(1500);
    window->onControlEvent = [](rt::Control&) { rt::MsgBox("Could not connect to DB4"); };
    // The presenter calls this hook while the box is up, that is, in the middle of the button's
    // handler. The press on the bevel button is refused, so the handler does not open a second
    // box.
    harness.presenter().setMessageBoxHook([&](const rt::String&) {
        // While the box is open nobody can act on the window.
        EXPECT_FALSE(harness.press(*bevel));
    });
    EXPECT_TRUE(harness.press(*button));
    ASSERT_EQ(harness.messages().size(), 1u);
    EXPECT_EQ(harness.messages()[0].text, "Could not connect to DB4");
    EXPECT_EQ(harness.messages()[0].timeMs, 1500);
}

class HarnessLogTest : public UiTest {};

TEST_F(HarnessLogTest, SoundsAreLoggedWithTheVirtualTime) {
    // A short silent WAV: "RIFF", sizes, a PCM mono 8 kHz 16-bit format chunk, 200 samples.
    std::string wav = "RIFF";
    // Writes the lowest bytes of a number first, as WAV files need: 8000 is 0x1F40 and comes out
    // as 40 1F 00 00.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data header and 400 of samples.
    put(36 + 400, 4);
    wav += "WAVEfmt ";
    // The byte rate and block size must agree with the format: one channel of 16 bits makes 2
    // bytes a sample, and 8000 samples a second make 16000 bytes.
    put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(16000, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(400, 4);
    wav += std::string(400, '\0');
    // The process id keeps test programs that run at the same time from using each other's file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("Click-" + std::to_string(::getpid()) + ".wav");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the sound is opened.
    std::ofstream(file, std::ios::binary) << wav;
    rt::Ref<rt::Sound> click = rt::Sound::Open(file);
    // The file is gone before anything is played, so playing cannot depend on finding it again.
    std::filesystem::remove(file);
    ASSERT_TRUE(click);

    harness.advance(250);
    click->Play();
    harness.advance(100);
    click->Stop();
    const std::string name = click->name().str();
    // The stop comes 100 ms after the start at 250, hence 350. The name is taken from the sound
    // itself because it varies with the process id.
    EXPECT_THAT(harness.sounds(),
                ElementsAre(rt::testing::SoundRecord{250, name, rt::SoundEvent::Played},
                            rt::testing::SoundRecord{350, name, rt::SoundEvent::Stopped}));
    EXPECT_THAT(harness.played(), ElementsAre(name));
}

}  // namespace
