#include "game/WordChoice.h"

#include <gtest/gtest.h>

namespace {

TEST(WordChoice, MovesOnOneOrTwoEntriesByTheSecondAndStartsANewPassPastTheList) {
    struct Case {
        int32_t current;
        bool played;
        bool even;
        game::NextEntry expected;
    };
    const Case cases[] = {
        {1, false, true, {1, false}},  // the first choice of a process plays index 1 itself
        {1, true, true, {3, false}},      {1, true, false, {2, false}},
        {158, true, false, {159, false}},  // the last word of the list
        {158, true, true, {1, true}},      // would pass it
        {159, true, false, {1, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + (c.played ? " played" : "") +
                     (c.even ? " even" : " odd"));
        const game::NextEntry got = game::StepToNextEntry(c.current, c.played, c.even);
        EXPECT_EQ(got.index, c.expected.index);
        EXPECT_EQ(got.newPass, c.expected.newPass);
    }
}

}  // namespace
