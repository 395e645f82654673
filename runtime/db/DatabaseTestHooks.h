#pragma once

#include <chrono>
#include <functional>

// Test hooks of SQLiteDatabase's wait for another connection's lock. The program never calls
// them; they live apart from SQLiteDatabase.h so that its users see only what they use.
namespace rt {

// How long an operation of any database waits for a lock before it fails, from the next wait
// on. Zero or less restores the shipped wait.
void SetDatabaseBusyTimeout_(std::chrono::milliseconds wait);
std::chrono::milliseconds DatabaseBusyTimeout_();

// Called on the waiting thread each time an operation of any database finds another
// connection's lock in its way, before it waits. An empty function removes it.
void SetDatabaseBusyObserver_(std::function<void()> observer);

}  // namespace rt
