/*
 * Supplies Fusion's look, but hands out the two toolbar extension icons as empty shells that load
 * later. standardIcon wraps an engine in a QIcon, which owns it; the engine remembers what to ask
 * for and fetches the real icon on the first call that needs it. Every later call on that engine
 * uses the stored icon.
 */
#include "runtime/present/qt/QtDesktopStyle.h"

#include <optional>

#include <QIconEngine>
#include <QPointer>
#include <QWidget>

namespace rt::present {

namespace {

// A standard icon of the base style, asked for when it is first needed for drawing or sizing.
class DeferredIconEngine : public QIconEngine {
  public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), which_(which), widget_(widget) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // This answer depends on the real icon, so asking for it loads the icon just as drawing does.
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("verbalune.deferred"); }
    // The copy takes the loaded icon along if there is one; otherwise it loads its own when
    // needed.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  private:
    const QIcon& icon() {
        // An optional tells "not asked yet" from "asked, and the icon is null", so even a null
        // result is fetched only once.
        if (!icon_) {
            // The style goes only with the application, after every widget; the widget may be
            // gone, and is then not asked about.
            icon_ = style_ ? style_->standardIcon(which_, nullptr, widget_.data()) : QIcon();
        }
        return *icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<const QWidget> widget_;
    std::optional<QIcon> icon_;
};

}  // namespace

QtDesktopStyle::QtDesktopStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

QIcon QtDesktopStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                   const QWidget* widget) const {
    // A call with an option goes straight to the base style, because the engine keeps no option to
    // pass on later. The engine is given baseStyle() and not this style, which would answer with
    // another deferred icon, and so on without end.
    if (!option && (which == SP_ToolBarHorizontalExtensionButton ||
                    which == SP_ToolBarVerticalExtensionButton))
        return QIcon(new DeferredIconEngine(baseStyle(), which, widget));
    return QProxyStyle::standardIcon(which, option, widget);
}

}  // namespace rt::present
