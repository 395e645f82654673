// The list box on the desktop: the score board's list, its look, and how the list's changes reach
// the widget (together, once control is back in the event loop, each in proportion to what it
// touched).

#include <string>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeView>

#include "QtPresenterFixture.h"
#include "runtime/ui/Listbox.h"

namespace rt::present {
namespace {

class QtListboxTest : public QtPresenterTest {
  protected:
    // The score board's list, at its place and size, with its headings and widths.
    Ref<Window> openBoard() {
        Ref<Window> window = open([&](Window& w) {
            list = add<Listbox>(w, "DataList", 25, 205, 725, 465);
            list->setColumnCount(4);
            list->setHasHeading(true);
            list->setInitialValue("Rank \tName\tScore\tDate");
        });
        list->setTextFont("Times New Roman");
        list->setTextSize(14);
        list->setColumnWidths("8%,40%,22%,30%");
        QCoreApplication::processEvents();
        return window;
    }
    // The board's listing: rank, name, score and date of `count` rows.
    void fill(int count, const std::string& name = "Ann") {
        for (int r = 0; r < count; ++r) {
            list->AddRow(std::to_string(r + 1));
            list->setCell(list->LastIndex(), 1, name);
            list->setCell(list->LastIndex(), 2, std::to_string(5000 - r));
            list->setCell(list->LastIndex(), 3, "2000-01-01 00:00:00");
        }
    }

    // What Qt does in the next turns of its loop: the changes, their layout, a scroll bar's coming.
    static void settle() {
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    }

    QTreeView& tree() { return widget<QTreeView>(*list); }
    QAbstractItemModel& rows() { return *tree().model(); }
    QString text(int row, int column) { return rows().index(row, column).data().toString(); }
    int topRow() { return tree().indexAt(QPoint(5, 2)).row(); }
    int bottomRow() { return tree().indexAt(QPoint(5, tree().viewport()->height() - 1)).row(); }
    QList<int> selectedRows() {
        QList<int> result;
        for (const QModelIndex& index : tree().selectionModel()->selectedRows())
            result << index.row();
        return result;
    }

    Ref<Listbox> list;
};

TEST_F(QtListboxTest, ShowsHeadingsWidthsSelectionAndScrollPosition) {
    Ref<Window> window = openBoard();
    fill(100);  // more than the list shows at once
    list->setSelected(20, true);
    list->setScrollPosition(13);
    settle();

    ASSERT_EQ(rows().columnCount(), 4);
    EXPECT_FALSE(tree().isHeaderHidden());
    EXPECT_EQ(rows().headerData(0, Qt::Horizontal), "Rank ");
    EXPECT_EQ(rows().headerData(3, Qt::Horizontal), "Date");
    const int inner = tree().viewport()->width();
    QHeaderView& header = *tree().header();
    EXPECT_EQ(header.sectionSize(0) + header.sectionSize(1) + header.sectionSize(2) +
                  header.sectionSize(3),
              inner);
    EXPECT_NEAR(header.sectionSize(1), inner * 0.40, 1);
    EXPECT_TRUE(tree().verticalScrollBar()->isVisible()) << "the widths leave room for it";
    ASSERT_EQ(rows().rowCount(), 100);
    EXPECT_EQ(text(7, 0), "8");
    EXPECT_EQ(text(7, 1), "Ann");
    EXPECT_EQ(text(7, 3), "2000-01-01 00:00:00");
    EXPECT_EQ(selectedRows(), QList<int>{20});
    EXPECT_EQ(topRow(), 13);

    const int nameWidth = header.sectionSize(1);
    list->DeleteAllRows();
    settle();
    EXPECT_EQ(rows().rowCount(), 0);
    EXPECT_TRUE(selectedRows().isEmpty());
    EXPECT_EQ(rows().headerData(1, Qt::Horizontal), "Name");
    EXPECT_GT(header.sectionSize(1), nameWidth) << "the widths outlive the rows, and fill the room "
                                                   "that the scroll bar leaves";
}

// The board's listing of a player with many stored games: thousands of changes in one handler
// reach the widget as one insertion, and the selected row far down is the one in sight.
TEST_F(QtListboxTest, ChangesOfOneTurnReachTheWidgetTogether) {
    Ref<Window> window = openBoard();
    QSignalSpy inserted(&rows(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&rows(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy edited(&rows(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&rows(), &QAbstractItemModel::modelReset);

    list->DeleteAllRows();
    fill(20000);
    list->setSelected(15000, true);
    list->setScrollPosition(15000 - 7);
    EXPECT_EQ(rows().rowCount(), 0) << "the widget waits for the event loop";
    QCoreApplication::processEvents();

    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 19999);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(edited.count(), 0);  // new rows are drawn as they come into sight
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(text(19999, 0), "20000");
    EXPECT_EQ(selectedRows(), QList<int>{15000});
    EXPECT_EQ(topRow(), 14993);
    EXPECT_TRUE(
        tree().viewport()->rect().contains(tree().visualRect(rows().index(15000, 1)).center()));
}

TEST_F(QtListboxTest, ReplacedRowsLeaveNothingOfTheOldOnes) {
    Ref<Window> window = openBoard();
    fill(100);
    list->setSelected(10, true);
    list->setScrollPosition(30);
    QCoreApplication::processEvents();
    ASSERT_EQ(topRow(), 30);

    // Emptied and filled again in one turn, with more rows than before.
    list->DeleteAllRows();
    fill(80, "Bob");
    QCoreApplication::processEvents();
    ASSERT_EQ(rows().rowCount(), 80);
    EXPECT_EQ(text(10, 1), "Bob");
    EXPECT_EQ(text(79, 0), "80");
    EXPECT_TRUE(selectedRows().isEmpty());
    EXPECT_FALSE(tree().selectionModel()->currentIndex().isValid());
    EXPECT_EQ(topRow(), 0);

    // Fewer rows than before.
    list->DeleteAllRows();
    fill(3, "Eve");
    QCoreApplication::processEvents();
    ASSERT_EQ(rows().rowCount(), 3);
    EXPECT_EQ(text(2, 1), "Eve");
}

// A cell's new text is read when its row is drawn: the rows in sight are redrawn, and no other
// row costs anything until it comes into sight.
TEST_F(QtListboxTest, EditedCellsAreRedrawnOnlyInSight) {
    Ref<Window> window = openBoard();
    fill(200);
    QCoreApplication::processEvents();
    ASSERT_EQ(topRow(), 0);
    const int lastInSight = bottomRow();
    ASSERT_GT(lastInSight, 5);
    ASSERT_LT(lastInSight, 150);

    QSignalSpy edited(&rows(), &QAbstractItemModel::dataChanged);
    list->setCell(3, 1, "Bob");
    list->setCell(150, 1, "Eve");
    list->setCell(151, 7, "beyond the columns");
    QCoreApplication::processEvents();
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(edited[0][1].toModelIndex().row(), lastInSight);
    EXPECT_EQ(text(3, 1), "Bob");

    list->setScrollPosition(145);
    QCoreApplication::processEvents();
    EXPECT_EQ(topRow(), 145);
    EXPECT_EQ(text(150, 1), "Eve");
    EXPECT_EQ(rows().columnCount(), 4);
}

TEST_F(QtListboxTest, ColumnsAndHeadingsFollowTheList) {
    Ref<Window> window = openBoard();
    fill(5);
    QCoreApplication::processEvents();
    QHeaderView& header = *tree().header();
    const int inner = tree().viewport()->width();

    list->setColumnCount(6);  // two columns without a heading or cells
    list->setColumnWidths("");
    ASSERT_EQ(rows().columnCount(), 6);
    EXPECT_EQ(rows().headerData(5, Qt::Horizontal), "") << "no number in place of a heading";
    EXPECT_EQ(text(0, 5), "");
    EXPECT_EQ(header.sectionSize(5), inner / 6);

    list->setColumnCount(2);
    list->setColumnWidths("8%,40%,22%,30%");
    ASSERT_EQ(rows().columnCount(), 2);
    EXPECT_EQ(text(4, 1), "Ann");
    EXPECT_NEAR(header.sectionSize(1), inner * 0.40, 1);

    list->setHasHeading(false);
    EXPECT_TRUE(tree().isHeaderHidden());
}

// The board closes from a button's handler; changes made just before must not outlive the widget.
TEST_F(QtListboxTest, AWindowClosedWithChangesPendingTakesThemAlong) {
    Ref<Window> window = openBoard();
    fill(10);
    list->setSelected(2, true);
    window->Close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(presenter().widgetOf(*list), nullptr);
    EXPECT_EQ(list->ListCount(), 10);
}

}  // namespace
}  // namespace rt::present
