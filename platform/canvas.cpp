/*
 * Records drawing calls in a display list instead of painting them. A call packs its geometry with
 * copies of the tools it needs into an operation and hands it to add, which appends it, counts a
 * revision and reports the change. Pen, brush and font must therefore be set before the call, and
 * changing them later leaves recorded operations as they are. The pen position lives beside the
 * list and is not recorded itself.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <limits>

#include "platform/services.h"

namespace platform {

// Starts with an empty list, so that drawing works before the first clear.
Canvas::Canvas() : list_(std::make_shared<DisplayList>()) {}

void Canvas::add(DrawOp op) {
    list_->ops.push_back(std::move(op));
    ++revision_;
    // Called last, so the listener finds the operation in the list and the revision already
    // raised.
    if (onChange) onChange();
}

void Canvas::lineTo(int x, int y) {
    add(draw::Line{penPos_, {x, y}, pen});
    penPos_ = {x, y};
}

void Canvas::polyline(const std::vector<Point>& points) {
    // Also protects back() below, which needs at least one point. Unlike a polyline, a polygon
    // leaves the pen position alone.
    if (points.empty()) return;
    add(draw::Polyline{points, pen});
    penPos_ = points.back();
}

void Canvas::polygon(const std::vector<Point>& points) {
    if (points.empty()) return;
    add(draw::Polygon{points, pen, brush});
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    add(draw::Rectangle{{left, top, right, bottom}, pen, brush});
}

void Canvas::fillRect(const Rect& r) { add(draw::FillRect{r, brush}); }

void Canvas::ellipse(int left, int top, int right, int bottom) {
    add(draw::Ellipse{{left, top, right, bottom}, pen, brush});
}

void Canvas::arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) {
    add(draw::Arc{{left, top, right, bottom}, {x3, y3}, {x4, y4}, pen});
}

namespace {

/// a + b, held to the int range.
int saturatedAdd(int a, int b) {
    // Added in long long, so the sum cannot overflow before it is clamped.
    const long long sum = (long long)a + b;
    return int(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// An extent of the screen's 96 dpi at `resolution` dpi, held to the int range.
int scaled(int extent, int resolution) {
    // Multiplies before dividing to lose little to truncation: 10 at 144 dpi gives 1440 / 96 = 15.
    const long long v = (long long)extent * resolution / 96;
    return int(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void Canvas::textOut(int x, int y, const std::string& text) {
    add(draw::Text{{x, y}, text, font, brush});
    // Moves the pen to the text's right edge, where further text can follow on.
    penPos_ = {saturatedAdd(x, textWidth(text)), y};
}

int Canvas::textWidth(const std::string& text) const { return scaled(services().textExtent(font, text).width, resolution_); }

int Canvas::textHeight(const std::string& text) const {
    return scaled(services().textExtent(font, text).height, resolution_);
}

void Canvas::setPixel(int x, int y, Color c) { add(draw::Pixel{{x, y}, c}); }

Color Canvas::pixel(int x, int y) const {
    // Searches from the newest operation back, so the last colour set wins. Only single pixels
    // count; lines, fills and pictures over the point are not considered.
    for (auto it = list_->ops.rbegin(); it != list_->ops.rend(); ++it) {
        if (const auto* p = std::get_if<draw::Pixel>(&*it); p && p->at == Point{x, y}) return p->color;
    }
    return list_->background;
}

void Canvas::draw(int x, int y, const std::shared_ptr<const Picture>& picture) {
    if (!picture) return;
    // The size is fixed now, but the picture is shared: what is drawn into it later shows up under
    // this operation too.
    add(draw::DrawPicture{{x, y, x + picture->width(), y + picture->height()}, picture});
}

void Canvas::stretchDraw(const Rect& dest, const std::shared_ptr<const Picture>& picture) {
    if (!picture) return;
    add(draw::DrawPicture{dest, picture});
}

void Canvas::setClipRect(const Rect& r) { add(draw::Clip{r}); }

void Canvas::clearClipRect() { add(draw::Clip{}); }

void Canvas::clear(Color background, int width, int height) {
    // A fresh list: snapshots handed out earlier stay as they were.
    list_ = std::make_shared<DisplayList>();
    list_->background = resolveColor(background);
    list_->width = width;
    list_->height = height;
    // The revision goes on counting across an erase, so a viewer notices it. Pen, brush, font, pen
    // position and resolution also survive.
    ++revision_;
    if (onChange) onChange();
}

std::shared_ptr<const DisplayList> Canvas::snapshot() const { return std::make_shared<DisplayList>(*list_); }

Picture::Picture(int width, int height) { setSize(width, height); }

void Picture::setSize(int width, int height, Color background) {
    width_ = width;
    height_ = height;
    // Comes after the size is stored, because clear calls onChange and a listener may ask for the
    // new size.
    canvas_.clear(background, width, height);
}

}  // namespace platform
