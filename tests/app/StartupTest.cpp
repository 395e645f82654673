/*
 * Runs the program's start-up and teardown in-process on a headless harness and checks what each
 * stage has registered, opened, played or released. Most tests call the stages themselves:
 * initialize, then Main_ or its early and late halves, then finalize; the last one goes through
 * RunProgram instead. What they inspect is process-wide: the class registry, the open windows, the
 * menu bar instance and the Module1 variables. The fixture's ProgramFolder therefore resets the
 * caches, menu bar and game state around each test, and a test that alters a class table must put
 * it back itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ProgramFolder.h"
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "game_state/Module1.h"
#include "game_window/layout/Window1.h"
#include "resources/Resources.h"
#include "runtime/core/ClassTable.h"
#include "runtime/core/Delegate.h"
#include "runtime/core/ExceptionHelper.h"
#include "runtime/media/Picture.h"
#include "runtime/testing/Harness.h"
#include "runtime/ui/Application.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/MenuItem.h"
#include "runtime/ui/Runtime.h"
#include "runtime/ui/Timer.h"
#include "runtime/ui/Window.h"
#include "windows/Window2.h"

namespace {

// The order counts, because the first test compares this list element by element with the order of
// registration. The list is also the filter that keeps framework classes out, so a new program
// class that is not added here is dropped from the result and goes unnoticed.
const std::vector<std::string> kProgramClasses = {
    "App",
    "Window1.Window1",
    "Window1.Timer1",
    "Window1.Timer2",
    "Window1.Timer3",
    "Window1.Timer4",
    "Window1.Timer5",
    "Window1.Timer6",
    "Window1.Timer7",
    "Window1.Timer8",
    "MainMenuBar.MainMenuBar",
    "Window3.Window3",
    "Window3.Timer1",
    "Window2.Window2",
    "Window2.Timer1",
    "Window2.Timer2",
};

// Walks the registry in its own order and keeps repeats, so a class registered late or twice makes
// the comparison with kProgramClasses fail.
std::vector<std::string> registeredProgramClasses() {
    const std::set<std::string> program(kProgramClasses.begin(), kProgramClasses.end());
    std::vector<std::string> found;
    for (const rt::ClassTable* table : rt::RuntimeRegisteredClasses())
        if (program.contains(table->name()))
            found.push_back(table->name());
    return found;
}

std::vector<std::string> openWindowClasses() {
    std::vector<std::string> names;
    for (const rt::Ref<rt::Window>& w : rt::OpenWindows_())
        names.push_back(w->classTable()->name());
    return names;
}

// Members are destroyed in reverse order, so the folder goes first and its destructor releases the
// program's objects while the harness still exists. Swapping the two would release them after the
// harness is gone.
class StartupTest : public ::testing::Test {
  protected:
    rt::testing::Harness harness;
    ProgramFolder folder;
};

TEST_F(StartupTest, StaticSetUpRegistersTheSixteenClassesInOrderAndMakesNothing) {
    initialize();

    EXPECT_EQ(registeredProgramClasses(), kProgramClasses);
    EXPECT_TRUE(rt::OpenWindows_().empty());
    EXPECT_FALSE(MainMenuBar::implicitInstance_);
    EXPECT_FALSE(rt::RuntimeAppObject_());
    EXPECT_TRUE(harness.sounds().empty());

    // Registration routines and lookups run again change nothing.
    const size_t classes = rt::RuntimeRegisteredClasses().size();
    // The address is kept so that the repeated set-up below can be seen to reuse the same table
    // rather than build a second one.
    const rt::ClassTable* window1 = &Window1::Lookup_();
    initialize();
    App::ctblinit_();
    MainMenuBar::ctblinit_();
    EXPECT_EQ(&Window1::Lookup_(), window1);
    EXPECT_EQ(&App::Lookup_(), rt::RuntimeFindClass("App"));
    EXPECT_EQ(rt::RuntimeRegisteredClasses().size(), classes);
}

// Start-up runs on its own until the event loop waits; a ticking timer outside any window lets
// the test look at that moment and then choose File > Quit. The ticker never stops by itself, so
// only the quit can end the loop.
TEST_F(StartupTest, StartUpOpensOnlyTheSignInWindowAndFileQuitEndsTheLoop) {
    initialize();

    // Filled in by the handler while the loop runs and checked only after Main_ returns, when the
    // windows are already closed. The delegate captures it by reference, so it must outlive the
    // loop.
    struct Seen {
        int ticks = 0;
        std::vector<std::string> windows;
        bool appHasTheMenuBar = false;
        bool quitChosen = false;
    } seen;
    rt::Ref<rt::Timer> ticker = rt::make<rt::Timer>();
    ticker->addEventHandler(
        rt::Timer::kAction,
        rt::RuntimeCreateDelegate(
            [&](std::span<const rt::Value>) {
                // Later ticks are only counted. The final check for exactly one tick then proves
                // that the quit ended the loop before the timer could fire again.
                if (++seen.ticks > 1)
                    return rt::Value();
                seen.windows = openWindowClasses();
                rt::Ref<rt::Application> app = rt::RuntimeAppObject_();
                // Compares the pointers, since the application must hold the very menu bar that is
                // the implicit instance and not merely an equal one.
                seen.appHasTheMenuBar =
                    app && MainMenuBar::implicitInstance_ &&
                    app->MenuBar().get() == MainMenuBar::implicitInstance_.get();
                rt::Ref<rt::MenuItem> quit = app->MenuBar()->Lookup_("FileQuit");
                seen.quitChosen = harness.choose(*quit);
                return rt::Value();
            },
            "( Timer )"));
    ticker->setPeriod(1000);
    ticker->setMode(rt::Timer::kModeMultiple);

    Main_();

    EXPECT_EQ(seen.ticks, 1);
    EXPECT_EQ(seen.windows, std::vector<std::string>{"Window2.Window2"});
    EXPECT_TRUE(seen.appHasTheMenuBar);
    EXPECT_TRUE(seen.quitChosen);
    EXPECT_TRUE(harness.finished());
    // Checked before finalize, so it is the end of the loop and not teardown that must have closed
    // the windows.
    EXPECT_TRUE(rt::OpenWindows_().empty());
    EXPECT_TRUE(harness.unhandled().empty());

    finalize();
    EXPECT_EQ(rt::RuntimeExit(), 0);
}

// Nothing is read before the sign-in window opens: with no resource folder until then, its
// opening still finds the banner that was put there last, and the greeting that it plays.
TEST_F(StartupTest, NothingIsReadBeforeTheSignInWindowOpens) {
    // The fixture has already filled the folder, so it has to be emptied before the first start-up
    // step for an early read to find no files.
    folder.removeResources();
    rt::RuntimeInit();
    initialize();
    // Start-up is taken in steps here instead of through Main_, because the files must come back
    // between EarlyStartup_ and LateStartup_.
    rt::RuntimeSetExceptionHelper_(&CallFunctionWithExceptionHandling_);
    EarlyStartup_();

    folder.restoreResources();
    // Must follow restoreResources, which writes this same file at the default 8 by 12. The 5 by 3
    // size then shows that the banner was read from this last version.
    folder.writePicture("MFLogo922.png", 5, 3);
    rt::RunFrameworkInitialization_(&LateStartup_);

    rt::Ref<rt::Picture> banner = Window2::Window2_()->Canvas1()->Backdrop();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->Width(), 5);
    EXPECT_EQ(banner->Height(), 3);
    ASSERT_FALSE(harness.played().empty());
    EXPECT_EQ(harness.played().front(), "Chimes");
    EXPECT_TRUE(harness.unhandled().empty());

    finalize();
    rt::RuntimeExit();
}

// Objects whose destruction notes what teardown has already released at that moment.
std::vector<std::string>* gTeardownLog = nullptr;
// A weak reference lets snapshot see whether the click sound is gone without keeping it alive.
rt::WeakRef<rt::Sound> gClickSound;

// Writes one mark per variable, "-" when it is empty or released and "+" while it still holds
// something. It runs inside destructors in the middle of finalize, so it only reads.
std::string snapshot() {
    auto mark = [](bool released) { return released ? "-" : "+"; };
    std::string s;
    s += std::string("click") + mark(gClickSound.expired());
    s += std::string(" bar") + mark(!MainMenuBar::implicitInstance_);
    s += std::string(" word") + mark(Module1::CurrentWord.empty());
    s += std::string(" name") + mark(Module1::StudentName.empty());
    s += std::string(" Word4") + mark(!Module1::Word4);
    s += std::string(" WordUsed") + mark(!Module1::WordUsed);
    s += std::string(" myDate") + mark(!Module1::myDate);
    s += std::string(" rs") + mark(!Module1::rs);
    s += std::string(" db") + mark(!Module1::db);
    s += std::string(" rec") + mark(!Module1::rec);
    return s;
}

// Uses gTeardownLog without a null check, so the log must be set before a noting object can die
// and stay set until the last one has.
void note(const char* who) {
    gTeardownLog->push_back(std::string(who) + ": " + snapshot());
}

// Sits in the File menu, so its destruction marks the moment the menu bar's tree is taken down.
struct NotingMenuItem : rt::MenuItem {
    ~NotingMenuItem() override { note("bar"); }
};
struct NotingDate : rt::Date {
    ~NotingDate() override { note("myDate"); }
};
struct NotingRecordSet : rt::RecordSet {
    NotingRecordSet() : rt::RecordSet({}, {}) {}
    ~NotingRecordSet() override { note("rs"); }
};
struct NotingDatabase : rt::SQLiteDatabase {
    ~NotingDatabase() override { note("db"); }
};
struct NotingRecord : rt::DatabaseRecord {
    ~NotingRecord() override { note("rec"); }
};

TEST_F(StartupTest, TeardownReleasesInOrderAndEmptiesEachVariableFirst) {
    initialize();
    std::vector<std::string> log;
    gTeardownLog = &log;
    {
        // The inner block ends these two strong references before finalize. Held any longer, they
        // would keep the sound and the menu bar alive, and neither would be gone at its place in
        // the log.
        rt::Ref<rt::Sound> click = Click();
        ASSERT_TRUE(click);
        gClickSound = rt::WeakRef<rt::Sound>(click.get());
        rt::Ref<MainMenuBar> bar = MainMenuBar::MainMenuBar_();
        // Passed as a temporary so that the menu is left as its holder; a local reference would
        // delay the "bar" entry.
        bar->Child("FileMenu")->Append(rt::make<NotingMenuItem>());
    }
    // Held across teardown so that the last check can compare it with what the cache returns.
    rt::Ref<rt::Picture> picture = ace_C350();
    Module1::CurrentWord = "bear";
    Module1::L1 = "b";
    Module1::StudentName = "Ada";
    Module1::myDate = rt::make<NotingDate>();
    Module1::rs = rt::make<NotingRecordSet>();
    Module1::db = rt::make<NotingDatabase>();
    Module1::rec = rt::make<NotingRecord>();

    finalize();
    gTeardownLog = nullptr;

    // An object's own variable already reads "-" in its line, because the variable is emptied
    // before the object is destroyed. In the "rs" line, for example, rs is "-" while db and rec
    // are still "+", so code run by that destructor finds no half-dead record set but can still
    // reach the database.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "bar: click- bar- word+ name+ Word4+ WordUsed+ myDate+ rs+ db+ rec+",
                       "myDate: click- bar- word- name- Word4- WordUsed- myDate- rs+ db+ rec+",
                       "rs: click- bar- word- name- Word4- WordUsed- myDate- rs- db+ rec+",
                       "db: click- bar- word- name- Word4- WordUsed- myDate- rs- db- rec+",
                       "rec: click- bar- word- name- Word4- WordUsed- myDate- rs- db- rec-",
                   }));
    // These two have no mark in the snapshot, so they are checked separately.
    EXPECT_TRUE(Module1::L1.empty());
    EXPECT_TRUE(Module1::Def4 == nullptr);
    // A released sound is not loaded again; the pictures stay cached until the process ends.
    EXPECT_FALSE(Click());
    // With the file gone, an equal pointer can only come from the cache and not from a second
    // load.
    std::filesystem::remove(folder.resources() / "ace_C350.png");
    EXPECT_EQ(ace_C350().get(), picture.get());
}

TEST_F(StartupTest, ExceptionInEarlyStartUpIsReportedOnceAndTeardownStillRuns) {
    initialize();
    // The application's constructor runs through its method table; make that entry fail.
    rt::ClassTable& app = rt::RuntimeNewClass("App", nullptr, {});
    // Copied, not viewed, because the next statement replaces the table's methods. The copy goes
    // back after Main_, since the table is process-wide and later tests construct the application
    // through it.
    const std::vector<rt::MethodEntry> own(app.ownMethods().begin(), app.ownMethods().end());
    rt::RuntimeNewVtable(
        app, {{"App.Constructor", "(  )", [](rt::Object&, std::span<const rt::Value>) -> rt::Value {
                   throw rt::NilObjectException("no application");
               }}});

    Main_();
    rt::RuntimeNewVtable(app, own);

    ASSERT_EQ(harness.unhandled().size(), 1u);
    EXPECT_NE(harness.unhandled()[0].find("NilObjectException"), std::string::npos);
    EXPECT_FALSE(rt::RuntimeAppObject_());
    EXPECT_TRUE(rt::OpenWindows_().empty());
    EXPECT_TRUE(harness.presenter().shownWindows().empty());
    EXPECT_TRUE(harness.sounds().empty());  // no sign-in window, no event loop

    // Gives finalize something to clear, so the check below shows that teardown really ran after
    // the failed start.
    Module1::StudentName = "Ada";
    finalize();
    EXPECT_TRUE(Module1::StudentName.empty());
    EXPECT_FALSE(Module1::Word4);
}

// The whole life of the process on the headless presenter: nobody types, so once the sign-in
// window's own timers are done the loop has nothing left and returns.
TEST_F(StartupTest, RunProgramGoesFromStartUpToExit) {
    EXPECT_EQ(RunProgram(), 0);

    EXPECT_EQ(harness.presenter().shownWindows().size(), 1u);
    ASSERT_FALSE(harness.played().empty());
    EXPECT_EQ(harness.played().front(), "Chimes");  // the sign-in window's greeting
    EXPECT_TRUE(harness.unhandled().empty());
    EXPECT_EQ(Module1::GuessesRemaining, 100);  // no game ran
    // The test never calls finalize, so an empty Word4 and a missing menu bar show that RunProgram
    // does the teardown itself.
    EXPECT_FALSE(Module1::Word4);
    EXPECT_FALSE(MainMenuBar::implicitInstance_);
}

}  // namespace
