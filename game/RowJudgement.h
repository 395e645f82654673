#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The judgement of a submitted row: how each box's text stands to the hidden word, and what a
// failed row leads to.
namespace game {

// The game's equality of two texts: ASCII letters compare without case ("E" equals "e"),
// everything else byte for byte. It is the runtime's string equality, so a box's text, the
// letter test and the word's letters all agree on one case rule.
bool SameText(std::string_view a, std::string_view b);

// True for exactly one of the texts "a" to "z" (or a capital, by SameText).
bool IsLetter(std::string_view text);

enum class Verdict {
    Match,      // the word's letter in the box's own column
    Elsewhere,  // a letter of the word in another column
    Absent,     // neither; also an empty box or a text of several characters
};

using RowTexts = std::array<std::string_view, 4>;

// Each box is judged by itself, its whole text against the word's letters (one character each):
// the word's letters are not used up, so a letter that occurs once in the word marks every box
// that holds it, Match in its own column and Elsewhere in any other.
std::array<Verdict, 4> JudgeRow(const RowTexts& guess, const RowTexts& letters);

// A row is solved when all four boxes match.
bool IsSolved(const std::array<Verdict, 4>& verdicts);

// A row solved below the first chimes before it is scored; the scoring chimes again.
constexpr bool ChimesBeforeScoring(int32_t row) {
    return row > 1;
}

// What a failed row leads to.
struct FailedRowOutcome {
    bool endsGame;     // the seventh row: no row is left to open
    int32_t nextRow;   // the row that opens below it; 0 when the game ends
    bool titleRed;     // rows 5 and 6: the word is nearly lost
    bool titleBlinks;  // row 6: the last row is next
    bool armsNextRow;  // rows 4 to 6: the next row's fourth box may submit once more
};

// `row` is 1 to 7.
FailedRowOutcome FailedRow(int32_t row);

}  // namespace game
