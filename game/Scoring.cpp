#include "game/Scoring.h"

#include <array>
#include <cstddef>

namespace game {

namespace {

constexpr int32_t kAceValuePerLevel = 100;
constexpr int32_t kHintedFirstRowPoints = 10;

// Points for a solution in rows 2 to 7.
constexpr std::array<int32_t, 6> kLaterRowPoints = {80, 60, 40, 20, 10, 5};

}  // namespace

int32_t PointsFor(int32_t row, bool hinted, int32_t level) {
    if (row == 1)
        return hinted ? kHintedFirstRowPoints : kAceValuePerLevel * level;
    if (row >= 2 && row <= 7)
        return kLaterRowPoints[static_cast<size_t>(row - 2)];
    return 0;
}

Solution ScoreSolution(int32_t row, bool hinted, Progress before) {
    Solution s{.after = before,
               .points = PointsFor(row, hinted, before.level),
               .ace = false,
               .levelUp = false};
    s.after.score += s.points;
    if (row == 1) {
        s.ace = !hinted;
        if (s.ace)
            s.after.aces += 1;
        s.levelUp = s.after.aces == kAcesPerLevel;
        if (s.levelUp)
            s.after.level += 1;
    }
    return s;
}

std::string AceMessage(int32_t level) {
    return "ACE... add " + std::to_string(kAceValuePerLevel * level) + " points";
}

std::string PointsMessage(int32_t row) {
    return "Add " + std::to_string(PointsFor(row, false, 1)) + " points";
}

std::string LevelBanner(int32_t level) {
    return "Level " + std::to_string(level);
}

std::string LevelTitle(int32_t level) {
    return "Verbalune - Level " + std::to_string(level);
}

AceCards CardsFor(int32_t aces) {
    switch (aces) {
        case 0:
            return {true, 0, CardFace::Clubs, 0};
        case 1:
            return {false, 1, CardFace::Diamonds, 1};
        case 2:
            return {false, 2, CardFace::Hearts, 2};
        case 3:
            return {false, 3, CardFace::Spades, 3};
        case 4:
            return {false, 4, CardFace::Unchanged, 0};
        default:
            return {false, 0, CardFace::Unchanged, aces};
    }
}

}  // namespace game
