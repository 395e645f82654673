/*
 * Checks the points for a solved word, the progress they lead to, the texts that announce them and
 * the ace cards. ScoreSolution takes the progress before a word and returns the progress after it,
 * so each case stands alone with no game state to set up.
 */
#include "game/Scoring.h"

#include <gtest/gtest.h>

namespace {

TEST(Scoring, PointsByTheSolvedRowTheHintAndTheLevel) {
    struct Case {
        int32_t row;
        bool hinted;
        int32_t level;
        int32_t points;
    };
    // The level multiplies only an unhinted first row: 100 times 3 gives 300, while a hint cuts
    // that to a flat 10. Row 2 earns 80 at level 5 as at level 1, and rows outside 1 to 7 earn
    // nothing.
    const Case cases[] = {
        {1, false, 1, 100}, {1, false, 3, 300}, {1, false, 9, 900}, {1, true, 3, 10},
        {2, false, 5, 80},  {2, true, 1, 80},   {3, true, 1, 60},   {4, false, 1, 40},
        {5, false, 1, 20},  {6, false, 1, 10},  {7, true, 2, 5},    {0, false, 1, 0},
        {8, false, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::PointsFor(c.row, c.hinted, c.level), c.points)
            << "row " << c.row << (c.hinted ? " hinted" : "") << " level " << c.level;
    }
    // Starts at row 2 because an ace has its own message. Building the text from PointsFor keeps
    // the announced points equal to those added.
    for (int32_t row = 2; row <= 7; ++row) {
        EXPECT_EQ(game::PointsMessage(row),
                  "Add " + std::to_string(game::PointsFor(row, false, 1)) + " points");
    }
    // A fixed text, so that the loop cannot pass with both sides wrong in the same way.
    EXPECT_EQ(game::PointsMessage(7), "Add 5 points");
}

TEST(Scoring, AcesCountTowardTheLevelAndTheFourthRaisesIt) {
    struct Case {
        const char* name;
        int32_t row;
        bool hinted;
        game::Progress before;
        game::Progress after;
        bool ace;
        bool levelUp;
    };
    // Progress is score, aces, level. The fourth ace at level 9 adds 9 times 100 to 50, giving
    // 950, and only then moves to level 10. The ace count stays at 4 here; CardsFor is what sets
    // it back to 0.
    const Case cases[] = {
        {"first ace", 1, false, {0, 0, 1}, {100, 1, 1}, true, false},
        // The fourth ace is worth the level before the rise.
        {"fourth ace of level 1", 1, false, {300, 3, 1}, {400, 4, 2}, true, true},
        {"fourth ace of level 9", 1, false, {50, 3, 9}, {950, 4, 10}, true, true},
        {"first row after a hint", 1, true, {100, 3, 1}, {110, 3, 1}, false, false},
        {"second row", 2, false, {0, 3, 2}, {80, 3, 2}, false, false},
        {"seventh row after a hint", 7, true, {5, 1, 1}, {10, 1, 1}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const game::Solution s = game::ScoreSolution(c.row, c.hinted, c.before);
        EXPECT_EQ(s.after.score, c.after.score);
        EXPECT_EQ(s.after.aces, c.after.aces);
        EXPECT_EQ(s.after.level, c.after.level);
        EXPECT_EQ(s.points, c.after.score - c.before.score);
        EXPECT_EQ(s.ace, c.ace);
        EXPECT_EQ(s.levelUp, c.levelUp);
    }
    EXPECT_TRUE(game::LevelUpPlaysSound(2));
    EXPECT_FALSE(game::LevelUpPlaysSound(3));
    EXPECT_FALSE(game::LevelUpPlaysSound(10));
}

TEST(Scoring, TextsCarryTheLevel) {
    EXPECT_EQ(game::AceMessage(1), "ACE... add 100 points");
    EXPECT_EQ(game::AceMessage(3), "ACE... add 300 points");
    EXPECT_EQ(game::LevelBanner(2), "Level 2");
    EXPECT_EQ(game::LevelTitle(10), "Verbalune - Level 10");
}

TEST(Scoring, CardsCountTheAcesOfTheLevel) {
    using enum game::CardFace;
    struct Case {
        int32_t aces;
        game::AceCards expected;
    };
    // With 2 aces, card 2 is shown and the next face is Hearts. At 4 the face stays unchanged and
    // acesAfter drops to 0.
    const Case cases[] = {
        {0, {true, 0, Clubs, 0}},      {1, {false, 1, Diamonds, 1}},
        {2, {false, 2, Hearts, 2}},    {3, {false, 3, Spades, 3}},  // the face of the fourth ace
        {4, {false, 4, Unchanged, 0}},  // the level has risen: the count starts again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aces);
        const game::AceCards got = game::CardsFor(c.aces);
        EXPECT_EQ(got.hideAll, c.expected.hideAll);
        EXPECT_EQ(got.shownCard, c.expected.shownCard);
        EXPECT_EQ(got.nextFace, c.expected.nextFace);
        EXPECT_EQ(got.acesAfter, c.expected.acesAfter);
    }
}

}  // namespace
