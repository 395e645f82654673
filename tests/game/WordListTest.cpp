/*
 * Pins the word table to a vocabulary written out here, entry by entry, and checks what its
 * definitions must satisfy. The first test fixes which word stands at which index, and the ones
 * after it rely on those indices to tell the senses of a repeated word apart. Some definitions are
 * compared in full; the whole table is then held to general rules on characters, first letter and
 * not containing the answer. Moving, adding or removing an entry therefore means updating the
 * index tables here as well.
 */
#include "game/WordList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The vocabulary in play order, ten indices to a line; written out independently of the data so
// a moved, dropped or misspelt entry shows up by its index.
constexpr std::array<std::string_view, kWordListSize> kExpectedWords = {
    "bear", "cats", "dogs", "mole", "colt", "dove", "crow", "calf", "wasp", "goat",  // 0
    "hawk", "wolf", "wild", "lion", "mule", "nest", "pony", "lamb", "seal", "tame",  // 10
    "bean", "bush", "corn", "crop", "herb", "lime", "mint", "oats", "okra", "palm",  // 20
    "pine", "plum", "pear", "peas", "rain", "rice", "ripe", "rose", "sage", "vine",  // 30
    "hawk", "dove", "bull", "mole", "deer", "sage", "crop", "palm", "mold", "bean",  // 40
    "file", "file", "file", "land", "land", "sink", "sink", "fire", "fire", "fire",  // 50
    "tear", "tear", "date", "date", "cave", "cave", "loaf", "loaf", "cape", "cape",  // 60
    "hike", "hike", "bore", "bore", "dull", "dull", "pork", "pork", "duck", "duck",  // 70
    "flea", "flee", "gnat", "grub", "mite", "moth", "pupa", "slug", "tick", "worm",  // 80
    "gray", "pink", "ruby", "fish", "hare", "clam", "crab", "crab", "mare", "tuna",  // 90
    "fern", "tree", "weed", "frog", "toad", "newt", "iron", "gold", "lead", "lead",  // 100
    "limp", "limp", "fowl", "foul", "flop", "flop", "club", "club", "lame", "lame",  // 110
    "deal", "deal", "inch", "inch", "iron", "body", "head", "hair", "nose", "face",  // 120
    "chin", "back", "hand", "nail", "foot", "skin", "knee", "body", "head", "nose",  // 130
    "face", "back", "hand", "nail", "foot", "foot", "skin", "skin", "skin", "lung",  // 140
    "calf", "back", "hand", "vein", "fist", "foot", "skin", "skin", "skin", "lung",  // 150
};

// Accepts the bytes 0x20 to 0x7e, so tabs, line breaks and each byte of a multi-byte UTF-8
// character fail. An empty text passes, which is why the caller rejects empty definitions first.
bool isAsciiText(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) {
        // Read as unsigned, a byte such as 0xE2 is 226 and fails the upper bound whether or not
        // plain char is signed.
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7f;
    });
}

// Lets the search for a word inside its definition ignore case, since the definition tests fix the
// case of the first letter only.
std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // std::tolower is undefined for negative values other than EOF, so the char goes through
        // unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The length check is an ASSERT and ends the test at the first entry that is not four letters
// long, while a wrong word of the right length is reported and the loop goes on.
TEST(WordList, WordsAreFourLowerCaseLettersInPlayOrder) {
    for (std::size_t i = 0; i < kWordListSize; ++i) {
        const std::string_view word = kWordList[i].word;
        SCOPED_TRACE("index " + std::to_string(i));
        EXPECT_EQ(word, kExpectedWords[i]);
        ASSERT_EQ(word.size(), 4u);
        EXPECT_TRUE(
            std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
    }
}

// Compares whole texts, because the general rules further down would still accept a reworded
// definition or two swapped ones.
TEST(WordList, KeepsTheFixedDefinitionsCharacterForCharacter) {
    struct Case {
        std::size_t index;
        std::string_view definition;
    };
    // Several rows cover words that are easy to mix up: 50 to 52 are the three senses of "file",
    // 57 to 59 those of "fire", 80 and 81 are "flea" and "flee", 112 and 113 "fowl" and "foul".
    const Case cases[] = {
        {0, "a large heavy mammal that walks on the soles of its feet"},
        {1, "two or more feline animals"},
        {5, "a type of pigeon associated with peace"},
        {10, "a bird of prey related to the falcon"},
        {12, "not tame"},
        {19, "not wild"},
        {40, "a person who supports or advocates war"},
        {41, "a person opposed to war"},
        {50, "a folder or box used to keep documents"},
        {51, "a long, flat, rough metal tool used to sharpen other tools"},
        {52, "a named collection of information on a computer"},
        {57, "to discharge from employment"},
        {58, "a state of combustion that produces heat, flames and smoke"},
        {59, "to discharge a weapon such as a gun"},
        {80, "a small parasitic wingless insect that feeds on the blood of mammals"},
        {81, "to run away from"},
        {112, "a bird of any kind"},
        {113, "offensive to the senses"},
        // "vertebrates" in full: earlier copies of the list dropped its second "r".
        {135, "the outer covering of the body in vertebrates"},
        {146, "the outer surface of a ship or rocket"},
        {147, "to remove the outer covering from"},
        {148, "the largest organ of the human body"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kWordList[c.index].definition, c.definition) << "index " << c.index;
    }
}

// Covers the last ten entries, 150 to 159, checking how each one starts and that text follows, but
// not the full wording.
TEST(WordList, CompletedDefinitionsKeepTheirFirstWord) {
    // The blank is part of each prefix, so "the " is not satisfied by a definition that starts
    // with "them".
    const std::string_view firstWords[] = {"to ", "to ",  "the ", "the ", "a ",
                                           "a ",  "the ", "to ",  "the ", "a "};
    for (std::size_t k = 0; k < std::size(firstWords); ++k) {
        // k runs from 0 to 9, so the first prefix belongs to index 150 and the last to index 159.
        const std::size_t index = 150 + k;
        const std::string_view def = kWordList[index].definition;
        const std::string_view first = firstWords[k];
        SCOPED_TRACE("index " + std::to_string(index));
        EXPECT_TRUE(def.starts_with(first)) << def;
        // A real phrase follows the first word, not more blanks.
        ASSERT_GT(def.size(), first.size() + 3);
        // The length assertion above keeps this index inside the text: after "to " it demands at
        // least seven characters in all.
        EXPECT_NE(def[first.size()], ' ');
    }
}

// A repeated word is legal only at the listed indices, and its definitions must differ from one
// another.
TEST(WordList, RepeatedWordsStandAtTheirIndicesWithADifferentSenseEach) {
    const std::map<std::string_view, std::vector<std::size_t>> expected = {
        {"mole", {3, 43}},
        {"dove", {5, 41}},
        {"calf", {7, 150}},
        {"hawk", {10, 40}},
        {"bean", {20, 49}},
        {"crop", {23, 46}},
        {"palm", {29, 47}},
        {"sage", {38, 45}},
        {"file", {50, 51, 52}},
        {"land", {53, 54}},
        {"sink", {55, 56}},
        {"fire", {57, 58, 59}},
        {"tear", {60, 61}},
        {"date", {62, 63}},
        {"cave", {64, 65}},
        {"loaf", {66, 67}},
        {"cape", {68, 69}},
        {"hike", {70, 71}},
        {"bore", {72, 73}},
        {"dull", {74, 75}},
        {"pork", {76, 77}},
        {"duck", {78, 79}},
        {"crab", {96, 97}},
        {"iron", {106, 124}},
        {"lead", {108, 109}},
        {"limp", {110, 111}},
        {"flop", {114, 115}},
        {"club", {116, 117}},
        {"lame", {118, 119}},
        {"deal", {120, 121}},
        {"inch", {122, 123}},
        {"body", {125, 137}},
        {"head", {126, 138}},
        {"nose", {128, 139}},
        {"face", {129, 140}},
        {"back", {131, 141, 151}},
        {"hand", {132, 142, 152}},
        {"nail", {133, 143}},
        {"foot", {134, 144, 145, 155}},
        {"skin", {135, 146, 147, 148, 156, 157, 158}},
        {"lung", {149, 159}},
    };

    // Indices are appended in rising order, so each list can be compared directly with the sorted
    // ones above.
    std::map<std::string_view, std::vector<std::size_t>> positions;
    for (std::size_t i = 0; i < kWordListSize; ++i) {
        positions[kWordList[i].word].push_back(i);
    }
    std::map<std::string_view, std::vector<std::size_t>> repeated;
    for (const auto& [word, at] : positions) {
        if (at.size() > 1) {
            repeated.emplace(word, at);
        }
    }
    // The counts fit together: the 41 repeated words fill 93 places and the other 67 words one
    // each, which makes 160.
    EXPECT_EQ(positions.size(), 108u);
    EXPECT_EQ(repeated.size(), 41u);
    EXPECT_EQ(repeated, expected);

    // A set drops equal texts, so "skin" with its seven places passes only with seven different
    // definitions.
    for (const auto& [word, at] : repeated) {
        std::set<std::string_view> senses;
        for (std::size_t i : at) {
            senses.insert(kWordList[i].definition);
        }
        EXPECT_EQ(senses.size(), at.size()) << word << " repeats a definition";
    }
}

TEST(WordList, DefinitionsAreLowerCaseAsciiPhrasesWithoutTheirOwnWord) {
    for (std::size_t i = 0; i < kWordListSize; ++i) {
        // The binding goes by position, so it depends on the entry declaring the word before the
        // definition.
        const auto& [word, def] = kWordList[i];
        SCOPED_TRACE("index " + std::to_string(i) + " \"" + std::string(word) + "\"");
        // This must stop the test, because front() and back() below are undefined on an empty
        // text.
        ASSERT_FALSE(def.empty());
        EXPECT_TRUE(isAsciiText(def)) << def;
        EXPECT_TRUE(def.front() >= 'a' && def.front() <= 'z') << def;
        EXPECT_NE(def.back(), ' ') << def;
        // The word is the answer: a definition that spells it (even inside another word, as
        // "island" spells "land") gives it away.
        EXPECT_EQ(lowered(def).find(word), std::string::npos) << def;
    }
}

}  // namespace
