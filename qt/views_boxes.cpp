// Views of containers and painted controls: group boxes, panels, page
// controls and their sheets, images, paint boxes, shapes and gauges.

#include <QFrame>
#include <QGroupBox>
#include <QPainter>
#include <QTabWidget>

#include "platform/form.h"
#include "qt/convert.h"
#include "qt/replay.h"
#include "qt/view_kinds.h"

namespace qtbind::detail {

using namespace platform;

namespace {

// Shows the caption as the box's title. The colour goes to the Window role, as a group box has a
// filled background and no edit field.
class GroupBoxView : public ControlView {
public:
    // The host becomes the Qt parent of the new widget and deletes it with its other children, so
    // q_ is a plain pointer that must not be deleted here.
    GroupBoxView(GroupBox& box, FormWindow& window, QWidget* host) : ControlView(box, window), box_(box) {
        q_ = new QGroupBox(host);
        setWidget(q_, ColorUse::Window);
        new EventRelay(box, EventRelay::Mouse, q_);
    }

protected:
    void applyState() override { q_->setTitle(toQString(box_.caption())); }

private:
    GroupBox& box_;
    QGroupBox* q_;
};

/// A panel shows its caption centred, as the platform's panels do.
class PanelFrame : public QFrame {
public:
    using QFrame::QFrame;
    // A plain field: writing it repaints nothing, so the writer has to call update() afterwards.
    QString caption;

protected:
    // The base class draws the frame first and the caption goes on top, within contentsRect(),
    // which leaves out the frame. An empty caption ends the work after the frame.
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        if (caption.isEmpty()) return;
        QPainter p(this);
        // Custom painting gets no automatic greying, so the disabled text colour is picked from
        // the palette by hand.
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(contentsRect(), Qt::AlignCenter, caption);
    }
};

// Maps the panel's bevel to a frame style and keeps the caption in the PanelFrame, which paints
// it.
class PanelView : public ControlView {
public:
    PanelView(Panel& panel, FormWindow& window, QWidget* host) : ControlView(panel, window), panel_(panel) {
        q_ = new PanelFrame(host);
        q_->setLineWidth(1);
        setWidget(q_, ColorUse::Window);
        new EventRelay(panel, EventRelay::Mouse, q_);
    }

protected:
    void applyState() override {
        // drawText() without Qt::TextShowMnemonic prints ampersands as they are, so the caption
        // passes through stripMnemonic first.
        q_->caption = stripMnemonic(toQString(panel_.caption()));
        switch (panel_.bevelOuter()) {
        case Bevel::None: q_->setFrameStyle(QFrame::NoFrame); break;
        case Bevel::Raised: q_->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
        case Bevel::Lowered: q_->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
        }
        // Needed for a change of caption alone, which Qt doesn't notice because the field isn't a
        // widget property.
        q_->update();
    }

private:
    Panel& panel_;
    PanelFrame* q_;
};

// Keeps the tabs in step with the model's pages. A click on a tab goes to the model through
// user(), which then shows the model's state again, so a refused change puts the old tab back.
class PageControlView : public ControlView {
public:
    PageControlView(PageControl& pages, FormWindow& window, QWidget* host) : ControlView(pages, window), pages_(pages) {
        q_ = new QTabWidget(host);
        setWidget(q_, ColorUse::None);
        QObject::connect(q_, &QTabWidget::currentChanged, q_, [this](int index) {
            // Qt reports -1 when no tab is left, which is no choice of the user. An index the
            // model already has is dropped too, so showing the model's page doesn't come back as a
            // selection.
            if (index >= 0 && index != pages_.activePageIndex()) user([&] { pages_.userSelectPage(index); });
        });
    }

    void placeChild(ControlView& child) override {
        if (child.control().kind() != ControlKind::TabSheet) return;
        // Sheets keep the model's order, also when one is added later.
        int index = 0;
        // Counts the sheets that stand before this one in the model and already have a tab. With
        // pages A, B, C and tabs for A and C, placing B counts A, stops at B and gives index 1,
        // which moves C to 2.
        for (TabSheet* sheet : pages_.pages()) {
            if (sheet == &child.control()) break;
            if (q_->indexOf(sheetWidget(sheet)) >= 0) ++index;
        }
        // Qt makes the first inserted tab current and signals it; unblocked, that would reach the
        // model as a user's selection.
        const QSignalBlocker block(q_);
        q_->insertTab(index, child.widget(), toQString(child.control().caption()));
        sheets_.push_back({static_cast<TabSheet*>(&child.control()), child.widget()});
        // Qt ignores an index that has no tab yet. When sheets are placed in model order, the
        // active page becomes current as soon as its own tab is inserted.
        q_->setCurrentIndex(pages_.activePageIndex());
    }

protected:
    void applyState() override {
        // The active page may not have its tab yet while the sheets are still being placed;
        // placeChild sets the index again after each insertion.
        if (q_->currentIndex() != pages_.activePageIndex() && pages_.activePageIndex() < q_->count())
            q_->setCurrentIndex(pages_.activePageIndex());
    }

private:
    // Gives nullptr for a sheet that hasn't been placed. QTabWidget::indexOf() answers -1 to that,
    // so placeChild doesn't count it.
    QWidget* sheetWidget(TabSheet* sheet) const {
        for (const auto& [s, w] : sheets_)
            if (s == sheet) return w;
        return nullptr;
    }

    PageControl& pages_;
    QTabWidget* q_;
    // Filled by placeChild in order of placement, which may differ from the model's page order.
    // The pointers are not owned.
    std::vector<std::pair<TabSheet*, QWidget*>> sheets_;
};

// A sheet works in two ways: as a page of a QTabWidget, where its caption and visibility belong to
// the tab, or as a plain widget when the host is something else.
class TabSheetView : public ControlView {
public:
    TabSheetView(TabSheet& sheet, FormWindow& window, QWidget* host) : ControlView(sheet, window), sheet_(sheet) {
        // Null when the host is no tab widget; the overrides below test this to choose between the
        // two ways.
        tabs_ = qobject_cast<QTabWidget*>(host);
        q_ = new QWidget(host);
        setWidget(q_, ColorUse::Window);
        new EventRelay(sheet, EventRelay::Mouse, q_);
    }

protected:
    // The tab widget places and shows its pages.
    void applyGeometry() override {
        if (!tabs_) ControlView::applyGeometry();
    }
    void applyVisible() override {
        if (!tabs_) ControlView::applyVisible();
    }
    void applyState() override {
        if (!tabs_) return;
        // Looked up afresh because inserting a tab moves the ones behind it. It is negative until
        // placeChild has inserted the page.
        const int index = tabs_->indexOf(q_);
        if (index < 0) return;
        // The tab widget's signals are blocked here, not this sheet's own. Hiding the current tab
        // can make Qt pick another one, which PageControlView would otherwise pass on as a user's
        // choice.
        const QSignalBlocker block(tabs_);
        tabs_->setTabText(index, toQString(sheet_.caption()));
        tabs_->setTabVisible(index, sheet_.tabVisible());
    }

private:
    TabSheet& sheet_;
    QTabWidget* tabs_;
    QWidget* q_;
};

/// Shows the picture at its size, centred or stretched to the control.
void paintPicture(QPainter& painter, const QWidget& widget, const Image& image) {
    const auto picture = image.sharedPicture();
    if (!picture || picture->empty()) return;
    QRect dest(0, 0, picture->width(), picture->height());
    // Stretching wins over centring, and without either the picture sits at the top left. A 100 x
    // 50 picture centred in a 200 x 200 control starts at (50, 75).
    if (image.stretch())
        dest = widget.rect();
    else if (image.center())
        dest.moveCenter(widget.rect().center());
    // The translation comes before the scaling so that the offset stays in widget pixels.
    // Unstretched, both factors are 1; a 100 x 50 picture stretched to 200 x 200 gets 2 and 4.
    painter.translate(dest.topLeft());
    painter.scale(double(dest.width()) / picture->width(), double(dest.height()) / picture->height());
    replay(painter, picture->canvas().list());
}

class ImageView : public ControlView {
public:
    ImageView(Image& image, FormWindow& window, QWidget* host) : ControlView(image, window), image_(image) {
        // The callback reads the image when it paints and keeps no copy, which is why applyState
        // needs no more than update(). It captures this, so the view must be alive whenever the
        // widget paints.
        q_ = new PaintedWidget(host, [this](QPainter& p, QWidget& w) { paintPicture(p, w, image_); });
        setWidget(q_, ColorUse::None);
        new EventRelay(image, EventRelay::Mouse, q_);
    }

protected:
    void applyState() override { q_->update(); }

private:
    Image& image_;
    PaintedWidget* q_;
};

// Replays what the program has drawn on the box's canvas whenever Qt asks for a repaint, so the
// drawing survives being covered or hidden.
class PaintBoxView : public ControlView {
public:
    PaintBoxView(PaintBox& box, FormWindow& window, QWidget* host) : ControlView(box, window), box_(box) {
        q_ = new PaintedWidget(host, [this](QPainter& p, QWidget&) {
            const DisplayList& list = box_.canvas().list();
            // The background is filled only if the list has a positive width and height; otherwise
            // there is no area to fill.
            replay(p, list, {.fillBackground = list.width > 0 && list.height > 0});
        });
        setWidget(q_, ColorUse::None);
        new EventRelay(box, EventRelay::Mouse, q_);
    }

protected:
    void applyState() override { q_->update(); }

private:
    PaintBox& box_;
    PaintedWidget* q_;
};

// Works out the shape's box from the control's size and the pen's width, then draws it through a
// one-entry display list, or directly for a rounded rectangle.
void paintShape(QPainter& painter, const Shape& shape) {
    const Pen& pen = shape.pen();
    // The outline stays inside the control, however wide the pen.
    const int pw = pen.style == PenStyle::Clear ? 0 : std::max(1, pen.width);
    int x = pw / 2, y = pw / 2;
    // For a width of 50 and a pen of 3, x is 1 and w is 48. The outline's centre then runs from 1
    // to 48, and its three pixels cover 0 to 49.
    int w = shape.width() - pw + 1, h = shape.height() - pw + 1;
    if (pw == 0) {
        w = shape.width();
        h = shape.height();
    }
    // Squares and circles take the shorter side and are centred along the longer one. A 100 x 60
    // control with a pen of 1 gives s = 60, x = 20 and y = 0.
    if (shape.shape() == ShapeKind::Square || shape.shape() == ShapeKind::Circle) {
        const int s = std::min(w, h);
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = h = s;
    }
    // A pen wider than the control can bring the size to zero or below: a width of 2 with a pen of
    // 5 gives -2.
    if (w <= 0 || h <= 0) return;
    const Rect r{x, y, x + w, y + h};
    DisplayList list;
    switch (shape.shape()) {
    case ShapeKind::Rectangle:
    case ShapeKind::Square: list.ops.emplace_back(draw::Rectangle{r, pen, shape.brush()}); break;
    case ShapeKind::Circle:
    case ShapeKind::Ellipse: list.ops.emplace_back(draw::Ellipse{r, pen, shape.brush()}); break;
    case ShapeKind::RoundRect: {
        painter.setPen(toQPen(pen));
        painter.setBrush(toQBrush(shape.brush()));
        const double radius = std::min(w, h) / 4.0;
        // Qt draws the outline of a QRect of width n at x + n, hence the w - 1 and h - 1. The
        // radius is a quarter of the shorter side, 10 for a side of 40. The return skips the
        // replay, as the list is empty here.
        painter.drawRoundedRect(QRect(x, y, w - 1, h - 1), radius, radius);
        return;
    }
    }
    // Without a background fill, what lies around the outline, such as the corners beside a
    // circle, is left as it was.
    replay(painter, list, {.fillBackground = false});
}

class ShapeView : public ControlView {
public:
    ShapeView(Shape& shape, FormWindow& window, QWidget* host) : ControlView(shape, window), shape_(shape) {
        q_ = new PaintedWidget(host, [this](QPainter& p, QWidget&) { paintShape(p, shape_); });
        setWidget(q_, ColorUse::None);
        new EventRelay(shape, EventRelay::Mouse, q_);
    }

protected:
    void applyState() override { q_->update(); }

private:
    Shape& shape_;
    PaintedWidget* q_;
};

// Draws the frame, then the bar or pie for the kind, then the text. filled stays empty for Pie and
// Text, which turns off the second text pass at the end.
void paintGauge(QPainter& p, const QWidget& widget, const Gauge& gauge) {
    const QRect outer = widget.rect();
    p.setPen(widget.palette().color(QPalette::Dark));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and lower edges one pixel past the rectangle's size, so it
    // is made smaller by one to stay in the widget.
    p.drawRect(outer.adjusted(0, 0, -1, -1));
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    const QColor back = toQColor(gauge.backColor()), fore = toQColor(gauge.foreColor());
    // Limits both the bar and the printed number to 0 to 100.
    const int percent = std::clamp(gauge.percentDone(), 0, 100);
    QRect filled;   // the bar's part in the fore colour
    switch (gauge.gaugeKind()) {
    case GaugeKind::Horizontal:
        p.fillRect(inner, back);
        // Whole-number division rounds down: 98 pixels at 33 percent give 32.
        filled = QRect(inner.left(), inner.top(), inner.width() * percent / 100, inner.height());
        p.fillRect(filled, fore);
        break;
    case GaugeKind::Vertical: {
        p.fillRect(inner, back);
        const int h = inner.height() * percent / 100;
        // QRect::bottom() is the last row inside, so the + 1 lets the bar end exactly there. With
        // top 1, height 98 and 50 percent, h is 49 and the bar covers rows 50 to 98.
        filled = QRect(inner.left(), inner.bottom() + 1 - h, inner.width(), h);
        p.fillRect(filled, fore);
        break;
    }
    case GaugeKind::Pie:
        p.fillRect(inner, widget.palette().color(QPalette::Window));
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::black);
        p.setBrush(back);
        p.drawEllipse(inner.adjusted(1, 1, -2, -2));
        p.setBrush(fore);
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. The pie
        // starts at twelve (90 * 16) and the negative span runs clockwise: 25 percent is -1440, a
        // quarter turn. At 0 percent even the pie's outline is left out.
        if (percent > 0) p.drawPie(inner.adjusted(1, 1, -2, -2), 90 * 16, -percent * 360 * 16 / 100);
        break;
    case GaugeKind::Text: p.fillRect(inner, back); break;
    }
    if (gauge.showText()) {
        const QString text = QString::number(percent) + u'%';
        p.setPen(toQColor(gauge.font().color));
        p.setFont(toQFont(gauge.font()));
        p.drawText(inner, Qt::AlignCenter, text);
        // Over the bar the text takes white or black, whichever stands out from the fore colour.
        if (!filled.isEmpty()) {
            p.save();
            p.setClipRect(filled);
            // qGray weighs the colour to 0 to 255. Navy (0, 0, 128) gives 20 and so white text;
            // yellow (255, 255, 0) gives 215 and so black.
            p.setPen(qGray(fore.rgb()) < 128 ? Qt::white : Qt::black);
            p.drawText(inner, Qt::AlignCenter, text);
            p.restore();
        }
    }
}

// Display only: unlike the other painted views here, it sets up no EventRelay.
class GaugeView : public ControlView {
public:
    GaugeView(Gauge& gauge, FormWindow& window, QWidget* host) : ControlView(gauge, window), gauge_(gauge) {
        q_ = new PaintedWidget(host, [this](QPainter& p, QWidget& w) { paintGauge(p, w, gauge_); });
        setWidget(q_, ColorUse::None);
    }

protected:
    void applyState() override { q_->update(); }

private:
    Gauge& gauge_;
    PaintedWidget* q_;
};

}  // namespace

// The casts rely on kind() naming the control's real class. A null result means that the kind
// isn't one of those built here; a new kind needs its own case.
std::unique_ptr<ControlView> makeBoxView(Control& control, FormWindow& window, QWidget* host) {
    switch (control.kind()) {
    case ControlKind::GroupBox: return std::make_unique<GroupBoxView>(static_cast<GroupBox&>(control), window, host);
    case ControlKind::Panel: return std::make_unique<PanelView>(static_cast<Panel&>(control), window, host);
    case ControlKind::PageControl:
        return std::make_unique<PageControlView>(static_cast<PageControl&>(control), window, host);
    case ControlKind::TabSheet: return std::make_unique<TabSheetView>(static_cast<TabSheet&>(control), window, host);
    case ControlKind::Image: return std::make_unique<ImageView>(static_cast<Image&>(control), window, host);
    case ControlKind::PaintBox: return std::make_unique<PaintBoxView>(static_cast<PaintBox&>(control), window, host);
    case ControlKind::Shape: return std::make_unique<ShapeView>(static_cast<Shape&>(control), window, host);
    case ControlKind::Gauge: return std::make_unique<GaugeView>(static_cast<Gauge&>(control), window, host);
    default: return nullptr;
    }
}

}  // namespace qtbind::detail
