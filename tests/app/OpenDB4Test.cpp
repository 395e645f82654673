/*
 * Checks what OpenDB4 shows the player and what it leaves in Module1::db for a good, a missing and
 * a corrupt database file, and then for repeated calls. Each case prepares db4.sqlite in the
 * throw-away bin folder, calls the opener and reads the harness's message log. The fixture does
 * not call initialize(), so the opener works on the state that ProgramFolder has reset.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ProgramFolder.h"
#include "game_state/Module1.h"
#include "runtime/testing/Harness.h"

namespace {

class OpenDB4Test : public ::testing::Test {
  protected:
    rt::testing::Harness harness;
    ProgramFolder folder;
};

TEST_F(OpenDB4Test, WhatThePlayerIsToldDependsOnTheFile) {
    enum class File { Present, Absent, NotADatabase };
    struct Case {
        const char* name;
        File file;
        std::vector<std::string> messages;
        bool connected;
    };
    const Case cases[] = {
        {"present", File::Present, {}, true},
        {"absent",
         File::Absent,
         {"Could not find the database DB4", "Could not connect to DB4"},
         false},
        {"not a database", File::NotADatabase, {"Could not connect to DB4"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A database left by the case before would turn the absent case into a present one;
        // removing a file that does not exist is no error here.
        std::filesystem::remove(folder.bin() / "db4.sqlite");
        if (c.file == File::Present)
            folder.createDatabase();
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before OpenDB4 reads it.
        if (c.file == File::NotADatabase)
            std::ofstream(folder.bin() / "db4.sqlite") << "these are not the pages of a database";
        // The log adds up over calls, so messages from the previous case would otherwise be
        // counted in this one.
        harness.clearLogs();

        Module1::OpenDB4();

        EXPECT_EQ(harness.messageTexts(), c.messages);
        // The object is there even when connecting failed, so callers have to ask IsConnected()
        // rather than test for nil.
        ASSERT_TRUE(Module1::db);
        EXPECT_EQ(Module1::db->IsConnected(), c.connected);
        ASSERT_TRUE(Module1::db->DatabaseFile());
        EXPECT_EQ(Module1::db->DatabaseFile()->path(), folder.bin() / "db4.sqlite");
        // The opener never makes the file.
        EXPECT_EQ(std::filesystem::exists(folder.bin() / "db4.sqlite"), c.file != File::Absent);
    }
}

TEST_F(OpenDB4Test, EveryCallLeavesANewObjectAndLetsTheEarlierOneGo) {
    folder.createDatabase();
    Module1::OpenDB4();
    // A weak reference is needed: a strong one would keep the first object alive, and a bare
    // address could be reused by the second.
    rt::WeakRef<rt::SQLiteDatabase> first(Module1::db.get());
    Module1::OpenDB4();

    EXPECT_TRUE(first.expired());
    ASSERT_TRUE(Module1::db);
    EXPECT_TRUE(Module1::db->IsConnected());
    EXPECT_TRUE(harness.messageTexts().empty());
}

}  // namespace
