// What the windows look like: places and sizes as designed, fonts, colours, stacking, pictures,
// the list box and the menu bar.

#include <cstdint>
#include <memory>
#include <vector>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include "QtPresenterFixture.h"
#include "runtime/media/Picture.h"
#include "runtime/present/qt/QtListboxView.h"
#include "runtime/ui/Application.h"
#include "runtime/ui/BevelButton.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventLoop.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/MenuBar.h"
#include "runtime/ui/PushButton.h"
#include "runtime/ui/Runtime.h"
#include "runtime/ui/TextField.h"

namespace rt::present {
namespace {

using QtLookTest = QtPresenterTest;

// The controls are checked twice over: against the designed rectangles, and for which Qt widget
// became their parent. Controls given an initial parent must end up inside that parent's widget,
// the rest directly in the content area.
TEST_F(QtLookTest, ControlsStandWhereTheDesignPutsThem) {
    Ref<Canvas> banner;
    Ref<Label> title;
    Ref<Label> seconds;
    Ref<Label> outside;
    Ref<TextField> box;
    Ref<BevelButton> hint;
    Ref<Canvas> card;
    Ref<Label> cardText;
    Ref<Window> window = open([&](Window& w) {
        banner = add<Canvas>(w, "Canvas1", 0, 0, 922, 160);
        seconds = add<Label>(w, "Label7", 5, 5, 36, 20);
        // The parent is named by its control name, after add has already given the label its
        // rectangle. That rectangle stays in window coordinates, so the presenter has to convert
        // it for the child widget.
        seconds->setInitialParent("Canvas1");
        title = add<Label>(w, "Label1", 30, 150, 429, 45);
        box = add<TextField>(w, "TextField1", 35, 270, 44, 44);
        hint = add<BevelButton>(w, "BevelButton3", 25, 680, 235, 35);
        // The label starts at x 940 and y 625, while the banner covers x 0 to 921 and y 0 to 159,
        // so it lies wholly outside the parent it names.
        outside = add<Label>(w, "Label9", 940, 625, 60, 22);
        outside->setInitialParent("Canvas1");
        card = add<Canvas>(w, "Canvas3", 475, 165, 64, 100);
        cardText = add<Label>(w, "Label40", 480, 175, 50, 20);
        cardText->setInitialParent("Canvas3");
    });
    QtWindowView& v = view(*window);

    EXPECT_EQ(v.content().size(), QSize(1024, 768));
    // A window without a menu bar has a null menuBar(), and its content then starts at 0;
    // otherwise the content begins right below the bar.
    EXPECT_EQ(v.content().geometry().top(), v.menuBar() ? v.menuBar()->height() : 0);
    EXPECT_EQ(widget<QLineEdit>(*box).geometry(), QRect(35, 270, 44, 44));
    EXPECT_EQ(widget<QPushButton>(*hint).geometry(), QRect(25, 680, 235, 35));
    EXPECT_EQ(widget<QLabel>(*title).parentWidget(), &v.content());

    // Inside the banner, counted from the banner; outside its rectangle it is clipped away.
    auto& bannerWidget = *presenter().widgetOf(*banner);
    EXPECT_EQ(widget<QLabel>(*seconds).parentWidget(), &bannerWidget);
    EXPECT_EQ(widget<QLabel>(*seconds).geometry(), QRect(5, 5, 36, 20));
    EXPECT_EQ(widget<QLabel>(*outside).parentWidget(), &bannerWidget);
    // Both rectangles are in the banner's own coordinates here, so an empty intersection means
    // that Qt's clipping of children leaves nothing of the label to see.
    EXPECT_FALSE(bannerWidget.rect().intersects(widget<QLabel>(*outside).geometry()));

    // The title, made after the banner, lies over its last rows.
    EXPECT_EQ(v.content().childAt(100, 155), &widget<QLabel>(*title));

    // A child's Left and Top count from the window, also when its parent does not stand at 0, 0.
    EXPECT_EQ(widget<QLabel>(*cardText).parentWidget(), presenter().widgetOf(*card));
    // The card stands at 475, 165 and the label at 480, 175 in the window, so inside the card it
    // is at 480 - 475 = 5 and 175 - 165 = 10. A presenter that passed Left and Top straight on
    // would put it far outside the card.
    EXPECT_EQ(widget<QLabel>(*cardText).geometry(), QRect(5, 10, 50, 20));
}

// The label asks for a family by its design name, and the test looks at what Qt really draws with.
// The expected serif family must therefore be available to Qt where the tests run.
TEST_F(QtLookTest, FontsAreTakenByFamilyAndPixelSize) {
    Ref<Label> title;
    Ref<PushButton> ok;
    Ref<Window> window = open([&](Window& w) {
        title = add<Label>(w, "Label1", 30, 150, 406, 45);
        title->setTextFont("Times New Roman");
        title->setTextSize(35);
        title->setTextUnit(2);
        title->setText("Verbalune");
        title->setTextAlign(1);
        ok = add<PushButton>(w, "PushButton1", 277, 210, 80, 20);
        // This name stands for the desktop's general font rather than for a family, so the
        // expectation below asks Qt for that font instead of spelling out a name.
        ok->setTextFont("System");
        ok->setCaption("OK");
    });
    // QFontInfo describes the font that Qt matched, whereas QFont::family() would just repeat the
    // family requested. The pixel size is read from it too, so a substitute of another size would
    // show up.
    const QFontInfo titleFont(widget<QLabel>(*title).font());
    EXPECT_EQ(titleFont.family(), "Liberation Serif");
    EXPECT_EQ(titleFont.pixelSize(), 35);
    // The mask drops the vertical flags, which QLabel keeps in the same value.
    EXPECT_EQ(widget<QLabel>(*title).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(widget<QPushButton>(*ok).font().family(),
              QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());

    // The text fits the designed rectangle.
    const QFontMetrics metrics(widget<QLabel>(*title).font());
    // The advance is measured with the widget's own font, against the 406 by 45 rectangle given to
    // the label above; a wider substitute font would fail here.
    EXPECT_LE(metrics.horizontalAdvance("Verbalune"), 406);
    EXPECT_LE(metrics.height(), 45);
}

// Colours are checked through grabbed images as well as palettes, since a right palette does not
// prove that the pixels were painted with it.
TEST_F(QtLookTest, ColoursAlignmentAndBackdropAreDrawn) {
    Ref<TextField> box;
    Ref<Canvas> card;
    // Red, but for a last column of half-transparent white (premultiplied: 0x80808080).
    PixelBuffer red{8, 8, false, std::vector<uint32_t>(64, 0xFFC80A0A)};
    // Pixels are stored row by row, 8 to a row, so y * 8 + 7 is the last one of row y. In
    // premultiplied form, white at alpha 0x80 has each colour channel equal to the alpha.
    for (int32_t y = 0; y < 8; ++y) red.pixels[static_cast<size_t>(y) * 8 + 7] = 0x80808080;
    Ref<Window> window = open([&](Window& w) {
        w.setHasBackColor(true);
        w.setBackColor(RGB(0, 100, 0));
        box = add<TextField>(w, "TextField1", 35, 270, 44, 44);
        // Value 2 centres a text field, while a label is centred by 1 in setTextAlign; the two
        // controls number their alignments differently.
        box->setAlignment(2);
        card = add<Canvas>(w, "Canvas3", 475, 165, 64, 100);
        card->setBackdrop(Picture::FromPixels(red));
    });
    // This change comes after the window has opened, so it must reach a widget that already
    // exists.
    box->setBackColor(RGB(0, 255, 0));
    auto& field = widget<QLineEdit>(*box);
    EXPECT_EQ(field.palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(field.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(field.grab().toImage().pixelColor(22, 22), QColor(0, 255, 0));

    // The grab renders the content widget together with its children, so the coordinates below are
    // the window's design coordinates.
    const QImage content = view(*window).content().grab().toImage();
    // The card starts at 475, 165, so this is pixel 5, 5 of the picture: 0xFFC80A0A, which is 200,
    // 10, 10.
    EXPECT_EQ(content.pixelColor(480, 170),
              QColor(200, 10, 10));  // the picture, at the card's corner
    // Row 200 is 35 rows into the card, still within its height of 100 but below the 8 rows of the
    // picture. Finding green here shows that the picture is neither stretched nor tiled and that
    // the canvas paints no background of its own.
    EXPECT_EQ(content.pixelColor(480, 200), QColor(0, 100, 0));  // past the picture: the window
    // The last column: white at half over the window's green.
    const QColor blended = content.pixelColor(482, 170);
    // Column 482 is picture column 7, the half-transparent one. The white gives 128 to each
    // channel and the green adds 100 * 127 / 255 = 49, so about 128, 177, 128 is expected; the
    // tolerance of 2 absorbs rounding in the blend.
    EXPECT_NEAR(blended.red(), 128, 2);
    EXPECT_NEAR(blended.green(), 128 + 100 * 127 / 255, 2);
    EXPECT_NEAR(blended.blue(), 128, 2);
}

// A window's widgets take their controls' properties when it is first shown, all at once; from
// then on every change, and every control made later, reaches its widget at once.
TEST_F(QtLookTest, WidgetsShowTheirControlsWhetherMadeBeforeOrAfterTheWindowShows) {
    Ref<Label> title;
    Ref<TextField> box;
    Ref<Window> hidden = open([&](Window& w) {
        // Hiding the window while its controls are being made lets it open without being shown,
        // which gives the test a stretch of time before the first showing.
        w.setVisible(false);
        title = add<Label>(w, "Label1", 30, 150, 406, 45);
        title->setText("Verbalune");
    });
    // These changes, and the field added after them, fall between opening and showing, so Show()
    // has to pick up the latest values and not those from the time of creation.
    title->setTextSize(35);
    title->setTextAlign(1);
    box = add<TextField>(*hidden, "TextField1", 35, 270, 44, 44);
    box->setText("typed");
    hidden->Show();
    EXPECT_EQ(widget<QLabel>(*title).text(), "Verbalune");
    EXPECT_EQ(widget<QLabel>(*title).font().pixelSize(), 35);
    EXPECT_EQ(widget<QLabel>(*title).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(widget<QLineEdit>(*box).text(), "typed");
    EXPECT_EQ(widget<QLineEdit>(*box).geometry(), QRect(35, 270, 44, 44));

    // No events are processed between a change and its check, so an update that was merely queued
    // would fail.
    title->setText("changed");
    Ref<Label> late = add<Label>(*hidden, "Label2", 5, 6, 70, 20);
    late->setText("late");
    EXPECT_EQ(widget<QLabel>(*title).text(), "changed");
    EXPECT_EQ(widget<QLabel>(*late).text(), "late");
    EXPECT_EQ(widget<QLabel>(*late).geometry(), QRect(5, 6, 70, 20));
    // Qt leaves a child hidden when it is created under a parent that is already visible, until it
    // is shown explicitly; the presenter must do that for late controls.
    EXPECT_FALSE(widget<QLabel>(*late).isHidden());
}

// The overflow button of a menu bar gets its icon when it is drawn, and it is Fusion's own.
TEST_F(QtLookTest, TheMenuBarsOverflowIconIsFusions) {
    // QStyleFactory::create hands the style to the caller, hence the unique_ptr. It serves as the
    // reference that the application's installed style is compared with.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon ours = QApplication::style()->standardIcon(which);
        const QIcon theirs = fusion->standardIcon(which);
        // Two null icons would agree in every comparison below, so the icon must first be shown to
        // exist.
        EXPECT_FALSE(ours.isNull());
        EXPECT_EQ(ours.availableSizes(), theirs.availableSizes());
        // Icons have no useful equality of their own, so they are rendered at several sizes and
        // compared as images, pixel by pixel.
        for (int size : {8, 16, 24})
            EXPECT_EQ(ours.pixmap(size).toImage(), theirs.pixmap(size).toImage()) << size;
    }
}

TEST_F(QtLookTest, WindowFrameTitleAndPlacement) {
    Ref<Window> window =
        open([](Window&) {}, Design{300, 200, 2, "Verbalune created by Marrowfen"});
    QtWindowView& v = view(*window);
    EXPECT_EQ(v.windowTitle(), "Verbalune created by Marrowfen");
    EXPECT_TRUE(v.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(v.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The fixture's open() turns the maximize button off before the window is built, which is why
    // this hint must be missing while the other two are present.
    EXPECT_FALSE(v.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(v.minimumSize(), QSize(64, 64));

    // The colour is set first and enabled second, both after opening; the content palette must
    // hold it once both calls are done.
    window->setBackColor(RGB(18, 127, 9));
    window->setHasBackColor(true);
    EXPECT_EQ(v.content().palette().color(QPalette::Window), QColor(18, 127, 9));
}

// The sign-in window and the game window (placement 2) and the score board (the default, 0) all
// open in the middle of the screen.
TEST_F(QtLookTest, WindowsOpenCentredOnTheScreen) {
    // The available geometry leaves out space reserved by the desktop, such as panels, so the
    // centre meant here is that of the usable area.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (int placement : {0, 2}) {
        SCOPED_TRACE(placement);
        Ref<Window> window = open([](Window&) {}, Design{300, 200, placement, "Design"});
        // manhattanLength adds the horizontal and vertical distances. QRect::center() rounds to
        // whole pixels, so a small difference is allowed for even and odd sizes.
        EXPECT_LE((view(*window).geometry().center() - screen.center()).manhattanLength(), 2);
    }
}

// The game window's name line: a 22 px font, whose line is taller than the 22 px label.
TEST_F(QtLookTest, ALineTallerThanItsLabelShowsItsLettersWhole) {
    const char* const name = "Name: Peggy Yardley";
    // The helper returns the label it was given, so it can wrap add. Both labels get the same
    // text, font and colour from it, which makes their pixel counts comparable.
    auto styled = [name](Ref<Label> label) {
        label->setTextFont("Times New Roman");
        label->setTextSize(22);
        label->setText(name);
        label->setTextColor(RGB(255, 239, 11));
        return label;
    };
    Ref<Label> line;
    Ref<Label> roomy;
    Ref<Window> window = open([&](Window& w) {
        w.setHasBackColor(true);
        w.setBackColor(RGB(0, 100, 0));
        line = styled(add<Label>(w, "Label5", 34, 200, 300, 22));
        roomy = styled(add<Label>(w, "Label6", 34, 300, 300, 100));
    });
    const QFontMetrics metrics(widget<QLabel>(*line).font());
    // This is the premise of the test: if the font's line fitted into 22 px, the comparison below
    // would prove nothing, so the test stops here.
    ASSERT_GT(metrics.height(), 22);
    // With 40 px to spare, a centred line starts exactly 20 px down. An odd surplus would put it
    // on a half pixel, where smoothed edges could change the number of inked pixels.
    roomy->setHeight(metrics.height() + 40);  // the line whole, at a whole pixel from the top
    EXPECT_EQ(widget<QLabel>(*line).geometry(), QRect(34, 200, 300, 22));

    // The letters drawn in the designed rectangle are all those that a roomy label draws.
    const QImage content = view(*window).content().grab().toImage();
    // Counts the pixels that differ from the window's green, smoothed edges included. QRect's
    // right() and bottom() are the last column and row inside the rectangle, hence the <= in both
    // loops.
    auto inked = [&](const QRect& box) {
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                count += content.pixelColor(x, y) != QColor(0, 100, 0);
        return count;
    };
    const int whole = inked(widget<QLabel>(*roomy).geometry());
    // Without this check, two labels that drew nothing would pass as equal.
    EXPECT_GT(whole, 0);
    EXPECT_EQ(inked(QRect(34, 200, 300, 22)), whole);
}

// The window title is longer than the expected box title, so a box that borrowed its title from
// the window would fail. Both ways to a box are tried: MsgBox and the report of an unhandled
// exception.
TEST_F(QtLookTest, MessageBoxesAreTitledWithTheGamesName) {
    Ref<Window> window =
        open([](Window&) {}, Design{300, 200, 2, "Verbalune created by Marrowfen"});
    std::vector<QString> titles;
    // Runs inside the box's own modal loop and closes it, which lets the blocked call return.
    // ASSERT_NE leaves a function early and needs one that returns void, as this lambda does.
    auto answer = [&titles] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        titles.push_back(box->windowTitle());
        box->accept();
    };
    // The timer has to be queued before the call, because MsgBox does not return until the box is
    // closed. It fires once, so the second box needs its own.
    QTimer::singleShot(0, answer);
    MsgBox("Could not find the database DB4");
    QTimer::singleShot(0, answer);
    presenter().unhandledException("NilObjectException");
    EXPECT_EQ(titles, (std::vector<QString>{"Verbalune", "Verbalune"}));
}

// ColumnWidths is a static function, so this test needs no fixture, window or presenter.
TEST(QtListboxColumnWidths, DesignTextsGiveWidths) {
    struct Case {
        const char* design;
        int columns;
        int width;
        std::vector<int> widths;
    };
    // Percentages are taken of the whole width: 8% of 721 is 57.68, giving 58. Plain numbers are
    // pixels, and columns marked *, unreadable or not listed share what is left: "50%" of 400
    // leaves 200, so 100 for each of two more columns. In "900,*" nothing is left of 300, so the
    // second column gets 0 and not a negative width.
    const Case cases[] = {
        {"8%,40%,22%,30%", 4, 700, {56, 280, 154, 210}},
        {"8%,40%,22%,30%", 4, 721, {58, 288, 159, 216}},  // the whole width, rounding included
        {"", 4, 400, {100, 100, 100, 100}},
        {"60,*", 2, 300, {60, 240}},
        {"50%", 3, 400, {200, 100, 100}},
        {"900,*", 2, 300, {900, 0}},
        {"junk,10", 2, 100, {90, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtListboxView::ColumnWidths(QString::fromLatin1(c.design), c.columns, c.width),
                  c.widths)
            << c.design;
}

// Looks through the menu's direct entries for an exact text, ampersand included, and returns the
// first match or null. Submenus are not searched.
QAction* FindAction(QMenu& menu, const QString& text) {
    for (QAction* a : menu.actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

TEST_F(QtLookTest, TheApplicationMenuBarServesWindowsWithoutTheirOwn) {
    Ref<Application> app = make<Application>();
    app->setMenuBar(BuildMenus());
    // The application and its menu bar are registered before the window opens, so the bar is
    // already there when the window looks for one.
    RuntimeRegisterAppObject_(app);
    Ref<TextField> field;
    Ref<Window> window =
        open([&](Window& w) { field = add<TextField>(w, "TextField1", 30, 210, 235, 25); });
    QtWindowView& v = view(*window);
    ASSERT_NE(v.menuBar(), nullptr);
    // The bar is added on top of the designed 768 px instead of taking its height from the
    // content.
    EXPECT_EQ(v.height(), 768 + v.menuBar()->height());

    const QList<QAction*> menus = v.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[1]->text(), "&Edit");
    QMenu& edit = *menus[1]->menu();
    const QList<QAction*> items = edit.actions();
    // The positions used below follow the order in BuildMenus: Undo, separator, Cut, Copy, Paste,
    // Delete, separator, Select All. An insertion there shifts these indexes.
    ASSERT_EQ(items.size(), 8);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_TRUE(items[6]->isSeparator());
    EXPECT_EQ(items[5]->text(), "&Delete");
    EXPECT_TRUE(items[5]->shortcut().isEmpty());
    // The menu item was given "Cmd+X"; Qt's CTRL modifier is its counterpart here.
    EXPECT_EQ(items[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    QAction* quit = FindAction(*menus[0]->menu(), "&Quit");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    // The Edit items act on the focused field, as the person's edits.
    int changes = 0;
    // The counter sees changes from code and from editing alike: 1 for setText, 2 after the cut, 3
    // after the paste and 4 after the undo. Select All changes no text and adds nothing.
    field->addEventHandler(TextEdit::kTextChange, Handler([&] { ++changes; }, "( TextField )"));
    field->setText("hello");
    // The window has to be active before the field can hold Qt's keyboard focus, which is what the
    // Edit items go by.
    activate(*window);
    field->SetFocus();
    FindAction(edit, "Select &All")->trigger();
    FindAction(edit, "Cu&t")->trigger();
    EXPECT_EQ(field->Text(), "");
    EXPECT_EQ(changes, 2);  // the program's text, then the cut
    // The pasted text comes from the clipboard that the cut has just filled, so the order of these
    // steps matters.
    FindAction(edit, "&Paste")->trigger();
    EXPECT_EQ(field->Text(), "hello");
    FindAction(edit, "&Undo")->trigger();
    EXPECT_EQ(field->Text(), "");
    EXPECT_EQ(changes, 4);

    // Quitting must both close the open window and finish the event loop; either one alone would
    // not end the program.
    quit->trigger();
    EXPECT_EQ(window->state(), Window::State::Closed);
    EXPECT_TRUE(EventLoop::current().finished());
}

TEST_F(QtLookTest, AWindowsOwnMenuBarIsTheOneItShows) {
    Ref<Application> app = make<Application>();
    // The application's bar is left empty on purpose of the comparison: the two menus counted
    // below can then come just from the window's own bar.
    app->setMenuBar(make<MenuBar>());
    RuntimeRegisterAppObject_(app);
    Ref<Window> window = open([&](Window& w) { w.setMenuBar(BuildMenus()); });
    ASSERT_NE(view(*window).menuBar(), nullptr);
    EXPECT_EQ(view(*window).menuBar()->actions().size(), 2);
}

}  // namespace
}  // namespace rt::present
