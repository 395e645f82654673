#pragma once

#include <QProxyStyle>

namespace rt::present {

// The look of every window: Qt's Fusion style on every desktop, so that the design's rectangles
// fit their texts. Only when one thing is made differs: the icon of a menu bar's overflow button,
// which Fusion reads from Qt's resources while each menu bar is being built, is read when the
// button is first drawn. The button shows only when the menus do not fit, and the first icon read
// from a file makes Qt load every image plugin, and their libraries, to ask each about the file.
class QtDesktopStyle : public QProxyStyle {
  public:
    QtDesktopStyle();

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace rt::present
