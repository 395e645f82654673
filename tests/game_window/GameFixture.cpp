/*
 * Plays the game through simulated typing and a virtual clock, so a test reaches a given row or
 * word in a few calls. The row helpers all type through TypeAlong, which follows the focus, so
 * their effect depends on where play stands when they are called. Sound queries share one read
 * position in the harness's log.
 */
#include "GameFixture.h"

#include <string_view>

#include "app/Startup.h"
#include "game_state/Module1.h"
#include "game_window/layout/GridBox.h"
#include "runtime/core/ExceptionHelper.h"
#include "runtime/ui/Runtime.h"

namespace {

// 2024-01-01 10:00:00 UTC; a whole minute, so its second is even in every time zone.
rt::WallTime EvenSecond() {
    using namespace std::chrono;
    return sys_days{year{2024} / January / 1} + hours{10};
}

}  // namespace

void GameTest::SetUp() {
    program_.emplace(ProgramFolder::Resources::Shipped);
    folder_ = program_->root();
    program_->createDatabase();

    harness_.emplace();
    initialize();
    rt::RuntimeSetExceptionHelper_(&CallFunctionWithExceptionHandling_);
    harness_->setWallTime(EvenSecond());
    Module1::StudentName = "Tester";
}

void GameTest::TearDown() {
    EXPECT_TRUE(harness_->unhandled().empty())
        << "uncaught: " << (harness_->unhandled().empty() ? "" : harness_->unhandled().front());
    harness_.reset();
    finalize();
    program_.reset();
}

rt::Ref<Window1> GameTest::StartGame() {
    rt::Ref<Window1> window = Window1::Window1_();
    Advance(200);  // the first row appears
    return window;
}

rt::Ref<Window1> GameTest::OpenGameWindow() const {
    return rt::ref_cast<Window1>(rt::GetImplicitWindow_(Window1::kClassName));
}

rt::Ref<rt::TextField> GameTest::Box(int32_t n) {
    rt::Ref<Window1> window = OpenGameWindow();
    return GridBox(*window, n);
}

void GameTest::TypeAlong(const std::string& text) {
    // A failed assertion leaves only this function, so the calling test runs on with the rest of
    // the text untyped.
    for (char c : text)
        ASSERT_TRUE(harness_->typeIntoFocus(std::string(1, c))) << "could not type " << c;
}

std::string GameTest::WrongRow() const {
    const std::string word = Module1::CurrentWord.str();
    std::string row;
    // Fourteen distinct letters: a four-letter word rules out at most four, so four are always
    // found. For "cats" the row is "zyxw".
    for (char c : std::string_view("zyxwvqjkbmnpgh")) {
        if (word.find(c) == std::string::npos)
            row += c;
        if (row.size() == 4)
            break;
    }
    return row;
}

void GameTest::FailRowsUpTo(int32_t row) {
    // r only counts attempts, row - 1 of them, starting at the row in focus; for row 1 nothing is
    // typed.
    for (int32_t r = 1; r < row; ++r) TypeAlong(WrongRow());
}

void GameTest::SolveInRow(int32_t row) {
    FailRowsUpTo(row);
    TypeAlong(Module1::CurrentWord.str());
}

void GameTest::TakeNextWord(bool evenSecond) {
    Advance(5000);
    // Set after the pause, so the parity is in place for the tick that picks the word.
    SetSecondParity(evenSecond);
    Advance(100 + 200);
}

void GameTest::SetSecondParity(bool even) {
    harness_->setWallTime(EvenSecond() + std::chrono::seconds(even ? 0 : 1));
}

int32_t GameTest::PlayedMarks() {
    int32_t marks = 0;
    for (int32_t i = 0; i <= Module1::kWordTableUpperBound; ++i) marks += Module1::WordUsed->at(i);
    return marks;
}

std::vector<std::string> GameTest::TakeSounds() {
    const auto& all = harness_->sounds();
    std::vector<std::string> names;
    for (size_t i = soundsTaken_; i < all.size(); ++i) {
        if (all[i].event == rt::SoundEvent::Played)
            names.push_back(all[i].name);
    }
    // Counts skipped events too, so names.size() would not do here.
    soundsTaken_ = all.size();
    return names;
}

void GameTest::ClearLogs() {
    harness_->clearLogs();
    // A position kept from the old log would skip the next sounds.
    soundsTaken_ = 0;
}
