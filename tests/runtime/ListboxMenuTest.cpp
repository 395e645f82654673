/*
 * Checks the list box and the menu tree as plain objects, then the quit item in a running program.
 * The first tests make their objects with rt::make and call them directly, while the last
 * registers an application, builds a window and lets the harness choose items. Steps within a test
 * build on one another: later expectations depend on the rows, selection or tree that earlier
 * calls left.
 */
#include <string>
#include <vector>

#include "runtime/core/Exceptions.h"
#include "runtime/ui/Application.h"
#include "runtime/ui/Listbox.h"
#include "runtime/ui/MenuBar.h"
#include "runtime/ui/QuitMenuItem.h"
#include "runtime/ui/Runtime.h"
#include "tests/runtime/UiFixture.h"

namespace {

TEST(Listbox, HeadingsRowsAndCells) {
    auto list = rt::make<rt::Listbox>();
    list->setColumnCount(4);
    list->setHasHeading(true);
    // Tabs part the headings, and the blank in "Rank " is kept. The single line goes to the
    // heading, so no row is added and LastIndex is -1.
    list->setInitialValue("Rank \tName\tScore\tDate");
    EXPECT_EQ(list->Heading(0), "Rank ");
    EXPECT_EQ(list->Heading(3), "Date");
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(list->LastIndex(), -1);

    for (const char* rank : {"1", "2", "3"}) {
        list->AddRow(rank);
        list->setCell(list->LastIndex(), 2, rt::String(std::string("score ") + rank));
    }
    EXPECT_EQ(list->ListCount(), 3);
    EXPECT_EQ(list->LastIndex(), 2);
    EXPECT_EQ(list->Cell(1, 0), "2");
    EXPECT_EQ(list->Cell(1, 1), "");  // never set
    EXPECT_EQ(list->Cell(2, 2), "score 3");
    // With three rows the valid indexes are 0 to 2, so 3 is the first one refused; reading and
    // writing refuse the same places.
    for (auto [row, column] : {std::pair{3, 0}, std::pair{-1, 0}, std::pair{0, -1}}) {
        EXPECT_THROW(list->Cell(row, column), rt::OutOfBoundsException) << row << "," << column;
        EXPECT_THROW(list->setCell(row, column, "x"), rt::OutOfBoundsException)
            << row << "," << column;
    }

    list->DeleteAllRows();
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(list->Heading(1), "Name");  // the heading stays
}

TEST(Listbox, SelectionAndScrolling) {
    auto list = rt::make<rt::Listbox>();
    for (int i = 0; i < 20; ++i) list->AddRow(rt::String(std::to_string(i)));
    list->setSelected(4, true);
    list->setSelected(6, true);  // one row at a time
    EXPECT_FALSE(list->Selected(4));
    EXPECT_TRUE(list->Selected(6));
    list->setSelected(20, true);  // one past the last row: the selection stays
    list->setSelected(-1, true);
    EXPECT_EQ(list->ListIndex(), 6);
    EXPECT_FALSE(list->Selected(20));

    list->setScrollPosition(8);
    EXPECT_EQ(list->ScrollPosition(), 8);
    // Twenty rows end at index 19, so 99 is brought back to 19, and -5 below to 0.
    list->setScrollPosition(99);
    EXPECT_EQ(list->ScrollPosition(), 19);
    list->setScrollPosition(-5);
    EXPECT_EQ(list->ScrollPosition(), 0);
}

TEST(Menus, BuildFindAndRefuseCycles) {
    auto bar = rt::make<rt::MenuBar>();
    auto file = rt::make<rt::MenuItem>();
    file->setName("FileMenu");
    file->setText("&File");
    bar->Append(file);
    auto quit = rt::make<rt::QuitMenuItem>();
    quit->setName("FileQuit");
    quit->setKeyboardShortcut("Cmd+Q");
    // Child hands back the same object as file, so quit hangs two levels below the bar: Lookup_
    // reaches it, Child does not.
    bar->Child("FileMenu")->Append(quit);

    EXPECT_EQ(bar->Child("filemenu").get(), file.get());
    EXPECT_FALSE(bar->Child("FileQuit"));  // not a direct child of the bar
    EXPECT_EQ(bar->Lookup_("FileQuit").get(), quit.get());
    EXPECT_FALSE(bar->Lookup_("EditMenu"));
    EXPECT_THROW(bar->Append(nullptr), rt::NilObjectException);
    EXPECT_THROW(file->Append(quit), rt::RuntimeException);  // attached already
    // The bar holds file and file holds quit, so this would close a ring. The refused calls change
    // nothing: Count stays 1.
    EXPECT_THROW(quit->Append(bar), rt::RuntimeException);   // would hold itself
    EXPECT_EQ(file->Count(), 1);
    EXPECT_THROW(file->Item(1), rt::OutOfBoundsException);
}

class MenuChoiceTest : public UiTest {};

TEST_F(MenuChoiceTest, TheQuitItemQuitsAndSeparatorsCannotBeChosen) {
    auto app = rt::make<rt::Application>();
    auto bar = rt::make<rt::MenuBar>();
    app->setMenuBar(bar);
    rt::RuntimeRegisterAppObject_(app);
    EXPECT_EQ(rt::RuntimeAppObject_()->MenuBar().get(), bar.get());

    auto w = build(make());
    auto separator = rt::make<rt::MenuItem>();
    separator->setText("-");
    EXPECT_FALSE(harness.choose(*separator));
    EXPECT_FALSE(harness.finished());

    // This item is in no menu, yet choosing it quits. The test never closes the window itself, so
    // "Close shown" in the log comes from the quit.
    auto quit = rt::make<rt::QuitMenuItem>();
    EXPECT_TRUE(harness.choose(*quit));
    EXPECT_TRUE(harness.finished());
    EXPECT_THAT(log(),
                ::testing::ElementsAre("Layout", "CreateControls", "Open shown", "Close shown"));
    EXPECT_EQ(harness.exitCode(), 0);
}

}  // namespace
