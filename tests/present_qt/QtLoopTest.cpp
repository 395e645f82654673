// The runtime's event loop on Qt: due timers fire from Qt's loop, nothing runs while a message box
// is open, an uncaught exception is reported in a box and the loop goes on. Time is virtual: the
// tests move it and let Qt deliver what became due.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "QtPresenterFixture.h"
#include "runtime/core/Exceptions.h"
#include "runtime/ui/EventLoop.h"
#include "runtime/ui/PushButton.h"
#include "runtime/ui/Runtime.h"
#include "runtime/ui/Timer.h"

namespace rt::present {
namespace {

class QtLoopTest : public QtPresenterTest {
  protected:
    void SetUp() override {
        QtPresenterTest::SetUp();
        EventLoop::current().setClock(&clock_);
    }

    // Moves virtual time on and lets Qt's loop deliver the timers that came due.
    void letTimePass(int64_t ms) {
        clock_.waitUntil(clock_.nowMs() + ms);
        presenter().settle();
        QCoreApplication::processEvents();
    }

    VirtualClock clock_;
};

TEST_F(QtLoopTest, DueTimersFireFromQtsLoopAndWaitWhileAMessageBoxIsOpen) {
    Ref<Timer> timer;
    int fired = 0;
    Ref<Window> window = open([&](Window& w) {
        timer = make<Timer>();
        w.AddControl_("Timer1", timer);
        timer->setPeriod(100);
        timer->addEventHandler(Timer::kAction, Handler([&] { ++fired; }, "( Timer )"));
    });
    timer->setMode(Timer::kModeSingle);

    letTimePass(99);
    EXPECT_EQ(fired, 0);
    letTimePass(1);
    EXPECT_EQ(fired, 1);

    timer->setMode(Timer::kModeSingle);
    int firedWhileOpen = -1;
    auto seen = std::make_shared<QString>();
    QTimer::singleShot(0, [&, seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *seen = box->text();
        letTimePass(500);
        firedWhileOpen = fired;
        box->accept();
    });
    MsgBox("Could not connect to DB4");
    EXPECT_EQ(*seen, "Could not connect to DB4");
    EXPECT_EQ(firedWhileOpen, 1);
    EXPECT_EQ(fired, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(fired, 2);  // held until the box went, then at once
}

TEST_F(QtLoopTest, AnUncaughtExceptionIsReportedInABoxAndTheLoopGoesOn) {
    Ref<PushButton> button;
    int presses = 0;
    Ref<Window> window = open([&](Window& w) {
        button = add<PushButton>(w, "PushButton1", 10, 10, 80, 20);
        button->addEventHandler(PushButton::kAction, Handler(
                                                         [&] {
                                                             ++presses;
                                                             RaiseNilObjectException();
                                                         },
                                                         "( PushButton )"));
    });
    auto seen = std::make_shared<QString>();
    QTimer::singleShot(0, [seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *seen = box->text();
        box->accept();
    });
    QTest::mouseClick(&widget<QPushButton>(*button), Qt::LeftButton);
    EXPECT_TRUE(seen->contains("NilObjectException")) << seen->toStdString();
    EXPECT_FALSE(EventLoop::current().modal());

    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    QTest::mouseClick(&widget<QPushButton>(*button), Qt::LeftButton);
    EXPECT_EQ(presses, 2);
}

TEST_F(QtLoopTest, TheRunEndsWhenTheLastWindowClosesFromATimer) {
    Ref<Timer> timer;
    Ref<Window> window = open([&](Window& w) {
        timer = make<Timer>();
        w.AddControl_("Timer1", timer);
        timer->setPeriod(1000);
        timer->addEventHandler(Timer::kAction, Handler([&] { window->Close(); }, "( Timer )"));
    });
    timer->setMode(Timer::kModeMultiple);
    // Once Qt's loop runs, a second passes; the timer's action closes the only window.
    QTimer::singleShot(0, [&] {
        clock_.waitUntil(1000);
        presenter().settle();
    });
    RuntimeRun_();
    EXPECT_EQ(window->state(), Window::State::Closed);
    EXPECT_TRUE(EventLoop::current().finished());
}

}  // namespace
}  // namespace rt::present
