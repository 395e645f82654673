#include "runtime/present/qt/QtLook.h"

#include <algorithm>
#include <cmath>

#include <QFontDatabase>

#include "runtime/ui/TextStyle.h"

namespace rt::present::look {

QString ToQString(const String& text) {
    std::string_view bytes = text.view();
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

String FromQString(const QString& text) {
    QByteArray bytes = text.toUtf8();
    return String(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QColor ToQColor(Color color) {
    return QColor(color.red, color.green, color.blue);
}

namespace {

// Whether the metric-compatible stand-in for Times New Roman is installed. Looked up once: the
// installed families do not change while the program runs, and each lookup by name runs the
// font configuration's substitution rules, a millisecond apiece while a window is being built.
bool HasLiberationSerif() {
    static const bool installed =
        QFontDatabase::families().contains(QStringLiteral("Liberation Serif"), Qt::CaseInsensitive);
    return installed;
}

// The family that stands in for a design family on this machine.
QString FamilyFor(const QString& design) {
    if (design.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0 &&
        HasLiberationSerif())
        return QStringLiteral("Liberation Serif");
    return design;
}

bool IsSystemFamily(const QString& design) {
    return design.isEmpty() || design.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 ||
           design.compare(QLatin1String("SmallSystem"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QFont ResolveFont(const TextStyle& style) {
    const QString design = ToQString(style.TextFont());
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (!IsSystemFamily(design)) {
        font.setFamilies({FamilyFor(design)});
        // A design family without its own size falls back to the platform font's size.
        font.setStyleHint(QFont::AnyStyle);
    }
    const double size = style.TextSize();
    if (size > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setBold(style.Bold());
    font.setItalic(style.Italic());
    font.setUnderline(style.Underline());
    return font;
}

Qt::Alignment LabelAlignment(int32_t code) {
    switch (code) {
        case 1:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case 2:
            return Qt::AlignRight | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

Qt::Alignment FieldAlignment(int32_t code) {
    switch (code) {
        case 2:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case 3:
            return Qt::AlignRight | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace rt::present::look
