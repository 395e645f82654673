#include "game/RowJudgement.h"

#include <cstddef>

#include "game/LetterGrid.h"

namespace game {

namespace {

constexpr char FoldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    }
    return true;
}

bool IsLetter(std::string_view text) {
    return text.size() == 1 && FoldAscii(text[0]) >= 'a' && FoldAscii(text[0]) <= 'z';
}

std::array<Verdict, 4> JudgeRow(const RowTexts& guess, const RowTexts& letters) {
    std::array<Verdict, 4> verdicts{};
    for (size_t k = 0; k < guess.size(); ++k) {
        verdicts[k] = Verdict::Absent;
        if (SameText(guess[k], letters[k])) {
            verdicts[k] = Verdict::Match;
            continue;
        }
        for (size_t other = 0; other < letters.size(); ++other) {
            if (other != k && SameText(guess[k], letters[other])) {
                verdicts[k] = Verdict::Elsewhere;
                break;
            }
        }
    }
    return verdicts;
}

bool IsSolved(const std::array<Verdict, 4>& verdicts) {
    for (Verdict v : verdicts) {
        if (v != Verdict::Match)
            return false;
    }
    return true;
}

FailedRowOutcome FailedRow(int32_t row) {
    if (row >= LetterGrid::kRows)
        return {.endsGame = true,
                .nextRow = 0,
                .titleRed = false,
                .titleBlinks = false,
                .armsNextRow = false};
    return {.endsGame = false,
            .nextRow = row + 1,
            .titleRed = row >= 5,
            .titleBlinks = row == 6,
            .armsNextRow = row >= 4};
}

}  // namespace game
