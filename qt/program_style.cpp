#include "qt/program_style.h"

#include <QProxyStyle>

#include "qt/glyphs.h"

namespace qtbind {

namespace {

class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        // Every menu bar asks for its overflow button's icon when it is made.
        switch (icon) {
        case SP_ToolBarHorizontalExtensionButton: return glyphIcon(platform::Glyph::Right);
        case SP_ToolBarVerticalExtensionButton: return glyphIcon(platform::Glyph::Down);
        default: return QProxyStyle::standardIcon(icon, option, widget);
        }
    }
};

}  // namespace

QStyle* programStyle(QStyle* base) { return new ProgramStyle(base); }

}  // namespace qtbind
