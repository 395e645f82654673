#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ProgramFolder.h"
#include "runtime/core/Object.h"
#include "runtime/testing/Harness.h"
#include "runtime/ui/Runtime.h"
#include "runtime/ui/Window.h"

class Window2;
class Window3;

// One row of Scores as SQLite holds it.
struct ScoreRow {
    int64_t idx;
    std::string name;
    int64_t score;
    std::string date;
    friend bool operator==(const ScoreRow&, const ScoreRow&) = default;
    friend void PrintTo(const ScoreRow& r, std::ostream* os) {
        *os << "{" << r.idx << ", \"" << r.name.substr(0, 40) << "\", " << r.score << ", \""
            << r.date << "\"}";
    }
};

// The score database of a test, reached with SQLite's own API, apart from the program's.
class ScoreFile {
  public:
    explicit ScoreFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }
    // A new database with the shipped schema (resources/db4.sql).
    void create() const;
    void add(const ScoreRow& row) const;
    // One row of `name` per score, Idx counting up from `firstIdx`, dates in the past.
    void addScores(const std::string& name, const std::vector<int64_t>& scores,
                   int64_t firstIdx = 1) const;
    // Every row in the order it was stored.
    std::vector<ScoreRow> rows() const;
    // Runs SQL on a connection of its own, failing the test on an error.
    void exec(const std::string& sql) const;

  private:
    std::filesystem::path path_;
};

// A fresh process of the program on the headless presenter and the virtual clock: classes
// registered and game state set up as at start-up, the executable's folder a temporary one with
// copies of the shipped resources beside it and its own db4.sqlite (not created until a test
// asks).
// Every test ends with no exception having escaped a handler.
class WindowsTest : public ::testing::Test {
  protected:
    WindowsTest();
    ~WindowsTest() override;
    void TearDown() override;

    // Opens the score board for `name` after a game that scored `score`.
    rt::Ref<Window3> OpenBoard(const std::string& name, int32_t score);
    rt::Ref<Window2> OpenSignIn();

    // The open window of a class; nil when none.
    template <class W>
    rt::Ref<W> Open(std::string_view className) const {
        return rt::ref_cast<W>(rt::GetImplicitWindow_(className));
    }
    static size_t OpenWindowCount();

    // Commits that succeeded, inserts attempted, since the test began.
    int32_t commits() const { return commits_; }
    int32_t insertAttempts() const { return inserts_; }
    int32_t Count(const std::string& sound) const;

    rt::testing::Harness harness;
    ProgramFolder folder;
    std::filesystem::path root;
    std::filesystem::path bin;
    ScoreFile scores;

  private:
    int32_t commits_ = 0;
    int32_t inserts_ = 0;
};
