#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Points for a solved word, aces and levels.
namespace game {

inline constexpr int32_t kAcesPerLevel = 4;

// Points for a word solved in `row` (1 to 7): a first-row solution without a hint is an ace,
// worth 100 times the level; after a hint it earns 10; rows 2 to 7 earn 80, 60, 40, 20, 10 and
// 5 whether or not a hint was taken. Any other row earns nothing.
int32_t PointsFor(int32_t row, bool hinted, int32_t level);

// Where the player stands: the game's score and level, and the aces toward the next level.
struct Progress {
    int32_t score;
    int32_t aces;
    int32_t level;
};

struct Solution {
    Progress after;
    int32_t points;
    bool ace;      // a first-row solution without a hint
    bool levelUp;  // the fourth ace of the level; the level has no upper limit
};

// Scores a word solved in `row`. The ace is worth the level before any rise, so the fourth ace
// of level 1 earns 100. The aces stay at 4 until the next word is taken (see CardsFor).
Solution ScoreSolution(int32_t row, bool hinted, Progress before);

// Only the rise to level 2 is greeted with a sound.
constexpr bool LevelUpPlaysSound(int32_t newLevel) {
    return newLevel == 2;
}

// The points message, written when a word is taken: "ACE... add 100 points" at level 1.
std::string AceMessage(int32_t level);
// The points message after a failed row: what a solution in `row` (2 to 7) earns.
std::string PointsMessage(int32_t row);
inline constexpr std::string_view kHintedFirstRowMessage =
    "Correct guess with hint... add 10 points";
std::string LevelBanner(int32_t level);  // "Level 2"
std::string LevelTitle(int32_t level);   // "Verbalune - Level 2"

// The ace cards shown when a word is taken: the small card that counts the aces of the level and
// the face that the big card shows if the word is aced.
enum class CardFace { Clubs, Diamonds, Hearts, Spades, Unchanged };

struct AceCards {
    bool hideAll;       // no ace yet in this level: all four small cards are hidden
    int32_t shownCard;  // 1 to 4: the one small card shown; 0: none; cards shown before stay
    CardFace nextFace;
    int32_t acesAfter;  // the fourth ace has raised the level: the count starts again
};

AceCards CardsFor(int32_t aces);

}  // namespace game
