#include "game/WordChoice.h"

#include "game/WordList.h"

namespace game {

namespace {

constexpr int32_t kLastFilledEntry = static_cast<int32_t>(kWordListSize) - 1;
constexpr int32_t kFirstPlayedEntry = 1;

}  // namespace

NextEntry StepToNextEntry(int32_t current, bool currentPlayed, bool evenSecond) {
    if (!currentPlayed)
        return {current, false};
    const int32_t next = current + (evenSecond ? 2 : 1);
    if (next > kLastFilledEntry)
        return {kFirstPlayedEntry, true};
    return {next, false};
}

}  // namespace game
