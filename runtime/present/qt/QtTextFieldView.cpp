#include "runtime/present/qt/QtTextFieldView.h"

#include <QFocusEvent>
#include <QMouseEvent>

#include "runtime/present/qt/QtLook.h"
#include "runtime/present/qt/QtPresenter.h"
#include "runtime/ui/TextEdit.h"

namespace rt::present {

QtTextFieldView::QtTextFieldView(QtPresenter& presenter, TextEdit& field, QWidget* parent)
    : QLineEdit(parent), QtControlView(presenter, field) {
    setFocusPolicy(Qt::StrongFocus);
    // The model enforces LimitText on a person's edits and never cuts a text set from code; the
    // widget keeps Qt's own limit, 32767 characters. Setting it again would lay the text out anew.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { onEdited(text); });
}

TextEdit& QtTextFieldView::field() const {
    return static_cast<TextEdit&>(control());
}

bool QtTextFieldView::applyOwn(std::string_view property) {
    if (property == "Text") {
        showModelText();
    } else if (property == "TextColor" || property == "BackColor") {
        applyColors();
    } else if (property == "Border") {
        setFrame(field().Border());
    } else if (property == "Password") {
        setEchoMode(field().Password() ? QLineEdit::Password : QLineEdit::Normal);
    } else if (property == "CueText") {
        setPlaceholderText(look::ToQString(field().CueText()));
    } else if (property == "ReadOnly") {
        setReadOnly(field().ReadOnly());
    } else if (property == "Alignment") {
        setAlignment(look::FieldAlignment(field().Alignment()));
    } else if (property == "TextFont" || property == "TextSize" || property == "TextUnit" ||
               property == "Bold" || property == "Italic" || property == "Underline") {
        setFont(look::ResolveFont(field()));
    } else if (property == "UseFocusRing" || property == "Format" || property == "Mask" ||
               property == "LimitText" || property == "AcceptTabs" ||
               property == "AutomaticallyCheckSpelling" || property == "DataSource" ||
               property == "DataField") {
        // Nothing to show: the model applies the ones that matter to input.
    } else {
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
