// What a person does reaches the model once; what the program does never comes back as input.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "QtPresenterFixture.h"
#include "runtime/ui/PushButton.h"
#include "runtime/ui/TextField.h"

namespace rt::present {
namespace {

struct SignIn {
    Ref<TextField> name;
    Ref<TextField> other;
    Ref<PushButton> ok;
    int textChanges = 0;
    int nameFocus = 0;
    int otherFocus = 0;
    int presses = 0;
};

class QtInputTest : public QtPresenterTest {
  protected:
    // The sign-in window's controls where it has them, and a second field to move the focus to.
    Ref<Window> openSignIn(SignIn& s) {
        return open([&](Window& w) {
            s.name = add<TextField>(w, "TextField1", 30, 210, 235, 25);
            s.name->setTabIndex(0);
            s.ok = add<PushButton>(w, "PushButton1", 277, 210, 80, 20);
            s.ok->setCaption("OK");
            s.ok->setDefault(true);
            s.ok->setTabIndex(5);
            s.other = add<TextField>(w, "TextField2", 30, 250, 235, 25);
            s.other->setTabIndex(1);
            s.name->addEventHandler(TextEdit::kTextChange,
                                    Handler([&] { ++s.textChanges; }, "( TextField )"));
            s.name->addEventHandler(TextEdit::kGotFocus,
                                    Handler([&] { ++s.nameFocus; }, "( TextField )"));
            s.other->addEventHandler(TextEdit::kGotFocus,
                                     Handler([&] { ++s.otherFocus; }, "( TextField )"));
            s.ok->addEventHandler(PushButton::kAction,
                                  Handler([&] { ++s.presses; }, "( PushButton )"));
        });
    }
};

TEST_F(QtInputTest, TextSetByCodeRaisesOneTextChangeAndEachKeystrokeOne) {
    SignIn s;
    Ref<Window> window = openSignIn(s);
    auto& field = widget<QLineEdit>(*s.name);

    s.name->setText("Ann");
    EXPECT_EQ(s.textChanges, 1);
    EXPECT_EQ(field.text(), "Ann");
    s.name->setText("Ann");  // the same text again is another assignment
    EXPECT_EQ(s.textChanges, 2);

    activate(*window);
    s.name->SetFocus();
    QTest::keyClicks(&field, "ie");
    EXPECT_EQ(s.textChanges, 4);
    EXPECT_EQ(s.name->Text(), "Annie");

    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(s.textChanges, 5);
    EXPECT_EQ(s.name->Text(), "Anni");
}

TEST_F(QtInputTest, AnEditTheModelRefusesIsUndone) {
    SignIn s;
    Ref<Window> window = openSignIn(s);
    auto& field = widget<QLineEdit>(*s.name);
    s.name->setText("ab");
    s.name->setLimitText(2);
    activate(*window);
    s.name->SetFocus();
    const int before = s.textChanges;

    QTest::keyClicks(&field, "c");
    EXPECT_EQ(field.text(), "ab");
    EXPECT_EQ(s.name->Text(), "ab");
    EXPECT_EQ(s.textChanges, before);

    // A handler that rewrites the text wins over what was typed.
    s.name->setLimitText(0);
    s.name->addEventHandler(TextEdit::kTextChange, Handler(
                                                       [&] {
                                                           if (s.name->Text() != "")
                                                               s.name->setText("");
                                                       },
                                                       "( TextField )"));
    QTest::keyClicks(&field, "x");
    EXPECT_EQ(field.text(), "");
}

TEST_F(QtInputTest, OnlyTheProgramAndThePersonMoveTheFocus) {
    SignIn s;
    Ref<Window> window = openSignIn(s);
    activate(*window);

    s.name->SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(s.nameFocus, 1);
    EXPECT_EQ(s.otherFocus, 0);
    EXPECT_TRUE(widget<QLineEdit>(*s.name).hasFocus());

    // Qt would hand the focus to the next widget; the model keeps it where it was.
    s.name->setVisible(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.otherFocus, 0);
    EXPECT_EQ(window->Focus().get(), s.name.get());
    EXPECT_FALSE(widget<QLineEdit>(*s.other).hasFocus());

    // A click is the person's move.
    QTest::mouseClick(&widget<QLineEdit>(*s.other), Qt::LeftButton);
    EXPECT_EQ(s.otherFocus, 1);
    EXPECT_EQ(window->Focus().get(), s.other.get());
    EXPECT_EQ(s.nameFocus, 1);
}

TEST_F(QtInputTest, TabFollowsTheTabIndexAndSkipsHiddenControls) {
    SignIn s;
    Ref<Window> window = openSignIn(s);
    activate(*window);
    s.name->SetFocus();

    // TextField2 (TabIndex 1) comes before the button (5), although it was made after it.
    QTest::keyClick(&widget<QLineEdit>(*s.name), Qt::Key_Tab);
    EXPECT_EQ(window->Focus().get(), s.other.get());
    EXPECT_EQ(s.otherFocus, 1);
    EXPECT_TRUE(widget<QLineEdit>(*s.other).hasFocus());

    QTest::keyClick(&widget<QLineEdit>(*s.other), Qt::Key_Tab);
    EXPECT_EQ(window->Focus().get(), s.ok.get());
    QTest::keyClick(&widget<QPushButton>(*s.ok), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(window->Focus().get(), s.other.get());

    s.name->setVisible(false);
    QTest::keyClick(&widget<QLineEdit>(*s.other), Qt::Key_Tab);
    QTest::keyClick(&widget<QPushButton>(*s.ok), Qt::Key_Tab);
    EXPECT_EQ(window->Focus().get(), s.other.get());  // wrapped round without the hidden field
    EXPECT_EQ(s.nameFocus, 1);                        // only the program's SetFocus
}

TEST_F(QtInputTest, ReturnInTheNameFieldPressesTheDefaultButton) {
    SignIn s;
    Ref<Window> window = openSignIn(s);
    activate(*window);
    s.name->SetFocus();
    auto& field = widget<QLineEdit>(*s.name);
    QTest::keyClicks(&field, "Bo");

    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(s.presses, 1);
    EXPECT_EQ(s.name->Text(), "Bo");
    QTest::keyClick(&field, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(s.presses, 2);

    // A focused default button is pressed once, by the window's rule, not a second time by Qt.
    s.ok->SetFocus();
    QTest::keyClick(&widget<QPushButton>(*s.ok), Qt::Key_Return);
    EXPECT_EQ(s.presses, 3);

    // A hidden default button cannot be pressed.
    s.name->SetFocus();
    s.ok->setVisible(false);
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(s.presses, 3);
}

TEST_F(QtInputTest, AClickPressesAButtonWithoutTakingTheFocus) {
    SignIn s;
    Ref<Window> window = openSignIn(s);
    activate(*window);
    s.name->SetFocus();

    QTest::mouseClick(&widget<QPushButton>(*s.ok), Qt::LeftButton);
    EXPECT_EQ(s.presses, 1);
    EXPECT_EQ(window->Focus().get(), s.name.get());
    EXPECT_TRUE(widget<QLineEdit>(*s.name).hasFocus());
}

TEST_F(QtInputTest, TheCloseButtonClosesThroughTheModel) {
    SignIn s;
    Ref<Window> window = openSignIn(s);
    view(*window).close();
    EXPECT_EQ(window->state(), Window::State::Closed);
    EXPECT_EQ(presenter().viewOf(*window), nullptr);

    Ref<Window> second = openSignIn(s);
    second->setCloseButton(false);
    view(*second).close();
    EXPECT_TRUE(second->isOpen());
    EXPECT_TRUE(view(*second).isVisible());
}

}  // namespace
}  // namespace rt::present
