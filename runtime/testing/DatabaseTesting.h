#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "runtime/db/DatabaseProbes.h"
#include "runtime/db/SQLiteDatabase.h"

struct sqlite3;

// What tests do to the score store beyond what the program does: refuse writes, watch every
// operation, and shorten the wait for another connection's lock. Each setting holds for every
// database of the process until it is set back.
namespace rt::testing {

// The next `count` calls of InsertRecord, on any database of the process, are refused by the
// database itself (its authorizer denies the insert, SQLITE_AUTH) and set Error. 0 cancels what
// is left.
void RefuseInserts(int32_t count);
int32_t PendingInsertRefusals();

// Called after every Connect, InsertRecord, Commit, Rollback and Close of any database. An empty
// function removes it.
void ObserveDatabases(std::function<void(const SQLiteDatabase&, DatabaseEvent)> observer);

// How long an operation of any database waits for a lock before it fails, from the next wait
// on. Zero or less restores the shipped wait.
void SetDatabaseBusyTimeout(std::chrono::milliseconds wait);
std::chrono::milliseconds DatabaseBusyTimeout();
// Called on the waiting thread each time an operation of any database finds another
// connection's lock in its way, before it waits. An empty function removes it.
void ObserveDatabaseBusy(std::function<void()> observer);

// Another program on a database file that holds a lock for a moment: its own connection runs
// `take` at once (say "BEGIN EXCLUSIVE"), and a thread of its own runs `release` as soon as one of
// our databases has been seen waiting for that lock, or once the test is done without waiting.
// While it lives it is the process's busy observer. Throws std::runtime_error when the lock
// cannot be taken.
class BriefLock {
  public:
    BriefLock(const std::filesystem::path& file, const char* take, const char* release);
    ~BriefLock();
    BriefLock(const BriefLock&) = delete;
    BriefLock& operator=(const BriefLock&) = delete;

    // How often our side waited; the lock is gone once this returns.
    int waits();
    // SQLite's result of `release` (SQLITE_OK when it let go); meaningful once waits() returned.
    int released();

  private:
    void join();

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::condition_variable seen_;
    int waits_ = 0;
    bool done_ = false;
    int released_ = 0;
    std::thread releaser_;
};

}  // namespace rt::testing
