#pragma once

#include <cstdint>

#include "runtime/core/Array.h"
#include "runtime/core/Date.h"
#include "runtime/core/Object.h"
#include "runtime/core/String.h"
#include "runtime/db/DatabaseRecord.h"
#include "runtime/db/RecordSet.h"
#include "runtime/db/SQLiteDatabase.h"

// The game's one store of shared state: process-wide variables that every window reads and
// writes directly by name. Nothing resets the module as a whole; a game start assigns only its
// own per-game values. Counters and flags are 32-bit integers (flags hold 0 or 1).
//
// Each Integer and array variable has an initialiser `<Name>_Init_()` and each String, array and
// object variable a release routine `<Name>_Exit_()` (the trailing underscore stands for the
// leading "__" of the platform's names, which C++ reserves). Static set-up and teardown run them
// in fixed orders (InitializeAll_ and ReleaseAll_). Before the initialisers run, every variable
// holds 0, the empty text or nil.
namespace Module1 {

// Player and score.
extern rt::String StudentName;  // written only by the sign-in window
extern int32_t StudentScore;    // score of the current game

// Game progress and the counters that the game window's rules and handlers share.
extern int32_t GameLevel;         // an ace is worth 100 points times the level
extern int32_t Aces;              // aces towards the next level; survives a new game
extern int32_t GuessesRemaining;  // guesses left in the game; never below 0
extern int32_t GuessNumber;       // row (1 to 7) whose check the next submission runs
extern int32_t GotHint;           // flag: a hint was taken for the current word
extern int32_t TTime;             // seconds left of the word countdown
extern int32_t Freshness;         // flag: arms the row check of the fourth box of rows 3, 5, 6, 7
extern int32_t Num;               // step counter of the clearing animation and game-over sequence
extern int32_t WordsThisGame;     // slot of the solved-word column for the next solved word

// The word list (indices 0 to 300) and the word being played.
inline constexpr int32_t kWordTableUpperBound = 300;
extern rt::Ref<rt::Array<rt::String>> Word4;
extern rt::Ref<rt::Array<rt::String>> Def4;
extern rt::Ref<rt::Array<int32_t>> WordUsed;  // 1 marks an index already played; never cleared
extern int32_t RndNum;                        // index of the current word
extern rt::String CurrentWord;
extern rt::String CurrentDef;
extern rt::String L1, L2, L3, L4;  // the letters of the current word, one character each
extern rt::String L12, L34;        // its first two and last two letters

// The score board's database handles and counters.
extern rt::Ref<rt::SQLiteDatabase> db;
extern rt::Ref<rt::RecordSet> rs;
extern rt::Ref<rt::DatabaseRecord> rec;
extern rt::Ref<rt::Date> myDate;  // the moment the score board opened
extern int32_t NextIdx;           // Idx of the next stored score row
extern int32_t RSCount;           // rows of the player's score query
extern int32_t SelectedStatus;    // flag: the stored score's row was selected in this opening

// Initialisers.
void GuessNumber_Init_();
void Word4_Init_();
void Def4_Init_();
void StudentScore_Init_();
void Num_Init_();
void GameLevel_Init_();
void Aces_Init_();
void WordUsed_Init_();
void WordsThisGame_Init_();
void RndNum_Init_();
void Freshness_Init_();
void SelectedStatus_Init_();
void RSCount_Init_();
void NextIdx_Init_();
void GuessesRemaining_Init_();
void GotHint_Init_();
void TTime_Init_();

// Release routines: each empties its variable first and only then drops the old value, so a
// destructor that runs during the release never finds the variable still pointing at it.
void CurrentWord_Exit_();
void L1_Exit_();
void L2_Exit_();
void L3_Exit_();
void L4_Exit_();
void L12_Exit_();
void L34_Exit_();
void CurrentDef_Exit_();
void Word4_Exit_();
void Def4_Exit_();
void StudentName_Exit_();
void WordUsed_Exit_();
void myDate_Exit_();
void rs_Exit_();
void db_Exit_();
void rec_Exit_();

// Every initialiser in static set-up's order.
void InitializeAll_();
// Every release routine in static teardown's order.
void ReleaseAll_();

// Puts a new database object for "db4.sqlite" into `db` and connects it. Tells the player in a
// modal message box when the file is missing ("Could not find the database DB4") and when the
// connection fails ("Could not connect to DB4"); neither ends the routine. The previous object
// in `db` is released without being closed. Callers ask `db` itself whether it is usable.
void OpenDB4();

}  // namespace Module1
