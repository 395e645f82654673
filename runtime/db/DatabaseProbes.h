#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

// Process-wide probes into every SQLiteDatabase, which the program never sets: the tests reach
// them through runtime/testing/DatabaseTesting.h. They live apart from SQLiteDatabase.h so that
// its users see only what they use.
namespace rt {

class SQLiteDatabase;

// What the observer is told; every call of the operation is reported, successful or not.
enum class DatabaseEvent { Connect, Insert, InsertFailed, Commit, Rollback, Close };

}  // namespace rt

namespace rt::database_probes {

// The next `count` calls of InsertRecord, on any database, are refused by the database itself.
void RefuseInserts(int32_t count);
int32_t PendingInsertRefusals();
// Called after every Connect, InsertRecord, Commit, Rollback and Close of any database.
void SetObserver(std::function<void(const SQLiteDatabase&, DatabaseEvent)> observer);
// How long an operation waits for another connection's lock; zero or less: the shipped wait.
void SetBusyTimeout(std::chrono::milliseconds wait);
std::chrono::milliseconds BusyTimeout();
// Called on the waiting thread each time an operation finds another connection's lock.
void SetBusyObserver(std::function<void()> observer);

}  // namespace rt::database_probes
