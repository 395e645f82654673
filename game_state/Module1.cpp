#include "game_state/Module1.h"

#include <utility>

#include "runtime/core/FolderItem.h"
#include "runtime/ui/Runtime.h"

namespace Module1 {

rt::String StudentName;
int32_t StudentScore = 0;

int32_t GameLevel = 0;
int32_t Aces = 0;
int32_t GuessesRemaining = 0;
int32_t GuessNumber = 0;
int32_t GotHint = 0;
int32_t TTime = 0;
int32_t Freshness = 0;
int32_t Num = 0;
int32_t WordsThisGame = 0;

rt::Ref<rt::Array<rt::String>> Word4;
rt::Ref<rt::Array<rt::String>> Def4;
rt::Ref<rt::Array<int32_t>> WordUsed;
int32_t RndNum = 0;
rt::String CurrentWord;
rt::String CurrentDef;
rt::String L1, L2, L3, L4;
rt::String L12, L34;

rt::Ref<rt::SQLiteDatabase> db;
rt::Ref<rt::RecordSet> rs;
rt::Ref<rt::DatabaseRecord> rec;
rt::Ref<rt::Date> myDate;
int32_t NextIdx = 0;
int32_t RSCount = 0;
int32_t SelectedStatus = 0;

namespace {

// The variable is empty before the old value goes, so whatever the old value's destruction
// does, it never sees the variable still holding it.
template <class T>
void release(T& variable) {
    T old = std::exchange(variable, T());
    (void)old;
}

}  // namespace

void GuessNumber_Init_() {
    GuessNumber = 1;
}
void Word4_Init_() {
    Word4 = rt::CreateArray<rt::String>(kWordTableUpperBound);
}
void Def4_Init_() {
    Def4 = rt::CreateArray<rt::String>(kWordTableUpperBound);
}
void StudentScore_Init_() {
    StudentScore = 0;
}
void Num_Init_() {
    Num = 0;
}
void GameLevel_Init_() {
    GameLevel = 1;
}
void Aces_Init_() {
    Aces = 0;
}
void WordUsed_Init_() {
    WordUsed = rt::CreateArray<int32_t>(kWordTableUpperBound);
}
void WordsThisGame_Init_() {
    WordsThisGame = 0;
}
void RndNum_Init_() {
    RndNum = 1;
}
void Freshness_Init_() {
    Freshness = 1;
}
void SelectedStatus_Init_() {
    SelectedStatus = 0;
}
void RSCount_Init_() {
    RSCount = 0;
}
void NextIdx_Init_() {
    NextIdx = 1;
}
void GuessesRemaining_Init_() {
    GuessesRemaining = 100;
}
void GotHint_Init_() {
    GotHint = 0;
}
void TTime_Init_() {
    TTime = 10;
}

void CurrentWord_Exit_() {
    release(CurrentWord);
}
void L1_Exit_() {
    release(L1);
}
void L2_Exit_() {
    release(L2);
}
void L3_Exit_() {
    release(L3);
}
void L4_Exit_() {
    release(L4);
}
void L12_Exit_() {
    release(L12);
}
void L34_Exit_() {
    release(L34);
}
void CurrentDef_Exit_() {
    release(CurrentDef);
}
void Word4_Exit_() {
    release(Word4);
}
void Def4_Exit_() {
    release(Def4);
}
void StudentName_Exit_() {
    release(StudentName);
}
void WordUsed_Exit_() {
    release(WordUsed);
}
void myDate_Exit_() {
    release(myDate);
}
void rs_Exit_() {
    release(rs);
}
void db_Exit_() {
    release(db);
}
void rec_Exit_() {
    release(rec);
}

void InitializeAll_() {
    GuessNumber_Init_();
    Word4_Init_();
    Def4_Init_();
    StudentScore_Init_();
    Num_Init_();
    GameLevel_Init_();
    Aces_Init_();
    WordUsed_Init_();
    WordsThisGame_Init_();
    RndNum_Init_();
    Freshness_Init_();
    SelectedStatus_Init_();
    RSCount_Init_();
    NextIdx_Init_();
    GuessesRemaining_Init_();
    GotHint_Init_();
    TTime_Init_();
}

void ReleaseAll_() {
    CurrentWord_Exit_();
    L1_Exit_();
    L2_Exit_();
    L3_Exit_();
    L4_Exit_();
    L12_Exit_();
    L34_Exit_();
    CurrentDef_Exit_();
    Word4_Exit_();
    Def4_Exit_();
    StudentName_Exit_();
    WordUsed_Exit_();
    myDate_Exit_();
    rs_Exit_();  // the record set goes before its database
    db_Exit_();
    rec_Exit_();
}

void OpenDB4() {
    // The new object replaces the old one, which is released without a close.
    db = rt::make<rt::SQLiteDatabase>();
    db->setDatabaseFile(rt::GetFolderItem("db4.sqlite", 0));

    // A second lookup of the same name for the existence test.
    rt::Ref<rt::FolderItem> location = rt::GetFolderItem("db4.sqlite", 0);
    if (!location)
        rt::RaiseNilObjectException();
    if (!location->Exists())
        rt::MsgBox("Could not find the database DB4");

    if (!db->Connect())
        rt::MsgBox("Could not connect to DB4");
}

}  // namespace Module1
