/*
 * Checks the values that the program's shared variables hold right after initialize(), before a
 * window or game has touched them. Integers are compared as one table of names and values, strings
 * and object references one by one, and the three arrays by bounds and by element. Harness and
 * ProgramFolder come first because the folder's constructor resets state that an earlier test in
 * the same process may have changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ProgramFolder.h"
#include "app/Startup.h"
#include "game_state/Module1.h"
#include "runtime/core/Exceptions.h"
#include "runtime/testing/Harness.h"

namespace {

TEST(Module1Test, StaticSetUpGivesEveryVariableItsInitialValue) {
    rt::testing::Harness harness;
    ProgramFolder folder;
    initialize();

    // Each value carries its name so that a mismatch shows which variable is wrong. The vectors
    // are compared position by position, so a new variable goes at the same place in both tables.
    const std::vector<std::pair<const char*, int32_t>> integers = {
        {"GuessNumber", Module1::GuessNumber},
        {"StudentScore", Module1::StudentScore},
        {"Num", Module1::Num},
        {"GameLevel", Module1::GameLevel},
        {"Aces", Module1::Aces},
        {"WordsThisGame", Module1::WordsThisGame},
        {"RndNum", Module1::RndNum},
        {"Freshness", Module1::Freshness},
        {"SelectedStatus", Module1::SelectedStatus},
        {"RSCount", Module1::RSCount},
        {"NextIdx", Module1::NextIdx},
        {"GuessesRemaining", Module1::GuessesRemaining},
        {"GotHint", Module1::GotHint},
        {"TTime", Module1::TTime},
    };
    const std::vector<std::pair<const char*, int32_t>> expected = {
        {"GuessNumber", 1},    {"StudentScore", 0},  {"Num", 0},     {"GameLevel", 1},
        {"Aces", 0},           {"WordsThisGame", 0}, {"RndNum", 1},  {"Freshness", 1},
        {"SelectedStatus", 0}, {"RSCount", 0},       {"NextIdx", 1}, {"GuessesRemaining", 100},
        {"GotHint", 0},        {"TTime", 10},
    };
    EXPECT_EQ(integers, expected);

    for (const rt::String* s :
         {&Module1::StudentName, &Module1::CurrentWord, &Module1::CurrentDef, &Module1::L1,
          &Module1::L2, &Module1::L3, &Module1::L4, &Module1::L12, &Module1::L34})
        EXPECT_TRUE(s->empty());
    EXPECT_FALSE(Module1::db);
    EXPECT_FALSE(Module1::rs);
    EXPECT_FALSE(Module1::rec);
    EXPECT_FALSE(Module1::myDate);

    // Three arrays with the indices 0 to 300, each element empty or 0, and nothing beyond.
    for (const auto& texts : {Module1::Word4, Module1::Def4}) {
        // The assertions stop the test here, because the loop below would otherwise dereference a
        // nil array or index past a shorter one.
        ASSERT_TRUE(texts);
        // The bound is the last valid index, not the size: 300 means 301 elements, which is why
        // the loop includes 300 and 301 has to throw.
        ASSERT_EQ(texts->ubound(), 300);
        for (int32_t i = 0; i <= 300; ++i) EXPECT_TRUE((*texts)(i).empty());
        EXPECT_THROW((*texts)(301), rt::OutOfBoundsException);
        EXPECT_THROW((*texts)(-1), rt::OutOfBoundsException);
    }
    ASSERT_TRUE(Module1::WordUsed);
    ASSERT_EQ(Module1::WordUsed->ubound(), 300);
    for (int32_t i = 0; i <= 300; ++i) EXPECT_EQ((*Module1::WordUsed)(i), 0);
    // Both arrays hold the same empty strings, so only their addresses can show that they are two
    // objects and that writing to one leaves the other alone.
    EXPECT_NE(Module1::Word4.get(), Module1::Def4.get());
}

}  // namespace
