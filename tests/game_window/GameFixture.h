#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ProgramFolder.h"
#include "game_window/layout/Window1.h"
#include "runtime/core/Object.h"
#include "runtime/testing/Harness.h"
#include "runtime/ui/TextField.h"

namespace rt {
// Lets a failed expectation show the text.
inline void PrintTo(const String& text, std::ostream* out) {
    *out << '"' << text.view() << '"';
}
}  // namespace rt

// A fresh process's game on the headless presenter and the virtual clock: the program's classes
// and game state are set up as at start-up, the executable's folder is a temporary one (copies of
// the shipped resources beside it, a score database made from the shipped schema in it), and the
// wall clock stands on an even second unless a test moves it.
class GameTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    rt::testing::Harness& harness() { return *harness_; }

    // Opens the game window (a new game) and lets its first row appear. Returns the window.
    rt::Ref<Window1> StartGame();
    // The open game window; nil once it has closed.
    rt::Ref<Window1> OpenGameWindow() const;

    rt::Ref<rt::TextField> Box(int32_t n);
    // Types each character of `text` into whichever box holds the focus at that moment, as a
    // player typing along a row does.
    void TypeAlong(const std::string& text);
    // A four-letter row that shares no letter with the current word.
    std::string WrongRow() const;
    // Fails rows until the row `row` (1 to 7) is the one being played.
    void FailRowsUpTo(int32_t row);
    // Fails the rows above `row`, then types the current word into it.
    void SolveInRow(int32_t row);
    // After a solution in rows 1 to 6: the pause and the clearing's one tick, which takes the
    // next word with the clock's second even or odd; then the next word's first row appears.
    void TakeNextWord(bool evenSecond = true);

    // Puts the wall clock on a moment whose second is even or odd.
    void SetSecondParity(bool even);
    void Advance(int64_t ms) { harness_->advance(ms); }
    // How many words of the list are marked as played.
    static int32_t PlayedMarks();
    // Names of the sounds played since the last call.
    std::vector<std::string> TakeSounds();
    // Forgets the harness's logs, which otherwise grow with every click of a long run.
    void ClearLogs();

    std::filesystem::path folder_;

  private:
    std::optional<ProgramFolder> program_;
    std::optional<rt::testing::Harness> harness_;
    size_t soundsTaken_ = 0;
};
