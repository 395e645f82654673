#include "runtime/present/qt/QtLabelView.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "runtime/present/qt/QtLook.h"
#include "runtime/ui/Label.h"

namespace rt::present {

namespace {

// The letters whose ink sets a font's band: the tallest capitals and ascenders, and the deepest
// descenders. The band is the font's, not the text's, so a text keeps its baseline as it changes.
constexpr char kInkSample[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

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

bool QtLabelView::applyOwn(PropertyId property) {
    if (IsFontProperty(property)) {
        applyFont();
        return true;
    }
    switch (property) {
        case PropertyId::Text:
            setText(look::ToQString(label().Text()));
            break;
        case PropertyId::TextAlign:
            setAlignment(look::LabelAlignment(label().TextAlign()));
            break;
        case PropertyId::TextColor:
            applyColor();
            break;
        case PropertyId::MultiLine:
            setWordWrap(label().MultiLine());
            break;
        case PropertyId::Selectable:
            setTextInteractionFlags(label().Selectable() ? Qt::TextSelectableByMouse
                                                         : Qt::NoTextInteraction);
            break;
        case PropertyId::Transparent:
        case PropertyId::DataSource:
        case PropertyId::DataField:
            // A label never paints a background of its own, so Transparent changes nothing.
            break;
        default:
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
    applyFont();
    applyColor();
}

void QtLabelView::applyFont() {
    setFont(look::ResolveFont(label()));
    const QRect ink = fontMetrics().tightBoundingRect(QLatin1String(kInkSample));
    inkTop_ = ink.top();
    inkHeight_ = ink.height();
}

void QtLabelView::paintEvent(QPaintEvent* event) {
    const QRect box = contentsRect();
    const QFontMetrics metrics = fontMetrics();
    // Qt centres the whole line, the space above the tallest letters included, and a line taller
    // than the box loses the bottom of its descenders. Selectable and wrapped texts are Qt's.
    if (metrics.height() <= box.height() || wordWrap() ||
        textInteractionFlags() != Qt::NoTextInteraction) {
        QLabel::paintEvent(event);
        return;
    }
    // The letters' band centred in the box; only a band taller than the box loses ink, evenly.
    const int baseline = box.top() + (box.height() - inkHeight_) / 2 - inkTop_;
    const QRect line(box.left(), baseline - metrics.ascent(), box.width(), metrics.height());
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    const Qt::Alignment across =
        QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    style()->drawItemText(&painter, line, static_cast<int>(across | Qt::AlignTop), option.palette,
                          isEnabled(), text(), foregroundRole());
}

void QtLabelView::applyColor() {
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, look::ToQColor(label().TextColor()));
    setPalette(colors);
}

}  // namespace rt::present
