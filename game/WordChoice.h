#pragma once

#include <cstdint>

// The choice of the next word: the list is played in order, one or two entries on from the last
// word played, by the parity of the clock's second. The position and the played marks belong to
// the process, so a new game goes on from where the previous one left off.
namespace game {

struct NextEntry {
    int32_t index;  // the entry to play
    bool newPass;   // every played mark is to be cleared first
};

// `current` is the index of the last word taken; `currentPlayed` tells whether it is marked as
// played, which only the first choice of a process (or of a new pass) finds it not to be: then
// it is played itself. Past the last filled entry the list holds only empty words, which no row
// can ever match, and past 300 there is no entry at all; so a step that would leave the filled
// list starts a new pass at index 1, which keeps real words coming for the life of the process
// and every index inside the tables. Index 0 is never played.
NextEntry StepToNextEntry(int32_t current, bool currentPlayed, bool evenSecond);

}  // namespace game
