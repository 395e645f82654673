#include "runtime/present/qt/QtLabelView.h"

#include "runtime/present/qt/QtLook.h"
#include "runtime/ui/Label.h"

namespace rt::present {

QtLabelView::QtLabelView(QtPresenter& presenter, Label& label, QWidget* parent)
    : QLabel(parent), QtControlView(presenter, label) {
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    // Drawn over whatever lies below (the window's background or a banner picture).
    setAutoFillBackground(false);
}

Label& QtLabelView::label() const {
    return static_cast<Label&>(control());
}

bool QtLabelView::applyOwn(std::string_view property) {
    if (property == "Text") {
        setText(look::ToQString(label().Text()));
    } else if (property == "TextAlign") {
        setAlignment(look::LabelAlignment(label().TextAlign()));
    } else if (property == "TextColor") {
        applyColor();
    } else if (property == "MultiLine") {
        setWordWrap(label().MultiLine());
    } else if (property == "Selectable") {
        setTextInteractionFlags(label().Selectable() ? Qt::TextSelectableByMouse
                                                     : Qt::NoTextInteraction);
    } else if (property == "TextFont" || property == "TextSize" || property == "TextUnit" ||
               property == "Bold" || property == "Italic" || property == "Underline") {
        setFont(look::ResolveFont(label()));
    } else if (property == "Transparent" || property == "DataSource" || property == "DataField") {
        // A label never paints a background of its own, so Transparent changes nothing.
    } else {
        return false;
    }
    return true;
}

void QtLabelView::applyAllOwn() {
    setText(look::ToQString(label().Text()));
    setAlignment(look::LabelAlignment(label().TextAlign()));
    setWordWrap(label().MultiLine());
    setTextInteractionFlags(label().Selectable() ? Qt::TextSelectableByMouse
                                                 : Qt::NoTextInteraction);
    setFont(look::ResolveFont(label()));
    applyColor();
}

void QtLabelView::applyColor() {
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, look::ToQColor(label().TextColor()));
    setPalette(colors);
}

}  // namespace rt::present
