#include "runtime/present/qt/QtTextFieldView.h"

#include <limits>

#include <QFocusEvent>
#include <QMouseEvent>

#include "runtime/present/qt/QtLook.h"
#include "runtime/present/qt/QtPresenter.h"
#include "runtime/ui/TextEdit.h"

namespace rt::present {

QtTextFieldView::QtTextFieldView(QtPresenter& presenter, TextEdit& field, QWidget* parent)
    : QLineEdit(parent), QtControlView(presenter, field) {
    setFocusPolicy(Qt::StrongFocus);
    // The model enforces LimitText on a person's edits and never cuts a text set from code, so the
    // widget has no limit of its own: Qt's default would cut a pasted text at 32767 characters
    // before the model saw it. Set while the field is empty, so no text is laid out anew for it.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { onEdited(text); });
}

TextEdit& QtTextFieldView::field() const {
    return static_cast<TextEdit&>(control());
}

bool QtTextFieldView::applyOwn(PropertyId property) {
    if (IsFontProperty(property)) {
        setFont(look::ResolveFont(field()));
        return true;
    }
    switch (property) {
        case PropertyId::Text:
            showModelText();
            break;
        case PropertyId::TextColor:
        case PropertyId::BackColor:
            applyColors();
            break;
        case PropertyId::Border:
            setFrame(field().Border());
            break;
        case PropertyId::Password:
            setEchoMode(field().Password() ? QLineEdit::Password : QLineEdit::Normal);
            break;
        case PropertyId::CueText:
            setPlaceholderText(look::ToQString(field().CueText()));
            break;
        case PropertyId::ReadOnly:
            setReadOnly(field().ReadOnly());
            break;
        case PropertyId::Alignment:
            setAlignment(look::FieldAlignment(field().Alignment()));
            break;
        case PropertyId::UseFocusRing:
        case PropertyId::Format:
        case PropertyId::Mask:
        case PropertyId::LimitText:
        case PropertyId::AcceptTabs:
        case PropertyId::AutomaticallyCheckSpelling:
        case PropertyId::DataSource:
        case PropertyId::DataField:
            // Nothing to show: the model applies the ones that matter to input.
            break;
        default:
            return false;
    }
    return true;
}

void QtTextFieldView::applyAllOwn() {
    setFrame(field().Border());
    setEchoMode(field().Password() ? QLineEdit::Password : QLineEdit::Normal);
    setPlaceholderText(look::ToQString(field().CueText()));
    setReadOnly(field().ReadOnly());
    setAlignment(look::FieldAlignment(field().Alignment()));
    setFont(look::ResolveFont(field()));
    applyColors();
    showModelText();
}

void QtTextFieldView::showModelText() {
    const QString text = look::ToQString(field().Text());
    if (text != QLineEdit::text())
        setText(text);  // setText never emits textEdited
}

void QtTextFieldView::applyColors() {
    QPalette colors = palette();
    colors.setColor(QPalette::Text, look::ToQColor(field().TextColor()));
    colors.setColor(QPalette::Base, look::ToQColor(field().BackColor()));
    setPalette(colors);
}

void QtTextFieldView::onEdited(const QString& text) {
    Ref<RectControl> keep(&control());
    // Refused, or changed again by the handler: either way the widget shows what the model holds.
    field().userEdit(look::FromQString(text));
    showModelText();
    presenter_.settle();
}

bool QtTextFieldView::event(QEvent* event) {
    if (handleTabKey(event))
        return true;
    return QLineEdit::event(event);
}

void QtTextFieldView::focusInEvent(QFocusEvent* event) {
    presenter_.keepCursorBlinking();
    QLineEdit::focusInEvent(event);
    reportFocusIn(event);
}

void QtTextFieldView::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::MenuBarFocusReason) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    // The menu bar takes the keys (Alt, or a menu's access key) and gives them back when it is
    // done; the Edit items act on the selection, which Qt would drop here. A popup keeps it too.
    QFocusEvent kept(event->type(), Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(&kept);
}

void QtTextFieldView::keyPressEvent(QKeyEvent* event) {
    presenter_.keepCursorBlinking();
    QLineEdit::keyPressEvent(event);
}

void QtTextFieldView::mousePressEvent(QMouseEvent* event) {
    presenter_.keepCursorBlinking();
    reportClickWhileFocused();
    QLineEdit::mousePressEvent(event);
}

}  // namespace rt::present
