// Opening a game window starts a game: the per-game values go back to their start, the word list
// is written afresh and the first word is taken. Aces, the word list's position and its played
// marks belong to the process and carry on from the previous game.

#include "game/Guesses.h"
#include "game/WordList.h"
#include "game_state/Module1.h"
#include "game_window/layout/GameColors.h"
#include "game_window/layout/Window1.h"
#include "resources/Resources.h"
#include "runtime/core/Text.h"

void Window1::Event_Open() {
    setBackColor(GameColors::WindowGreen);
    Chimes()->Play();
    Module1::GameLevel = 1;
    Module1::Freshness = 1;
    Module1::StudentScore = 0;
    Label3()->setText(rt::Str(game::kGuessesPerGame));
    Module1::TTime = game::kCountdownSeconds;
    Label7()->setText(rt::Str(Module1::TTime));
    Label5()->setText(rt::RuntimeAddString("Name: ", Module1::StudentName));
    Label6()->setText(rt::RuntimeAddString("Score: ", rt::Str(Module1::StudentScore)));
    CreateList401();
    HideCards();
    ClearList();
    Module1::WordsThisGame = 1;
    Module1::GuessesRemaining = game::kGuessesPerGame;
    Label1()->setTextColor(GameColors::TitleYellow);
    NextWord();
}

void Window1::CreateList401() {
    rt::Ref<rt::Array<rt::String>> words = Module1::Word4;
    rt::Ref<rt::Array<rt::String>> definitions = Module1::Def4;
    for (size_t i = 0; i < kWordList.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        words->at(index) = rt::String(kWordList[i].word);
        definitions->at(index) = rt::String(kWordList[i].definition);
    }
}
