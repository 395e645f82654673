/*
 * Checks how the program's sounds and pictures are loaded and cached, and that whole games run on
 * when sounds cannot be loaded. The first tests damage, remove and restore files between calls to
 * the accessors, which shows when a file is read again: a failed sound is kept as a silent object,
 * while a failed picture gives nil and is tried anew. The last test plays a session for each
 * damaged layout, from signing in to the stored score, and then compares standard error and the
 * sounds heard with the files expected to fail.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ProgramFolder.h"
#include "app/Startup.h"
#include "game_state/Module1.h"
#include "game_window/layout/Window1.h"
#include "resources/Resources.h"
#include "runtime/core/ExceptionHelper.h"
#include "runtime/testing/Harness.h"
#include "runtime/testing/SoundTesting.h"
#include "runtime/ui/Runtime.h"
#include "windows/Window2.h"

namespace {

struct SoundAccessor {
    const char* file;
    rt::Ref<rt::Sound> (*get)();
};
// Each file name is paired with its accessor so that the tests can loop over them; an accessor
// that opened another sound's file would show in the name check.
const SoundAccessor kSounds[] = {
    {"Chimes.mp3", &Chimes}, {"NoSound.wav", &NoSound}, {"TypeNameOK.mp3", &TypeNameOK},
    {"Click.mp3", &Click},   {"Tada.mp3", &Tada},       {"LevelTwo.mp3", &LevelTwo}};

struct PictureAccessor {
    const char* file;
    rt::Ref<rt::Picture> (*get)();
};
const PictureAccessor kPictures[] = {
    {"ace_C100.png", &ace_C100}, {"ace_D100.png", &ace_D100}, {"ace_H100.png", &ace_H100},
    {"ace_S100.png", &ace_S100}, {"ace_C350.png", &ace_C350}, {"ace_D350.png", &ace_D350},
    {"ace_H350.png", &ace_H350}, {"ace_S350.png", &ace_S350}, {"MFLogo922.png", &MFLogo922}};

class ResourcesTest : public ::testing::Test {
  protected:
    rt::testing::Harness harness;
    ProgramFolder folder;
};

// Deleting the file between the two calls proves the point: the second call can give the same
// object only from the cache.
TEST_F(ResourcesTest, EachAccessorOpensItsOwnFileOnceAndKeepsIt) {
    for (const SoundAccessor& s : kSounds) {
        rt::Ref<rt::Sound> first = s.get();
        ASSERT_TRUE(first) << s.file;
        EXPECT_TRUE(rt::testing::SoundLoaded(*first)) << s.file;
        // A sound is named after its file without the extension, so "Chimes.mp3" gives "Chimes".
        // The silent games below look up played sounds by that same name.
        EXPECT_EQ(first->name().str(), std::filesystem::path(s.file).stem().string());
        std::filesystem::remove(folder.resources() / s.file);
        EXPECT_EQ(s.get().get(), first.get()) << s.file;  // the file is not touched again
    }
    for (const PictureAccessor& p : kPictures) {
        // 5 by 7 differs from the 8 by 12 that ProgramFolder writes by default, so a width of 5
        // shows that the picture came from this very file.
        folder.writePicture(p.file, 5, 7);
        rt::Ref<rt::Picture> first = p.get();
        ASSERT_TRUE(first) << p.file;
        EXPECT_EQ(first->Width(), 5);
        std::filesystem::remove(folder.resources() / p.file);
        EXPECT_EQ(p.get().get(), first.get()) << p.file;
    }
}

// The failure itself is cached. The accessor still returns an object, so callers can play it
// without a nil check, but a repaired file goes unnoticed.
TEST_F(ResourcesTest, ASoundThatFailedToOpenStaysSilentAfterItsFileIsPutBack) {
    folder.writeGarbage("Tada.mp3");
    rt::Ref<rt::Sound> silent = Tada();
    ASSERT_TRUE(silent);
    EXPECT_FALSE(rt::testing::SoundLoaded(*silent));
    folder.writeSound("Tada.mp3");
    EXPECT_EQ(Tada().get(), silent.get());
    EXPECT_FALSE(rt::testing::SoundLoaded(*Tada()));
    EXPECT_TRUE(rt::testing::SoundLoaded(*Click()));  // the other sounds are not affected
}

// Only success is cached for pictures: nil is returned while the file is bad, and the next call
// looks at the file again.
TEST_F(ResourcesTest, APictureThatFailedToOpenIsTriedAgainUntilItOpens) {
    folder.writeGarbage("ace_D350.png");
    EXPECT_FALSE(ace_D350());
    EXPECT_FALSE(ace_D350());
    folder.writePicture("ace_D350.png");
    rt::Ref<rt::Picture> loaded = ace_D350();
    ASSERT_TRUE(loaded);
    // Spoiling the file once more shows that the retries end with the first success.
    folder.writeGarbage("ace_D350.png");
    EXPECT_EQ(ace_D350().get(), loaded.get());
}

TEST_F(ResourcesTest, WithoutAResourceFolderSoundsAreSilentAndPicturesNil) {
    folder.removeResources();
    // Keeping the silent objects lets the later loop check that the same ones come back, and
    // holding them rules out a new object at a reused address.
    std::vector<rt::Ref<rt::Sound>> silent;
    for (const SoundAccessor& s : kSounds) {
        EXPECT_NO_THROW(silent.push_back(s.get())) << s.file;
        ASSERT_TRUE(silent.back()) << s.file;
        EXPECT_FALSE(rt::testing::SoundLoaded(*silent.back())) << s.file;
    }
    // The outer check catches an exception from the accessor and the inner one a picture that is
    // not nil.
    for (const PictureAccessor& p : kPictures) EXPECT_NO_THROW(EXPECT_FALSE(p.get()) << p.file);

    // Once the folder is back, pictures look again and open; sounds never look again.
    folder.restoreResources();
    for (size_t i = 0; i < std::size(kSounds); ++i)
        EXPECT_EQ(kSounds[i].get().get(), silent[i].get()) << kSounds[i].file;
    for (const PictureAccessor& p : kPictures) EXPECT_TRUE(p.get()) << p.file;
}

// After the release the accessor returns nil, although Click.mp3 is still in the folder, so the
// program must not ask for the sound after its exit step.
TEST_F(ResourcesTest, TheSoundReleaseEmptiesTheCacheForGood) {
    rt::Ref<rt::Sound> held = Click();
    ASSERT_TRUE(held);
    Click_permaSound_Exit_();
    EXPECT_FALSE(Click());
    // A count of 1 shows that the cache dropped its own reference; a sound still in use lives on
    // through its other holders.
    EXPECT_EQ(held->referenceCount(), 1);  // only this test holds it now
}

// Whole games on the headless presenter with sound files that cannot be loaded: each plays as
// silence and every handler that plays it goes on. Signing in works (Click, TypeNameOK), the
// fourth ace finishes its scoring and the next word comes (LevelTwo), the session ends with its
// score stored; standard error names each file that was asked for once.
struct SilentLayout {
    const char* name;
    void (*prepare)(const ProgramFolder&);
    // Only files the game really asks for belong here. Without a resource folder NoSound.wav and
    // Tada.mp3 are gone as well, but these sessions never request them, so they are left out.
    std::vector<std::string> unloadable;  // the files the game asks for that cannot be loaded
};
const SilentLayout kSilentLayouts[] = {
    {"a sound missing, one corrupt, one a folder",
     [](const ProgramFolder& f) {
         std::filesystem::remove(f.resources() / "LevelTwo.mp3");
         f.writeGarbage("Click.mp3");
         std::filesystem::remove(f.resources() / "TypeNameOK.mp3");
         // A folder under the sound's name makes the path exist while it still cannot be read as a
         // file, which a plain existence test would miss.
         std::filesystem::create_directory(f.resources() / "TypeNameOK.mp3");
     },
     {"LevelTwo.mp3", "Click.mp3", "TypeNameOK.mp3"}},
    {"no resource folder",
     [](const ProgramFolder& f) { f.removeResources(); },
     {"Chimes.mp3", "TypeNameOK.mp3", "Click.mp3", "LevelTwo.mp3"}},
};

// One letter at a time, so each goes to the control that has the focus at that moment. A failed
// assertion leaves only this helper; the calling test goes on.
void TypeAlong(rt::testing::Harness& harness, const std::string& text) {
    for (char c : text) ASSERT_TRUE(harness.typeIntoFocus(std::string(1, c))) << c;
}

// Gives the rows in Idx order, and an empty list when the database cannot be opened or queried,
// which then fails the caller's comparison.
std::vector<std::pair<std::string, int64_t>> StoredScores(const std::filesystem::path& db) {
    std::vector<std::pair<std::string, int64_t>> rows;
    sqlite3* connection = nullptr;
    sqlite3_stmt* select = nullptr;
    // Read-only, so a missing database is not created by looking at it.
    if (sqlite3_open_v2(db.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(connection, "SELECT Name, Score FROM Scores ORDER BY Idx", -1, &select,
                           nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW)
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                              sqlite3_column_int64(select, 1));
    }
    // Both calls accept null, so they also serve the path where opening or preparing failed.
    sqlite3_finalize(select);
    sqlite3_close(connection);
    return rows;
}

TEST(SilentSoundGameTest, UnloadableSoundsPlayAsSilenceAndTheGameGoesOn) {
    for (const SilentLayout& layout : kSilentLayouts) {
        SCOPED_TRACE(layout.name);
        // A folder of its own for each layout: a file is named only once per process.
        rt::testing::Harness harness;
        // Declared after the harness and so destroyed before it: the folder's reset of the program
        // state runs while the harness still exists.
        ProgramFolder folder;
        rt::RuntimeSetExceptionHelper_(&CallFunctionWithExceptionHandling_);
        initialize();
        folder.createDatabase();
        // The damage is done before the first window is built and before any accessor has run in
        // this pass, because a sound that had already loaded would stay cached.
        layout.prepare(folder);
        ::testing::internal::CaptureStderr();

        MakeDefaultView_();
        // The windows are fetched by class name because the program opens them itself; the cast
        // gives access to the controls of the actual class.
        rt::Ref<Window2> signIn =
            rt::ref_cast<Window2>(rt::GetImplicitWindow_(Window2::kClassName));
        ASSERT_TRUE(signIn);
        ASSERT_TRUE(harness.type(*signIn->TextField1(), "Ada"));
        ASSERT_TRUE(harness.press(*signIn->PushButton1()));
        // The game window is looked up only after time has moved on, since signing in leads to it
        // through the event loop.
        harness.advance(1000);
        rt::Ref<Window1> game = rt::ref_cast<Window1>(rt::GetImplicitWindow_(Window1::kClassName));
        ASSERT_TRUE(game);
        EXPECT_EQ(Module1::StudentName, "Ada");

        harness.advance(200);  // the first row appears
        // Typing each word in full earns an ace worth 100 points, so four rounds give the score of
        // 400 expected below. The word is read afresh in each round because the pause at its end
        // brings in the next one.
        for (int32_t ace = 1; ace <= 4; ++ace) {
            TypeAlong(harness, Module1::CurrentWord.str());
            harness.advance(5000 + 300);  // the pause and the clearing: the next word comes
        }
        EXPECT_EQ(Module1::GameLevel, 2);
        EXPECT_EQ(game->Label6()->Text(), "Score: 400");
        // Five, not four: the word that follows the fourth ace has already been counted when the
        // checks run.
        EXPECT_EQ(Module1::WordsThisGame, 5);
        EXPECT_TRUE(harness.typeIntoFocus("x"));  // the next word's first row takes letters

        ASSERT_TRUE(harness.press(*game->BevelButton1()));  // End Session
        harness.advance(1000);
        EXPECT_EQ(StoredScores(folder.bin() / "db4.sqlite"),
                  (std::vector<std::pair<std::string, int64_t>>{{"Ada", 400}}));
        // An exception that escaped from a handler would be listed here, so an empty list shows
        // that silent sounds did not break one.
        EXPECT_EQ(harness.unhandled(), std::vector<std::string>{});

        const std::string said = ::testing::internal::GetCapturedStderr();
        for (std::string_view file : kSoundFiles) {
            // The slash before and the quote after pin the match to a whole file name at the end
            // of a quoted path, as in /Click.mp3" for Click.mp3.
            const std::string named = "/" + std::string(file) + "\"";
            size_t times = 0;
            for (size_t at = said.find(named); at != std::string::npos;
                 at = said.find(named, at + 1))
                ++times;
            const bool unloadable = std::find(layout.unloadable.begin(), layout.unloadable.end(),
                                              file) != layout.unloadable.end();
            // Exactly one mention even for sounds played again and again, such as Click.mp3, and
            // none for files that loaded or were never asked for.
            EXPECT_EQ(times, unloadable ? 1u : 0u) << file << " in:\n" << said;
        }
        // One line for each failed file and nothing else: 3 for the first layout, 4 for the
        // second. Any other output on standard error fails the test.
        EXPECT_EQ(static_cast<size_t>(std::count(said.begin(), said.end(), '\n')),
                  layout.unloadable.size())
            << said;
        // The log holds sound names without extensions, hence the stem. A failed sound must not
        // appear there even though its handler did ask to play it.
        const std::vector<std::string> heard = harness.played();
        for (const std::string& file : layout.unloadable)
            EXPECT_EQ(
                std::count(heard.begin(), heard.end(), std::filesystem::path(file).stem().string()),
                0)
                << file << " was heard";
        // The runtime holds a window until it is closed, so those still open are closed before
        // finalize() and before the next layout starts its own session.
        for (const rt::Ref<rt::Window>& w : rt::OpenWindows_()) w->Close();
        finalize();
    }
}

}  // namespace
