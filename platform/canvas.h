#pragma once
// A retained canvas: every drawing call is recorded as an operation of a
// display list. A form's surface keeps what was drawn until the next repaint
// erases it; the Qt binding replays the list with a painter, tests read it.
// The same canvas serves the screen, printer pages and pictures.

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/graphics.h"

namespace platform {

class Picture;

namespace draw {
struct Line { Point from, to; Pen pen; };
struct Polyline { std::vector<Point> points; Pen pen; };
struct Polygon { std::vector<Point> points; Pen pen; Brush brush; };
struct Rectangle { Rect rect; Pen pen; Brush brush; };
struct FillRect { Rect rect; Brush brush; };
struct Ellipse { Rect rect; Pen pen; Brush brush; };
/// An elliptic arc in `rect` running counter-clockwise from the ray towards
/// `start` to the ray towards `end`, as the platform's Arc does.
struct Arc { Rect rect; Point start, end; Pen pen; };
/// Text whose top-left corner is at `at`; a solid brush fills the text's box.
struct Text { Point at; std::string text; Font font; Brush brush; };
struct Pixel { Point at; Color color; };
struct DrawPicture { Rect dest; std::shared_ptr<const Picture> picture; };
/// Clips all later operations to `rect`; an empty rect (all zero) clears the clip.
struct Clip { Rect rect; };
}  // namespace draw

using DrawOp = std::variant<draw::Line, draw::Polyline, draw::Polygon, draw::Rectangle, draw::FillRect,
                            draw::Ellipse, draw::Arc, draw::Text, draw::Pixel, draw::DrawPicture, draw::Clip>;

/// What was drawn on a surface since it was last erased, in drawing order.
struct DisplayList {
    std::vector<DrawOp> ops;
    /// Background the surface was erased to (resolved colour).
    Color background = colors::White;
    int width = 0;
    int height = 0;
};

class Canvas {
public:
    Canvas();

    Pen pen;
    Brush brush;
    Font font;

    void moveTo(int x, int y) { penPos_ = {x, y}; }
    void lineTo(int x, int y);
    Point penPos() const { return penPos_; }
    void polyline(const std::vector<Point>& points);
    void polygon(const std::vector<Point>& points);
    /// Outline with the pen, inside with the brush; right and bottom exclusive.
    void rectangle(int left, int top, int right, int bottom);
    void rectangle(const Rect& r) { rectangle(r.left, r.top, r.right, r.bottom); }
    void fillRect(const Rect& r);
    void ellipse(int left, int top, int right, int bottom);
    void arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4);
    void textOut(int x, int y, const std::string& text);
    int textWidth(const std::string& text) const;
    int textHeight(const std::string& text) const;
    /// Pixels per inch of the surface: 96 on screen, the printer's on a page;
    /// text is measured at this resolution.
    int resolution() const { return resolution_; }
    void setResolution(int dpi) { resolution_ = dpi > 0 ? dpi : 96; }
    void setPixel(int x, int y, Color c);
    /// The colour last set at this pixel, else the surface background.
    Color pixel(int x, int y) const;
    void draw(int x, int y, const std::shared_ptr<const Picture>& picture);
    void stretchDraw(const Rect& dest, const std::shared_ptr<const Picture>& picture);
    void setClipRect(const Rect& r);
    void clearClipRect();

    /// Erases the surface to `background` at the given size.
    void clear(Color background, int width, int height);
    const DisplayList& list() const { return *list_; }
    /// A frozen copy of the current drawing (for printing and pictures).
    std::shared_ptr<const DisplayList> snapshot() const;
    /// Counts changes, so that a viewer repaints only when something was drawn.
    unsigned long revision() const { return revision_; }
    /// Called after every change (the owning control tells its viewer).
    std::function<void()> onChange;

private:
    void add(DrawOp op);
    std::shared_ptr<DisplayList> list_;
    Point penPos_;
    unsigned long revision_ = 0;
    int resolution_ = 96;
};

/// A picture the program draws (or that a control shows): a size and a
/// canvas of its own.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    /// Resizes and erases to `background`.
    void setSize(int width, int height, Color background = colors::White);
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

private:
    int width_ = 0;
    int height_ = 0;
    Canvas canvas_;
};

}  // namespace platform
