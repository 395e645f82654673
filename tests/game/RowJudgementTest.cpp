/*
 * Checks how a guessed row is judged, how letters are compared and what follows a failed row.
 * JudgeRow gives one verdict per box and IsSolved reduces the four to a single answer; SameText
 * and IsLetter are tested at the edges of the ASCII letters, and FailedRow is walked through the
 * seven rows.
 */
#include "game/RowJudgement.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using enum game::Verdict;
using Verdicts = std::array<game::Verdict, 4>;

// Turns verdicts into a string such as "E-MM", so a failed case shows the whole row at once.
std::string Spell(const Verdicts& verdicts) {
    std::string out;
    for (game::Verdict v : verdicts) out += v == Match ? 'M' : v == Elsewhere ? 'E' : '-';
    return out;
}

TEST(RowJudgement, EachBoxIsJudgedByItselfAgainstTheWordsLetters) {
    struct Case {
        const char* word;
        game::RowTexts guess;
        const char* expected;  // M match, E elsewhere, - absent
    };
    const Case cases[] = {
        {"bear", {"b", "e", "a", "r"}, "MMMM"},
        // Letters are not used up: the one "e" of the word marks every box that holds it.
        {"bear", {"e", "e", "e", "e"}, "EMEE"},
        {"tree", {"e", "e", "e", "e"}, "EEMM"},
        {"bear", {"r", "x", "A", "r"}, "E-MM"},  // a capital counts as its letter
        // A box's whole text is compared: several characters or none equal no letter.
        {"bear", {"be", "", "a", "rr"}, "--M-"},
        {"cats", {"s", "t", "a", "c"}, "EEEE"},
    };
    for (const Case& c : cases) {
        const std::string word = c.word;
        // Words need four letters, one for each box. The pieces live in a named array so that they
        // outlast the JudgeRow call even if RowTexts merely refers to them.
        const std::array<std::string, 4> held = {word.substr(0, 1), word.substr(1, 1),
                                                 word.substr(2, 1), word.substr(3, 1)};
        const game::RowTexts letters = {held[0], held[1], held[2], held[3]};
        SCOPED_TRACE(word);
        const Verdicts verdicts = game::JudgeRow(c.guess, letters);
        EXPECT_EQ(Spell(verdicts), c.expected);
        EXPECT_EQ(game::IsSolved(verdicts), std::string(c.expected) == "MMMM");
    }
}

TEST(RowJudgement, OneCaseRuleForTextsAndTheLetterTest) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // "[" and "{", like "@" and "`", differ by the same single bit as a capital and its small
    // letter. Folding by that bit without a range check would wrongly make them equal.
    const Case cases[] = {
        {"e", "e", true},
        {"E", "e", true},
        {"e", "f", false},
        {"ab", "a", false},
        {"", "", true},
        {"", "a", false},
        {"[", "{", false},
        {"@", "`", false},
        {"\xc3\xa9", "\xc3\x89", false},  // é and É: only ASCII letters fold
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::SameText(c.a, c.b), c.same) << '"' << c.a << "\" \"" << c.b << '"';

    for (const char* letter : {"a", "m", "z", "A", "Z"})
        EXPECT_TRUE(game::IsLetter(letter)) << letter;
    // The backquote and the brace stand just before "a" and just after "z", so they catch a range
    // that is one too wide. The accented letter is two bytes in UTF-8 and so is not a single
    // letter.
    for (const char* other : {"", "1", "ab", "!", " ", "`", "{", "\xc3\xa9"})
        EXPECT_FALSE(game::IsLetter(other)) << '"' << other << '"';
}

TEST(RowJudgement, AFailedRowOpensTheNextUntilTheSeventhEndsTheGame) {
    struct Case {
        int32_t row;
        game::FailedRowOutcome expected;
    };
    // endsGame comes first and nextRow second: row 3 leads to row 4, while row 7 ends the game and
    // gives 0, as there is no row after it.
    const Case cases[] = {
        {1, {false, 2, false, false, false}}, {2, {false, 3, false, false, false}},
        {3, {false, 4, false, false, false}}, {4, {false, 5, false, false, true}},
        {5, {false, 6, true, false, true}},   {6, {false, 7, true, true, true}},
        {7, {true, 0, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const game::FailedRowOutcome got = game::FailedRow(c.row);
        EXPECT_EQ(got.endsGame, c.expected.endsGame);
        EXPECT_EQ(got.nextRow, c.expected.nextRow);
        EXPECT_EQ(got.titleRed, c.expected.titleRed);
        EXPECT_EQ(got.titleBlinks, c.expected.titleBlinks);
        EXPECT_EQ(got.armsNextRow, c.expected.armsNextRow);
        // Rows 2 to 7 chime before scoring and row 1 does not.
        EXPECT_EQ(game::ChimesBeforeScoring(c.row), c.row > 1);
    }
}

}  // namespace
