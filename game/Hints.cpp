#include "game/Hints.h"

#include <cstddef>

#include "game/RowJudgement.h"

namespace game {

namespace {

using enum HintPress::Action;

struct CaptionStep {
    std::string_view caption;
    HintPress press;
};

constexpr std::array<CaptionStep, 14> kCaptions = {{
    {"First Hint", {RevealLetter, "Second Hint"}},
    {"Second Hint", {RevealLetter, "Third Hint"}},
    {"Third Hint", {RevealLetter, "Fourth Hint"}},
    {"Fourth Hint", {RevealLetter, "Fifth Hint"}},
    {"Fifth Hint", {RevealLetter, "Sixth Hint"}},
    {"Sixth Hint", {RevealLetter, "Seventh Hint"}},
    {"Seventh Hint", {RevealLetter, "Eighth Hint"}},
    {"Eighth Hint", {RevealLetter, "Ninth Hint"}},
    {"Ninth Hint", {RevealLetter, "Tenth Hint"}},
    {"Tenth Hint", {RevealLetter, "No More Hints!"}},
    {"No More Hints!", {ShowMessage, "You have NO Hints left..."}},
    {"You have NO Hints left...", {ShowMessage, "You only get 10 hints per game"}},
    {"You only get 10 hints per game", {ShowMessage, "Don't make me hide this hint button!"}},
    {"Don't make me hide this hint button!", {HideButton, {}}},
}};

}  // namespace

HintPress PressHint(std::string_view caption) {
    for (const CaptionStep& step : kCaptions) {
        if (SameText(caption, step.caption))
            return step.press;
    }
    return {Nothing, {}};
}

std::optional<int32_t> HintRow(const std::array<bool, 7>& firstBoxShown) {
    for (int32_t row = static_cast<int32_t>(firstBoxShown.size()); row >= 1; --row) {
        if (firstBoxShown[static_cast<size_t>(row - 1)])
            return row;
    }
    return std::nullopt;
}

std::optional<int32_t> FirstEmptyColumn(const std::array<std::string_view, 4>& rowTexts) {
    for (size_t k = 0; k < rowTexts.size(); ++k) {
        if (rowTexts[k].empty())
            return static_cast<int32_t>(k + 1);
    }
    return std::nullopt;
}

}  // namespace game
