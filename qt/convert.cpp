/*
 * Translates the platform's drawing values, captions and dialog filters into what Qt expects,
 * keeping no state of its own. Pens and brushes take their colours through toQColor, so system
 * colours are resolved in one place. installFontSubstitutes is the exception to the stateless
 * rule: it extends Qt's process-wide substitution table, which applies to the family names toQFont
 * sets. toQtNameFilters and filterIndexOf form a pair, since the second turns a position in the
 * first one's list back into a filter index.
 */
#include "qt/convert.h"

#include <algorithm>

#include "platform/services.h"

namespace qtbind {

QColor toQColor(platform::Color c) {
    c = platform::resolveColor(c);
    return QColor(platform::redOf(c), platform::greenOf(c), platform::blueOf(c));
}

platform::Color fromQColor(const QColor& c) { return platform::rgb(c.red(), c.green(), c.blue()); }

// Clear is decided before the width, so a clear pen of any width draws nothing. A width of zero or
// less becomes 1.
QPen toQPen(const platform::Pen& p) {
    using platform::PenStyle;
    if (p.style == PenStyle::Clear) return QPen(Qt::NoPen);
    const int width = std::max(1, p.width);
    QPen pen(toQColor(p.color), width);
    if (width > 1) {
        // Wide pens are always solid on Windows, with round ends.
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }
    // One device pixel at every scaling, so that grid lines stay even at 125 % and 150 %.
    pen.setCosmetic(true);
    // Qt measures dash patterns in pen widths, and the width is 1 here, so the numbers are pixels:
    // DashDot draws 9, skips 6, draws 3, skips 6 and repeats after 24. Other styles stay solid.
    switch (p.style) {
    case PenStyle::Dash: pen.setDashPattern({18, 6}); break;
    case PenStyle::Dot: pen.setDashPattern({3, 3}); break;
    case PenStyle::DashDot: pen.setDashPattern({9, 6, 3, 6}); break;
    default: break;
    }
    return pen;
}

QBrush toQBrush(const platform::Brush& b) {
    if (b.style == platform::BrushStyle::Clear) return QBrush(Qt::NoBrush);
    return QBrush(toQColor(b.color));
}

QFont toQFont(const platform::Font& font) {
    QFont f(toQString(font.name));
    // Qt requires a point size above zero, so a missing or negative size falls back to 8 points.
    f.setPointSizeF(font.size > 0 ? font.size : 8);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

void installFontSubstitutes() {
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed")};
    for (const char* family : {"Tahoma", "MS Sans Serif", "Microsoft Sans Serif", "Arial", "Verdana", "Segoe UI"})
        QFont::insertSubstitutions(QString::fromLatin1(family), sans);
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

Qt::CursorShape toQtCursor(platform::Cursor cursor) {
    switch (cursor) {
    case platform::Cursor::Hand: return Qt::PointingHandCursor;
    case platform::Cursor::Cross: return Qt::CrossCursor;
    case platform::Cursor::Wait: return Qt::WaitCursor;
    case platform::Cursor::IBeam: return Qt::IBeamCursor;
    case platform::Cursor::SizeAll: return Qt::SizeAllCursor;
    case platform::Cursor::Help: return Qt::WhatsThisCursor;
    case platform::Cursor::Default: break;
    }
    return Qt::ArrowCursor;
}

QString stripMnemonic(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            // A doubled marker yields one '&' and skips its partner; a single one, even at the
            // very end, is dropped. "&Save && E&xit" becomes "Save & Exit".
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

QStringList toQtNameFilters(const std::string& filter) {
    QStringList result;
    if (filter.empty()) return result;
    const QStringList parts = toQString(filter).split(u'|');
    // Takes label and pattern two at a time. "Text (*.txt;*.csv)|*.txt;*.csv|All|*.*" gives "Text
    // (*.txt *.csv)" and "All (*)". A last label without a pattern gets "*".
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString raw = i + 1 < parts.size() ? parts[i + 1].trimmed() : QStringLiteral("*");
        QStringList patterns;
        for (const QString& p : raw.split(u';', Qt::SkipEmptyParts)) patterns << p.trimmed();
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        // "*.*" means every file on Windows; Qt wants "*" for names without a dot.
        for (QString& p : patterns)
            if (p == QLatin1String("*.*")) p = QStringLiteral("*");
        const QString joined = patterns.join(u' ');
        QString label = parts[i].trimmed();
        // Labels often show their patterns already: "Text (*.txt)". Qt reads the
        // last parenthesised group as the patterns, so replace it rather than add one.
        const QString shown1 = u'(' + raw + u')';
        const QString shown2 = u'(' + raw.split(u';', Qt::SkipEmptyParts).join(u' ') + u')';
        if (label.endsWith(shown1))
            label.chop(shown1.size());
        else if (label.endsWith(shown2))
            label.chop(shown2.size());
        label = label.trimmed();
        result << (label.isEmpty() ? joined : label + QStringLiteral(" (") + joined + u')');
    }
    return result;
}

int filterIndexOf(const QStringList& filters, const QString& selected) {
    // Needs the exact text that toQtNameFilters produced; of equal filters the first one counts.
    const qsizetype i = filters.indexOf(selected);
    return i < 0 ? 1 : int(i) + 1;
}

}  // namespace qtbind
