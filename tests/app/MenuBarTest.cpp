/*
 * Checks the menu bar the program builds and that asking for it again adds nothing. The fixture
 * runs initialize() in a throw-away program folder, and the tests then take the bar from its
 * accessor and walk its children. describe flattens each menu item into a plain Entry, so a whole
 * menu is compared, order included, in one expectation.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ProgramFolder.h"
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "runtime/testing/Harness.h"
#include "runtime/ui/MenuItem.h"
#include "runtime/ui/QuitMenuItem.h"

namespace {

struct Entry {
    std::string name;
    std::string className;
    std::string text;
    std::string shortcut;  // "" also where no shortcut was set
    friend bool operator==(const Entry&, const Entry&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Entry's namespace;
// without it a failed comparison would print raw bytes instead of fields.
void PrintTo(const Entry& e, std::ostream* os) {
    *os << "{" << e.name << ", " << e.className << ", " << e.text << ", " << e.shortcut << "}";
}

Entry describe(const rt::MenuItem& item) {
    return {item.Name().str(), item.classTable()->name(), item.Text().str(),
            item.KeyboardShortcut().str()};
}

class MenuBarTest : public ::testing::Test {
  protected:
    // SetUp runs after the members are constructed, so initialize() starts from the program state
    // that ProgramFolder has just reset.
    void SetUp() override { initialize(); }
    rt::testing::Harness harness;
    ProgramFolder folder;
};

TEST_F(MenuBarTest, OneBarWithTheFileAndEditMenus) {
    rt::Ref<MainMenuBar> bar = MainMenuBar::MainMenuBar_();
    ASSERT_TRUE(bar);
    // The accessor has to hand out the cached instance itself; an equal but separate bar would
    // pass the content checks below.
    EXPECT_EQ(bar.get(), MainMenuBar::implicitInstance_.get());
    EXPECT_EQ(bar->classTable()->name(), "MainMenuBar.MainMenuBar");

    std::vector<Entry> menus;
    for (const rt::Ref<rt::MenuItem>& menu : bar->children()) menus.push_back(describe(*menu));
    EXPECT_EQ(menus, (std::vector<Entry>{{"FileMenu", "MenuItem", "&File", ""},
                                         {"EditMenu", "MenuItem", "&Edit", ""}}));

    std::vector<Entry> file;
    for (const rt::Ref<rt::MenuItem>& item : bar->Child("FileMenu")->children())
        file.push_back(describe(*item));
    EXPECT_EQ(file, (std::vector<Entry>{{"FileQuit", "QuitMenuItem", "&Quit", "Cmd+Q"}}));

    std::vector<Entry> edit;
    for (const rt::Ref<rt::MenuItem>& item : bar->Child("EditMenu")->children())
        edit.push_back(describe(*item));
    EXPECT_EQ(edit, (std::vector<Entry>{
                        {"EditUndo", "MenuItem", "&Undo", "Cmd+Z"},
                        {"EditSeparator1", "MenuItem", "-", ""},
                        {"EditCut", "MenuItem", "Cu&t", "Cmd+X"},
                        {"EditCopy", "MenuItem", "&Copy", "Cmd+C"},
                        {"EditPaste", "MenuItem", "&Paste", "Cmd+V"},
                        {"EditClear", "MenuItem", "&Delete", ""},
                        {"EditSeparator2", "MenuItem", "-", ""},
                        {"EditSelectAll", "MenuItem", "Select &All", "Cmd+A"},
                    }));

    // Every entry is auto-enabled, and none has a handler of the program's own.
    std::vector<rt::Ref<rt::MenuItem>> all(bar->children().begin(), bar->children().end());
    for (const auto& menu : bar->children())
        all.insert(all.end(), menu->children().begin(), menu->children().end());
    // Two menus, one File item and eight Edit items: 2 + 1 + 8 = 11, so the loop below cannot pass
    // by visiting too few entries.
    ASSERT_EQ(all.size(), 11u);
    for (const rt::Ref<rt::MenuItem>& item : all) {
        EXPECT_TRUE(item->AutoEnable()) << item->Name().str();
        EXPECT_EQ(item->eventHandlerCount(), 0u) << item->Name().str();
    }
}

TEST_F(MenuBarTest, TheBarIsBuiltOnce) {
    rt::Ref<MainMenuBar> first = MainMenuBar::MainMenuBar_();
    rt::Ref<MainMenuBar> second = MainMenuBar::MainMenuBar_();
    EXPECT_EQ(first.get(), second.get());
    // The counts cover direct children, so a second build into the same bar would show here even
    // though the pointers match, for example as 4 menus instead of 2.
    EXPECT_EQ(first->Count(), 2);
    EXPECT_EQ(first->Child("FileMenu")->Count(), 1);
    EXPECT_EQ(first->Child("EditMenu")->Count(), 8);
}

}  // namespace
