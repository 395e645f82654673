/*
 * Forwards the test settings to database_probes, whose state the whole process shares, and builds
 * BriefLock on its busy observer. The lock's constructor takes a lock on a second SQLite
 * connection, then starts a thread that sleeps until the observer counts a wait. join() ends that
 * thread and must come before the results are read.
 */
#include "runtime/testing/DatabaseTesting.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace rt::testing {

void RefuseInserts(int32_t count) {
    database_probes::RefuseInserts(count);
}

int32_t PendingInsertRefusals() {
    return database_probes::PendingInsertRefusals();
}

void ObserveDatabases(std::function<void(const SQLiteDatabase&, DatabaseEvent)> observer) {
    database_probes::SetObserver(std::move(observer));
}

void SetDatabaseBusyTimeout(std::chrono::milliseconds wait) {
    database_probes::SetBusyTimeout(wait);
}

std::chrono::milliseconds DatabaseBusyTimeout() {
    return database_probes::BusyTimeout();
}

void ObserveDatabaseBusy(std::function<void()> observer) {
    database_probes::SetBusyObserver(std::move(observer));
}

BriefLock::BriefLock(const std::filesystem::path& file, const char* take, const char* release) {
    // Letting go may meet the waiter's short-lived read lock; that is waited out.
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK ||
        sqlite3_busy_timeout(db_, 5000) != SQLITE_OK ||
        sqlite3_exec(db_, take, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The text belongs to the connection, so it is copied before the close. A constructor that
        // throws gets no destructor call, hence the close here.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("the brief lock (" + std::string(take) +
                                 ") was not taken: " + why);
    }
    ObserveDatabaseBusy([this] {
        std::lock_guard lock(mutex_);
        ++waits_;
        seen_.notify_one();
    });
    releaser_ = std::thread([this, release] {
        std::unique_lock lock(mutex_);
        // The predicate also catches a wait counted before this thread arrived; done_ ends the
        // sleep when nobody ever waited.
        seen_.wait(lock, [this] { return waits_ > 0 || done_; });
        // The statement may block for up to 5000 ms, and the observer needs this mutex meanwhile.
        lock.unlock();
        released_ = sqlite3_exec(db_, release, nullptr, nullptr, nullptr);
    });
}

BriefLock::~BriefLock() {
    join();
    sqlite3_close(db_);
}

int BriefLock::waits() {
    join();
    return waits_;
}

int BriefLock::released() {
    join();
    return released_;
}

void BriefLock::join() {
    // Later calls return here, so waits(), released() and the destructor can come in any order.
    if (!releaser_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    seen_.notify_one();
    releaser_.join();
    // The observer captures this, so it must go before the object does.
    ObserveDatabaseBusy({});
}

}  // namespace rt::testing
