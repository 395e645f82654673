/*
 * Carries property changes from a control to its widget, and focus moves from the widget back to
 * the presenter. The first applyAll or applyAllButPlace opens the gate that apply checks; from
 * then on single changes are mirrored one at a time. Properties common to every control are
 * handled here, and the rest go to the derived view's applyOwn.
 */
#include "runtime/present/qt/QtControlView.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

#include "runtime/present/qt/QtLook.h"
#include "runtime/present/qt/QtPresenter.h"
#include "runtime/ui/Window.h"

namespace rt::present {

void MarkKeyboardFocus(QWidget& widget) {
    // Qt sets this only for the Tab that it handles itself, and the model moves the focus here.
    widget.window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

QtControlView::QtControlView(QtPresenter& presenter, RectControl& control)
    : presenter_(presenter), control_(&control) {}

QtControlView::~QtControlView() = default;

void QtControlView::apply(PropertyId property) {
    if (!mirrored_)
        return;
    switch (property) {
        case PropertyId::Left:
        case PropertyId::Top:
        case PropertyId::InitialParent:
            // The flag is true where the position or the parent may have changed, and false where
            // only the size did.
            presenter_.place(*this, true);
            return;
        case PropertyId::Width:
        case PropertyId::Height:
            presenter_.place(*this, false);
            return;
        case PropertyId::Visible:
            widget().setVisible(control_->Visible());
            return;
        case PropertyId::Enabled:
            widget().setEnabled(control_->Enabled());
            return;
        case PropertyId::HelpTag:
            widget().setToolTip(look::ToQString(control_->HelpTag()));
            return;
        case PropertyId::Name:
        case PropertyId::Index:
        case PropertyId::TabPanelIndex:
        case PropertyId::TabIndex:
        case PropertyId::TabStop:
        case PropertyId::LockLeft:
        case PropertyId::LockTop:
        case PropertyId::LockRight:
        case PropertyId::LockBottom:
        case PropertyId::AutoDeactivate:
            return;  // they change nothing on screen (the tab order is read when Tab is pressed)
        default:
            // A property that the view does not know costs a full refresh of its own properties,
            // so the widget does not keep a stale value.
            if (!applyOwn(property))
                applyAllOwn();
    }
}

void QtControlView::applyAll() {
    presenter_.place(*this, true);
    applyAllButPlace();
}

void QtControlView::applyAllButPlace() {
    // Set before the values are read, so that a change announced while they are being applied is
    // mirrored too.
    mirrored_ = true;
    widget().setEnabled(control_->Enabled());
    widget().setToolTip(look::ToQString(control_->HelpTag()));
    applyAllOwn();
    // Visibility comes last, so that the widget appears with its texts, font and colours already
    // in place.
    widget().setVisible(control_->Visible());
}

bool QtControlView::handleTabKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Combinations such as Ctrl+Tab are not focus moves here and stay with the widget.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // Shift+Tab can arrive either as Backtab or as Tab with the Shift modifier; both count as
    // backward.
    const bool backward = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return false;
    // Marked before the move, so that the control receiving the focus is drawn with its focus
    // mark.
    MarkKeyboardFocus(widget());
    presenter_.userTab(*control_, backward ? QtPresenter::TabDirection::Backward
                                           : QtPresenter::TabDirection::Forward);
    event->accept();
    return true;
}

void QtControlView::reportFocusIn(const QFocusEvent* event) {
    if (event->reason() != Qt::MouseFocusReason)
        return;
    presenter_.userFocus(*control_);
}

void QtControlView::reportClickWhileFocused() {
    if (!widget().hasFocus())
        return;
    // The comparison keeps a click on the control that the model already has in focus from being
    // reported again; a control without a window reports nothing.
    Ref<Window> window = control_->window();
    if (window && window->Focus().get() != control_.get())
        presenter_.userFocus(*control_);
}

}  // namespace rt::present
