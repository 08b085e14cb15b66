#include "qt/program_style.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>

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

    // A group box's title sits on its frame line, on the box's own colour, as
    // the platform draws it: a first row 16 px below the box's top keeps clear
    // of the line.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override {
        if (control == CC_GroupBox) {
            const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
            if (box && !box->text.isEmpty() && !(box->subControls & SC_GroupBoxCheckBox)) {
                const int textHeight = box->fontMetrics.height();
                if (sub == SC_GroupBoxFrame) return option->rect.adjusted(0, textHeight / 2, 0, 0);
                if (sub == SC_GroupBoxLabel)
                    return QRect(option->rect.left() + 7, option->rect.top(),
                                 box->fontMetrics.horizontalAdvance(box->text) + 6, textHeight);
                if (sub == SC_GroupBoxContents) return option->rect.adjusted(6, textHeight + 2, -6, -6);
            }
        }
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* box = control == CC_GroupBox ? qstyleoption_cast<const QStyleOptionGroupBox*>(option) : nullptr;
        if (!box || box->text.isEmpty() || (box->subControls & SC_GroupBoxCheckBox)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The frame line itself: the base style would move it below the title again.
        const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
        painter->save();
        painter->setPen(box->palette.color(QPalette::Mid));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(frame.adjusted(0, 0, -1, -1));
        painter->restore();
        const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
        painter->fillRect(label, box->palette.brush(QPalette::Window));
        proxy()->drawItemText(painter, label, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                              box->state & State_Enabled, box->text, QPalette::WindowText);
    }
};

}  // namespace

QStyle* programStyle(QStyle* base) { return new ProgramStyle(base); }

}  // namespace qtbind
