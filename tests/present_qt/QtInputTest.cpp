// What a person does reaches the model once; what the program does never comes back as input.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "QtPresenterFixture.h"
#include "runtime/present/qt/QtLook.h"
#include "runtime/ui/Application.h"
#include "runtime/ui/BevelButton.h"
#include "runtime/ui/MenuBar.h"
#include "runtime/ui/PushButton.h"
#include "runtime/ui/Runtime.h"
#include "runtime/ui/TextField.h"

namespace rt::present {
namespace {

// The controls of one sign-in window and counts of the events they raised. The handlers that
// openSignIn adds hold a reference to this struct, so it has to outlive the window's events; the
// tests declare it before the window for that reason.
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
        // The controls are made in the order name, button, other, while their tab indexes run 0,
        // 5, 1, so a test can tell tab order from creation order. The counts are not reset here:
        // opening a second window with the same struct replaces the three references and goes on
        // counting.
        return open([&](Window& w) {
            s.name = add<TextField>(w, "TextField1", 30, 210, 235, 25);
            s.name->setTabIndex(0);
            s.ok = add<PushButton>(w, "PushButton1", 277, 210, 80, 20);
            s.ok->setCaption("OK");
            s.ok->setDefault(true);
            s.ok->setTabIndex(5);
            s.other = add<TextField>(w, "TextField2", 30, 250, 235, 25);
            s.other->setTabIndex(1);
            // This counter stays in place when a test adds a handler of its own for the same
            // event.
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
    // The Qt side of the same field: keys are sent to this widget, and the checks compare it with
    // the model's text in s.name.
    auto& field = widget<QLineEdit>(*s.name);

    // The count is read straight after the call, with no turn of the event loop between, so the
    // event has to be raised inside setText.
    s.name->setText("Ann");
    EXPECT_EQ(s.textChanges, 1);
    EXPECT_EQ(field.text(), "Ann");
    s.name->setText("Ann");  // the same text again is another assignment
    EXPECT_EQ(s.textChanges, 2);

    activate(*window);
    s.name->SetFocus();
    QTest::keyClicks(&field, "ie");
    // Two assignments and two typed characters make 4.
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
    // The text already has two characters, so the field is full and the next key must be refused.
    s.name->setLimitText(2);
    activate(*window);
    s.name->SetFocus();
    // The setText above has been counted already, so the refused key is measured against this
    // value and not against zero.
    const int before = s.textChanges;

    QTest::keyClicks(&field, "c");
    // Both sides are checked, since the widget could keep a character that the model turned down.
    EXPECT_EQ(field.text(), "ab");
    EXPECT_EQ(s.name->Text(), "ab");
    EXPECT_EQ(s.textChanges, before);

    // A handler that rewrites the text wins over what was typed.
    s.name->setLimitText(0);
    s.name->addEventHandler(TextEdit::kTextChange, Handler(
                                                       [&] {
                                                           // Assigning text raises TextChange even when the
                                                           // text stays the same, so without this test the
                                                           // handler would call itself without end. Here the
                                                           // typed "x" leads to one assignment of "", whose own
                                                           // event finds the text empty and stops.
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
    // Lets Qt deliver what it has queued, so that a second focus report arriving late would show
    // in the counts below.
    QCoreApplication::processEvents();
    EXPECT_EQ(s.nameFocus, 1);
    EXPECT_EQ(s.otherFocus, 0);
    EXPECT_TRUE(widget<QLineEdit>(*s.name).hasFocus());

    // Qt would hand the focus to the next widget; the model keeps it where it was.
    s.name->setVisible(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.otherFocus, 0);
    // The model's focus stays on the field although it is hidden, so the two sides differ on
    // purpose here: the model names the hidden field, and the other field's widget has no focus.
    EXPECT_EQ(window->Focus().get(), s.name.get());
    EXPECT_FALSE(widget<QLineEdit>(*s.other).hasFocus());

    // A click is the person's move.
    QTest::mouseClick(&widget<QLineEdit>(*s.other), Qt::LeftButton);
    EXPECT_EQ(s.otherFocus, 1);
    EXPECT_EQ(window->Focus().get(), s.other.get());
    // Still the one from SetFocus at the start: neither hiding the field nor the click elsewhere
    // raised another GotFocus on it.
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
    // Shift turns the direction round: from TabIndex 5 back to 1.
    QTest::keyClick(&widget<QPushButton>(*s.ok), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(window->Focus().get(), s.other.get());

    // With TabIndex 0 hidden, 1 and 5 remain. The first Tab goes from 1 to 5, and the second
    // passes the end and must land on 1 again.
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
    // Return presses the button but must leave no trace in the text.
    EXPECT_EQ(s.name->Text(), "Bo");
    // The keypad's Enter is a different key code in Qt from Return, so it needs a check of its
    // own.
    QTest::keyClick(&field, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(s.presses, 2);

    // A focused default button is pressed once, by the window's rule, not a second time by Qt.
    s.ok->SetFocus();
    QTest::keyClick(&widget<QPushButton>(*s.ok), Qt::Key_Return);
    EXPECT_EQ(s.presses, 3);

    // A hidden default button cannot be pressed.
    s.name->SetFocus();
    // The focus went back to the field first, so Return is sent to a visible widget and the
    // button's being hidden is what keeps the count at 3.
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
    // The model's focus and Qt's are checked separately, because a click could move one without
    // the other.
    EXPECT_EQ(window->Focus().get(), s.name.get());
    EXPECT_TRUE(widget<QLineEdit>(*s.name).hasFocus());
}

TEST_F(QtInputTest, TheCloseButtonClosesThroughTheModel) {
    SignIn s;
    Ref<Window> window = openSignIn(s);
    // Closing the Qt window directly stands for the person's close button. The request has to pass
    // through the model, which ends up Closed, after which the presenter has no view for the
    // window.
    view(*window).close();
    EXPECT_EQ(window->state(), Window::State::Closed);
    EXPECT_EQ(presenter().viewOf(*window), nullptr);

    Ref<Window> second = openSignIn(s);
    // Without a close button the same request is refused: the model stays open and the widget
    // stays on the screen.
    second->setCloseButton(false);
    view(*second).close();
    EXPECT_TRUE(second->isOpen());
    EXPECT_TRUE(view(*second).isVisible());
}

// Keys go where the platform sends them: to the open menu, else to the focused widget.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // With no widget given, QTest looks up the receiver for every key, so the same call reaches a
    // menu while one is open and the field after it closes.
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

class QtMenuKeysTest : public QtInputTest {
  protected:
    // The sign-in window under the program's menu bar, with "Peggy" typed and "Peg" selected by
    // the keyboard.
    Ref<Window> openWithSelection(SignIn& s) {
        // The application gets its menu bar and is registered before the window opens; the tests
        // then find that bar in the window's view.
        Ref<Application> app = make<Application>();
        app->setMenuBar(BuildMenus());
        RuntimeRegisterAppObject_(app);
        Ref<Window> window = openSignIn(s);
        activate(*window);
        s.name->SetFocus();
        QTest::keyClicks(&widget<QLineEdit>(*s.name), "Peggy");
        select(s);
        return window;
    }
    // Home puts the cursor at 0, and three steps right with Shift extend the selection to 3, which
    // is "Peg" of "Peggy". The keys go to whatever has the focus, so the name field must have it
    // and no menu may be open.
    void select(SignIn& s) {
        Key(Qt::Key_Home);
        for (int i = 0; i < 3; ++i) Key(Qt::Key_Right, Qt::ShiftModifier);
        EXPECT_EQ(widget<QLineEdit>(*s.name).selectedText(), "Peg");
    }
};

TEST_F(QtMenuKeysTest, TheEditMenuFromItsAccessKeyActsOnTheFieldsSelection) {
    struct Case {
        Qt::Key item;  // the access key of the item in the Edit menu
        const char* text;
        const char* clipboard;
    };
    // Cut and Delete leave the same text, and the clipboard tells them apart: "Peg" after Cut, the
    // "-" put there beforehand after Delete.
    const Case cases[] = {
        {Qt::Key_T, "gy", "Peg"},     // Cu&t
        {Qt::Key_C, "Peggy", "Peg"},  // &Copy
        {Qt::Key_D, "gy", "-"},       // &Delete
    };
    SignIn s;
    Ref<Window> window = openWithSelection(s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each round starts afresh, since the one before may have left "gy". The assignment raises
        // a TextChange itself, so the count to compare with is taken after it.
        s.name->setText("Peggy");
        select(s);
        QApplication::clipboard()->setText("-");
        const int before = s.textChanges;

        Key(Qt::Key_E, Qt::AltModifier);
        // Stops the test if no menu opened, because the item's letter would otherwise be typed
        // into the field over the selection.
        ASSERT_NE(qobject_cast<QMenu*>(QApplication::activePopupWidget()), nullptr);
        Key(c.item);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(s.name->Text().str(), c.text);
        EXPECT_EQ(widget<QLineEdit>(*s.name).text().toStdString(), c.text);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), c.clipboard);
        // Copy leaves "Peggy" alone and raises nothing. Cut and Delete take out three characters
        // in one edit, which counts as one TextChange and not three.
        EXPECT_EQ(s.textChanges, before + (std::string_view(c.text) == "Peggy" ? 0 : 1));
        EXPECT_EQ(QApplication::focusWidget(), &widget<QLineEdit>(*s.name));
    }
}

TEST_F(QtMenuKeysTest, OneEscapeLeavesTheMenuBarAndTheKeysGoBackToTheField) {
    SignIn s;
    Ref<Window> window = openWithSelection(s);
    QMenuBar& bar = *view(*window).menuBar();

    Key(Qt::Key_E, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    Key(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // A closed popup is not enough: with an action still active, the bar would hold on to the
    // keyboard and a second Escape would be needed.
    EXPECT_EQ(bar.activeAction(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &widget<QLineEdit>(*s.name));
    Key(Qt::Key_X);  // replaces the selection, which the menu left alone
    EXPECT_EQ(s.name->Text().str(), "xgy");

    // The program moved the focus while the menu was open: the keys go where the model has it.
    Key(Qt::Key_E, Qt::AltModifier);
    // The popup is still open here, so the model's focus moves while the keys still go to the
    // menu. After Escape they must go to this field and not back to the one that had the focus
    // when the menu opened.
    s.other->SetFocus();
    Key(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &widget<QLineEdit>(*s.other));
    Key(Qt::Key_Y);
    EXPECT_EQ(s.other->Text().str(), "y");
    EXPECT_EQ(s.name->Text().str(), "xgy");
    EXPECT_EQ(s.otherFocus, 1);  // the program's move only
}

TEST_F(QtInputTest, TabShowsTheFocusOnAButtonAndSpacePressesIt) {
    Ref<TextField> box;
    Ref<BevelButton> end;
    int presses = 0;
    Ref<Window> window = open([&](Window& w) {
        // The tab indexes 7 and 46 are far apart, but no control lies between them, so one Tab
        // leads from the box to the button.
        box = add<TextField>(w, "TextField4", 200, 270, 44, 44);
        box->setTabIndex(7);
        end = add<BevelButton>(w, "BevelButton1", 265, 680, 235, 35);
        end->setCaption("End Session");
        end->setTabIndex(46);
        end->addEventHandler(BevelButton::kAction, Handler([&] { ++presses; }, "( BevelButton )"));
    });
    activate(*window);
    auto& button = widget<QPushButton>(*end);
    box->SetFocus();
    // The picture of the button without the focus, against which both later ones are compared.
    const QImage unfocused = button.grab().toImage();
    end->SetFocus();  // the program's move shows no mark, as on any desktop
    EXPECT_EQ(button.grab().toImage(), unfocused);

    // Moves the focus off the button again, so that it comes back by the keyboard, the case in
    // which the mark must appear.
    box->SetFocus();
    Key(Qt::Key_Tab);
    EXPECT_EQ(window->Focus().get(), end.get());
    EXPECT_TRUE(button.hasFocus());
    EXPECT_NE(button.grab().toImage(), unfocused);

    Key(Qt::Key_Space);
    EXPECT_EQ(presses, 1);
}

TEST_F(QtInputTest, ANameOfFortyThousandCharactersReachesTheModelWhole) {
    SignIn s;
    Ref<Window> window = openSignIn(s);
    activate(*window);
    s.name->SetFocus();
    auto& field = widget<QLineEdit>(*s.name);
    // More than the 32767 characters that a QLineEdit takes by default, so with that limit left in
    // place the paste would be cut short.
    const QString pasted(40000, QLatin1Char('n'));

    QApplication::clipboard()->setText(pasted);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(s.name->Text().view().size(), 40000u);
    // A paste is one edit, however long the text: one TextChange for 40000 characters.
    EXPECT_EQ(s.textChanges, 1);
    EXPECT_EQ(field.text().size(), 40000);

    s.name->setText(look::FromQString(pasted + pasted));  // and the program's text is shown whole
    EXPECT_EQ(field.text().size(), 80000);
}

}  // namespace
}  // namespace rt::present
