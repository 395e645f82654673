// How the desktop starts in the program (RuntimeInit sets it up, RuntimeExit takes it down): on
// the calling thread, with the program's name alone as Qt's command line, and, when no display
// can be opened, with one line that says so and exit status 1 instead of Qt's abort. Each case
// runs in a process of its own, which has no QApplication yet, as a starting program has none.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include <QApplication>
#include <QStringList>

#include "runtime/present/Presenter.h"
#include "runtime/present/qt/QtPresenter.h"

namespace rt::present {
namespace {

// Points Qt at the X11 display `display` (none when nullopt), as a desktop session would.
void UseX11Display(const std::optional<std::string>& display) {
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XDG_SESSION_TYPE");
    if (display)
        setenv("DISPLAY", display->c_str(), 1);
    else
        unsetenv("DISPLAY");
}

TEST(DesktopStartDeathTest, WithoutADisplayItSaysSoInOneLineAndEndsWithStatusOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* what;
        std::optional<std::string> display;
        const char* output;  // the whole of standard error
    };
    const Case cases[] = {
        {"a display where nothing answers", ":4093",
         "^verbalune: cannot open the display :4093\n$"},
        {"no display named", std::nullopt,
         "^verbalune: cannot open the display: no display is named\n$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(
            {
                UseX11Display(c.display);
                InstallDesktopPresenter();
            },
            ::testing::ExitedWithCode(1), c.output);
    }
}

// What Qt reports while it starts is held back only until the platform is up, then passed on.
QtMessageHandler gEarlierHandler = nullptr;
int gPassedOn = 0;
void CountMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    ++gPassedOn;
    if (gEarlierHandler)
        gEarlierHandler(type, context, text);
}

TEST(DesktopStartDeathTest, TheDesktopStartsOnTheProgramsNameAloneAndGoesAgain) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            gEarlierHandler = qInstallMessageHandler(&CountMessages);
            Presenter* before = &Current();
            InstallDesktopPresenter();
            const bool started =
                QApplication::instance() && dynamic_cast<QtPresenter*>(&Current()) &&
                QCoreApplication::arguments() == QStringList{QStringLiteral("verbalune")};
            qWarning("a report after the start");
            const bool reportsPassOn = gPassedOn >= 1;
            ShutdownDesktopPresenter();
            const bool gone = !QApplication::instance() && &Current() == before;
            std::fprintf(stderr, "started %d, reports pass on %d, gone %d\n", started,
                         reportsPassOn, gone);
            std::_Exit(started && reportsPassOn && gone ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "started 1, reports pass on 1, gone 1");
}

}  // namespace
}  // namespace rt::present
