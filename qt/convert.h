#pragma once
// Conversions between the platform's values and Qt's: text, colours, fonts,
// cursors and the file dialogs' filter strings.

#include <QColor>
#include <QCursor>
#include <QBrush>
#include <QFont>
#include <QPen>
#include <QString>
#include <QStringList>
#include <string>

#include "platform/graphics.h"

namespace qtbind {

inline QString toQString(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string toStd(const QString& text) { return text.toStdString(); }

/// System colours are resolved through the services in force.
QColor toQColor(platform::Color c);
platform::Color fromQColor(const QColor& c);

/// Pens and brushes as the replay draws them (wide pens solid, round ends).
QPen toQPen(const platform::Pen& pen);
QBrush toQBrush(const platform::Brush& brush);

/// The Qt font that both painting and text metrics use for `font`.
QFont toQFont(const platform::Font& font);
/// Where the windows' fonts are missing, fonts of about their widths take
/// their place, so that captions still fit the controls they were laid out for.
void installFontSubstitutes();

Qt::CursorShape toQtCursor(platform::Cursor cursor);

/// A caption without its '&' mnemonic markers ("&&" stays one '&'), for
/// widgets that would otherwise show the markers.
QString stripMnemonic(const QString& caption);

/// The platform's filter string "label|pattern;pattern|label|pattern" as the
/// list of Qt name filters ("label (pattern pattern)"), one per pair, in order.
/// The position in the list plus one is the platform's filter index.
QStringList toQtNameFilters(const std::string& filter);
/// The 1-based index of `selected` in `filters`; 1 when it is not there.
int filterIndexOf(const QStringList& filters, const QString& selected);

}  // namespace qtbind
