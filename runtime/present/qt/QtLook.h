#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>

#include "runtime/core/String.h"
#include "runtime/core/Value.h"

namespace rt {
class TextStyle;
}

// Conversions between the model's values and Qt's: texts, colours, fonts and alignment codes.
namespace rt::present::look {

QString ToQString(const String& text);
String FromQString(const QString& text);
QColor ToQColor(Color color);

// The font of a control: the family by name ("Times New Roman" is drawn with the metric-compatible
// Liberation Serif, "System" with the platform's font), the design size as a pixel size (0 keeps
// the family's default size), and bold, italic and underline.
QFont ResolveFont(const TextStyle& style);

// A label's TextAlign: 0 left, 1 centre, 2 right; vertically centred, so that a text a pixel or two
// taller than its rectangle loses as little as possible at either edge.
Qt::Alignment LabelAlignment(int32_t code);
// A text field's Alignment: 0 (default) and 1 left, 2 centre, 3 right.
Qt::Alignment FieldAlignment(int32_t code);

}  // namespace rt::present::look
