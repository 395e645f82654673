#include "game/Guesses.h"

#include <gtest/gtest.h>

namespace {

TEST(Guesses, AChargeNeverGoesBelowZeroAndEndsTheGameWhenNoneAreLeft) {
    struct Case {
        int32_t remaining;
        int32_t cost;
        game::Charge expected;
    };
    const Case cases[] = {
        {99, game::kRowCost, {98, false}},
        {1, game::kRowCost, {0, true}},  // the last guess: the row is still judged
        // The countdown may already have taken the last guess and let play go on.
        {0, game::kRowCost, {0, true}},
        {5, game::kHintCost, {2, false}},
        {3, game::kHintCost, {0, true}},
        {2, game::kHintCost, {0, true}},  // takes what is there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.remaining) + " less " + std::to_string(c.cost));
        const game::Charge got = game::ChargeGuesses(c.remaining, c.cost);
        EXPECT_EQ(got.remaining, c.expected.remaining);
        EXPECT_EQ(got.endsGame, c.expected.endsGame);
    }
}

TEST(Guesses, TheCountdownCostsAGuessAtEachExpiry) {
    struct Case {
        int32_t seconds;
        int32_t remaining;
        game::CountdownTick expected;
    };
    const Case cases[] = {
        {10, 99, {9, 99, false}},
        {1, 99, {10, 98, false}},  // never shows 0: the next ten seconds start at once
        {1, 1, {10, 0, false}},    // the last guess goes, and play goes on
        {1, 0, {10, 0, true}},     // none left: the game ends at 0
        {5, 0, {4, 0, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + "s, " + std::to_string(c.remaining) + " left");
        const game::CountdownTick got = game::TickCountdown(c.seconds, c.remaining);
        EXPECT_EQ(got.secondsLeft, c.expected.secondsLeft);
        EXPECT_EQ(got.remaining, c.expected.remaining);
        EXPECT_EQ(got.endsGame, c.expected.endsGame);
    }
}

TEST(Guesses, ASubmissionChecksTheCountersRowUntilTheWordIsSolved) {
    struct Case {
        int32_t guessNumber;
        bool wordSolved;
        game::Submission expected;
    };
    const Case cases[] = {
        {1, false, {1, true}},
        {7, false, {7, true}},
        {8, false, {0, true}},  // past the last row: nothing checked, the counter still moves
        {0, false, {0, true}},
        // A solved word is scored once: nothing entered in its rows checks or counts.
        {3, true, {0, false}},
        {8, true, {0, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.guessNumber) + (c.wordSolved ? " solved" : ""));
        const game::Submission got = game::Submit(c.guessNumber, c.wordSolved);
        EXPECT_EQ(got.rowToCheck, c.expected.rowToCheck);
        EXPECT_EQ(got.advancesCounter, c.expected.advancesCounter);
    }
}

}  // namespace
