/*
 * Turns one model window into a top-level widget and carries a person's keys and close requests
 * back to the model. The presenter pushes changes in through apply, addControl and setMenuBarFrom,
 * and each picks the steps that bring the widget into line again. Sizing and layout both take the
 * bar's height from menuBarHeight, so the outer height stays the content height plus the bar.
 * Close, Return and Escape follow one pattern: hold a reference, call the model, then let the
 * presenter settle; Tab goes to the presenter directly.
 */
#include "runtime/present/qt/QtWindowView.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>

#include "runtime/present/qt/QtBevelButtonView.h"
#include "runtime/present/qt/QtCanvasView.h"
#include "runtime/present/qt/QtControlView.h"
#include "runtime/present/qt/QtLabelView.h"
#include "runtime/present/qt/QtListboxView.h"
#include "runtime/present/qt/QtLook.h"
#include "runtime/present/qt/QtMenuBuilder.h"
#include "runtime/present/qt/QtPresenter.h"
#include "runtime/present/qt/QtPushButtonView.h"
#include "runtime/present/qt/QtTextFieldView.h"
#include "runtime/ui/BevelButton.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Listbox.h"
#include "runtime/ui/PushButton.h"
#include "runtime/ui/TextEdit.h"

namespace rt::present {

namespace {

// Placement codes. The default (0) is the platform's choice, and here that is the middle of the
// screen, like the main-screen placement: left to Qt, the window would open wherever the window
// system puts a window without a place, which without a window manager is the top left corner.
constexpr int kPlacementDefault = 0;
constexpr int kPlacementMainScreen = 2;
// Treated like code 2: the window is centred on the primary screen, whichever screen its parent is
// on.
constexpr int kPlacementParentScreen = 3;

// The range must not be inverted (low <= high), which std::clamp requires; applySize therefore
// clamps the design size first and uses the result as a bound for the limits.
int Clamped(int32_t value, int low, int high) {
    return std::clamp(static_cast<int>(value), low, high);
}

}  // namespace

QtWindowView::QtWindowView(QtPresenter& presenter, Window& window)
    : QWidget(nullptr, Qt::Window),
      presenter_(presenter),
      window_(&window),
      content_(new QWidget(this)) {
    // The presenter owns this view through a unique_ptr, so Qt must not delete it on close as
    // well.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A child widget does not paint its own palette background by default; without this the colour
    // from applyBackground would not show.
    content_->setAutoFillBackground(true);
    // Keys that no control takes (Return, Escape, Tab with nothing focused) come here.
    setFocusPolicy(Qt::NoFocus);
    applyAll();
}

QtWindowView::~QtWindowView() = default;

QtControlView* QtWindowView::addControl(Control& control) {
    // The widgets are children of the content area, which owns them; a later one stacks above.
    QtControlView* view = nullptr;
    // The first matching type wins, so a class derived from one tested here needs its own test
    // before its base.
    if (auto* field = dynamic_cast<TextEdit*>(&control))
        view = new QtTextFieldView(presenter_, *field, content_);
    else if (auto* label = dynamic_cast<Label*>(&control))
        view = new QtLabelView(presenter_, *label, content_);
    else if (auto* canvas = dynamic_cast<Canvas*>(&control))
        view = new QtCanvasView(presenter_, *canvas, content_);
    else if (auto* push = dynamic_cast<PushButton*>(&control))
        view = new QtPushButtonView(presenter_, *push, content_);
    else if (auto* bevel = dynamic_cast<BevelButton*>(&control))
        view = new QtBevelButtonView(presenter_, *bevel, content_);
    else if (auto* list = dynamic_cast<Listbox*>(&control))
        view = new QtListboxView(presenter_, *list, content_);
    if (!view)
        return nullptr;
    // Only real views get in, which is why the loops over controls_ need no null check.
    controls_.push_back(view);
    // mirrorControls has already run and will not run again, so a late control takes its
    // properties here, place included.
    if (controlsMirrored_)
        view->applyAll();
    return view;
}

void QtWindowView::mirrorControls() {
    if (controlsMirrored_)
        return;
    controlsMirrored_ = true;
    for (QtControlView* view : controls_) view->applyAllButPlace();
}

// A property without a case falls back to applyAll, which renews title, frame buttons, background,
// size and layout, but neither full screen nor the bar's visibility.
void QtWindowView::apply(PropertyId property) {
    switch (property) {
        case PropertyId::Width:
        case PropertyId::Height:
        case PropertyId::MinWidth:
        case PropertyId::MinHeight:
        case PropertyId::MaxWidth:
        case PropertyId::MaxHeight:
        case PropertyId::Resizeable:
            applySize();
            break;
        case PropertyId::Title:
            setWindowTitle(look::ToQString(window_->Title()));
            break;
        case PropertyId::HasBackColor:
        case PropertyId::BackColor:
            applyBackground();
            break;
        case PropertyId::CloseButton:
        case PropertyId::MinimizeButton:
        case PropertyId::MaximizeButton:
        case PropertyId::Frame:
            applyFrameButtons();
            break;
        case PropertyId::MenuBarVisible:
            if (menuBar_)
                menuBar_->setVisible(window_->MenuBarVisible());
            applySize();
            layoutParts();
            break;
        case PropertyId::FullScreen:
            // showFullScreen and showNormal would both open a hidden window; showAsDesigned reads
            // the property when the window is shown.
            if (isVisible())
                window_->FullScreen() ? showFullScreen() : showNormal();
            break;
        case PropertyId::Visible:
        case PropertyId::Placement:
        case PropertyId::Composite:
        case PropertyId::LiveResize:
        case PropertyId::MacProcId:
            // Shown and hidden through windowShown and windowHidden; the others have no
            // counterpart.
            break;
        default:
            applyAll();
    }
}

void QtWindowView::applyAll() {
    setWindowTitle(look::ToQString(window_->Title()));
    applyFrameButtons();
    applyBackground();
    applySize();
    layoutParts();
}

void QtWindowView::showAsDesigned() {
    if (!placed_) {
        // Later showings keep what the person made of the window (its place and size).
        placed_ = true;
        // Must come before the centring below, which reads width() and height().
        applyAll();
        restack();
        const int placement = window_->Placement();
        if (placement == kPlacementDefault || placement == kPlacementMainScreen ||
            placement == kPlacementParentScreen) {
            if (QScreen* screen = QGuiApplication::primaryScreen()) {
                const QRect available = screen->availableGeometry();
                // On an available area of 1920 x 1040 at (0, 0) the centre is (959, 519), so an
                // 800 x 600 window goes to (559, 219).
                QPoint topLeft = available.center() - QPoint(width() / 2, height() / 2);
                // A window larger than the screen would start outside it; keeping the top left
                // corner inside leaves the title and menu bar within reach.
                topLeft.setX(std::max(topLeft.x(), available.left()));
                topLeft.setY(std::max(topLeft.y(), available.top()));
                move(topLeft);
            }
        }
    }
    if (window_->FullScreen())
        showFullScreen();
    else
        show();
    raise();
    activateWindow();
}

void QtWindowView::restack() {
    // Each raise puts a widget above its siblings, so going through in creation order leaves the
    // newest on top.
    for (QtControlView* view : controls_) view->widget().raise();
}

void QtWindowView::setMenuBarFrom(MenuItem* bar, int generation) {
    menuGeneration_ = generation;
    if (menuBar_) {
        // It may be the one whose item is being chosen right now.
        menuBar_->hide();
        menuBar_->deleteLater();
        // Deletion is deferred, so the QPointer would not clear itself yet and menuBarHeight would
        // still count the old bar.
        menuBar_ = nullptr;
    }
    if (bar) {
        menuBar_ = new QMenuBar(this);
        QtMenuBuilder::Fill(*menuBar_, *bar, presenter_, *this);
    }
    // Comes after the filling, because the bar's height is a size hint that depends on its items.
    applySize();
    layoutParts();
    // Shown once it has its place: a widget shown before would first be sized to its contents.
    if (menuBar_)
        menuBar_->setVisible(window_->MenuBarVisible());
}

void QtWindowView::closeByModel() {
    // A close event that still arrives is then accepted without asking the model again.
    closedByModel_ = true;
    hide();
}

void QtWindowView::closeEvent(QCloseEvent* event) {
    if (closedByModel_) {
        event->accept();
        return;
    }
    // The model decides; when it closes the window, windowClosed takes the view away.
    event->ignore();
    // The model's close handling may drop other references to the window; this one keeps it alive
    // until the call returns.
    Ref<Window> keep = window_;
    keep->userClose();
    presenter_.settle();
}

void QtWindowView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Enter on the keypad carries KeypadModifier, which is masked out; Return with Shift, Ctrl or
    // Alt goes on to QWidget.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Ref<Window> keep = window_;
        const bool pressed = keep->userPressReturn();
        presenter_.settle();
        pressed ? event->accept() : event->ignore();
        return;
    }
    if (key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Ref<Window> keep = window_;
        for (const Ref<Control>& c : keep->controls()) {
            auto* button = dynamic_cast<PushButton*>(c.get());
            if (button && button->Cancel() && button->reachable_()) {
                // c refers into the window's control list, which the press may change, so the
                // button needs a reference of its own. The return below also keeps the loop from
                // going on over a changed list.
                Ref<Control> hold = c;
                button->userPress();
                presenter_.settle();
                event->accept();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

bool QtWindowView::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Caught before QWidget::event, which would use Tab for Qt's own focus chain. Shift+Tab
        // can arrive as Backtab or as Tab with Shift, and both mean backward.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool backward =
                key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            MarkKeyboardFocus(*this);
            presenter_.userTab(*window_, backward ? QtPresenter::TabDirection::Backward
                                                  : QtPresenter::TabDirection::Forward);
            return true;
        }
    }
    return QWidget::event(event);
}

bool QtWindowView::focusNextPrevChild(bool /*next*/) {
    // Qt calls this when the focused widget is hidden or disabled and on its own Tab handling;
    // only the model moves the focus, so there is nothing to do.
    return true;
}

void QtWindowView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutParts();
}

// Asks the model whether the bar shows, not the widget: a bar counts as invisible until its window
// is shown, and setMenuBarFrom sizes the window before showing it.
int QtWindowView::menuBarHeight() const {
    if (!menuBar_ || !window_->MenuBarVisible())
        return 0;
    return menuBar_->sizeHint().height();
}

void QtWindowView::applySize() {
    const int bar = menuBarHeight();
    const int width = Clamped(window_->Width(), 1, QWIDGETSIZE_MAX);
    // The bar is taken off the upper bound so that adding it back cannot exceed Qt's largest
    // widget size.
    const int height = Clamped(window_->Height(), 1, QWIDGETSIZE_MAX - bar);
    if (!window_->Resizeable()) {
        setFixedSize(width, height + bar);
        return;
    }
    // The limits give way to the design size, so the resize below is not cut. With Width 300, a
    // MinWidth of 400 becomes 300 and a MaxWidth of 200 becomes 300.
    setMinimumSize(Clamped(window_->MinWidth(), 0, width),
                   Clamped(window_->MinHeight(), 0, height) + bar);
    setMaximumSize(Clamped(window_->MaxWidth(), width, QWIDGETSIZE_MAX),
                   Clamped(window_->MaxHeight(), height, QWIDGETSIZE_MAX - bar) + bar);
    resize(width, height + bar);
}

void QtWindowView::applyFrameButtons() {
    // CustomizeWindowHint turns off Qt's default decorations, so a button appears only when its
    // flag is added below.
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (window_->MinimizeButton())
        flags |= Qt::WindowMinimizeButtonHint;
    if (window_->MaximizeButton())
        flags |= Qt::WindowMaximizeButtonHint;
    if (window_->CloseButton())
        flags |= Qt::WindowCloseButtonHint;
    // Setting the flags hides the window, so an unchanged set, as on most runs of applyAll, would
    // only make it flicker.
    if (flags == windowFlags())
        return;
    const bool wasVisible = isVisible();
    setWindowFlags(flags);  // hides a visible window
    if (wasVisible)
        show();
}

void QtWindowView::applyBackground() {
    QPalette palette = content_->palette();
    // Without a BackColor the colour comes from this widget's palette, since the content's own may
    // still hold an earlier BackColor.
    palette.setColor(QPalette::Window, window_->HasBackColor()
                                           ? look::ToQColor(window_->BackColor())
                                           : QWidget::palette().color(QPalette::Window));
    content_->setPalette(palette);
}

void QtWindowView::layoutParts() {
    const int bar = menuBarHeight();
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), bar);
    // Contents start below the bar; a window of height 20 with a bar of 24 gets a content height
    // of 0 instead of -4.
    content_->setGeometry(0, bar, width(), std::max(0, height() - bar));
}

}  // namespace rt::present
