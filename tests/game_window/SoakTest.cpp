// Many games in one process, played by a seeded random player: typing, hints, timeouts and
// solutions, past several passes of the word list. VERBALUNE_SOAK_GAMES sets the number of games.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "GameFixture.h"
#include "game/WordList.h"
#include "game_state/Module1.h"
#include "runtime/ui/Runtime.h"
#include "windows/Window3.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps freed memory in quarantine, so the resident size says nothing
// there; its leak checker looks at what is left when the process ends instead.
constexpr bool kResidentSizeIsMeaningful = false;
#else
constexpr bool kResidentSizeIsMeaningful = true;
#endif

int GamesToPlay() {
    if (const char* games = std::getenv("VERBALUNE_SOAK_GAMES"))
        return std::max(1, std::atoi(games));
    return 300;
}

// Resident memory in KiB.
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * 4;
}

}  // namespace

TEST_F(GameTest, SoakManyGamesAcrossPassesOfTheList) {
    const int games = GamesToPlay();
    std::mt19937 random(20240101);
    auto chance = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int passes = 0;
    int32_t lastIndex = 0;
    long residentAfterWarmUp = 0;
    // The row being played: the lowest one whose first box shows; 0 when none does.
    auto currentRow = [&] {
        int32_t row = 7;
        while (row >= 1 && !Box(4 * row - 3)->Visible()) --row;
        return row;
    };

    for (int game = 0; game < games; ++game) {
        rt::Ref<Window1> window = StartGame();
        for (int step = 0; step < 300 && OpenGameWindow(); ++step) {
            const int32_t row = currentRow();
            switch (chance(10)) {
                case 0:
                case 1:
                case 2:
                case 3:  // type the word into the row being played
                    if (row > 0 && harness().click(*Box(4 * row - 3))) {
                        for (char c : Module1::CurrentWord.str())
                            harness().typeIntoFocus(std::string(1, c));
                    }
                    break;
                case 4:
                case 5:
                    if (row > 0 && harness().click(*Box(4 * row - 3))) {
                        for (char c : WrongRow()) harness().typeIntoFocus(std::string(1, c));
                    }
                    break;
                case 6:
                    harness().press(*window->BevelButton3());
                    break;
                case 7:
                    Advance(chance(12000));  // let the countdown expire
                    break;
                case 8:  // a stray key in any box, a digit, a letter or punctuation
                    harness().type(*Box(1 + chance(28)), std::string(1, "a7!2x1"[chance(6)]));
                    break;
                default:
                    if (chance(50) == 0)
                        harness().press(*window->BevelButton1());
                    break;
            }
            Advance(chance(700));
            ASSERT_GE(Module1::RndNum, 1);
            ASSERT_LT(Module1::RndNum, static_cast<int32_t>(kWordListSize));
            ASSERT_EQ(Module1::L1.size() + Module1::L4.size(), 2) << "an empty word was played";
            if (Module1::RndNum < lastIndex)
                ++passes;
            lastIndex = Module1::RndNum;
        }
        if (OpenGameWindow())
            harness().press(*window->BevelButton1());
        if (rt::Ref<rt::Window> board = rt::GetImplicitWindow_(Window3::kClassName))
            board->Close();
        ASSERT_FALSE(OpenGameWindow());
        ASSERT_TRUE(harness().unhandled().empty()) << harness().unhandled().front();
        ClearLogs();
        if (game == games / 10)
            residentAfterWarmUp = ResidentKiB();
    }
    RecordProperty("passes", passes);
    EXPECT_GE(passes, games >= 300 ? 3 : 0);
    // Flat memory: whatever the games leave behind stays small however many are played.
    if (kResidentSizeIsMeaningful) {
        EXPECT_LT(ResidentKiB() - residentAfterWarmUp, 32 * 1024);
    }
}
