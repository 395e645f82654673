#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// One entry of the game's vocabulary: a four-letter lower-case word and the definition that the
// player is shown while guessing it.
struct WordEntry {
    std::string_view word;
    std::string_view definition;
};

inline constexpr std::size_t kWordListSize = 160;

// The built-in vocabulary in play order. Index i is copied into Module1::Word4(i) and
// Module1::Def4(i) at every game start. Many words come back at later indices with another sense,
// so a player meets the same spelling under a different definition. Constant-initialised: safe to
// read during static set-up.
extern const std::array<WordEntry, kWordListSize> kWordList;
