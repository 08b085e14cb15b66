/*
 * Writes a display list as text by walking it recursively. dump prints the size line, then visits
 * the operations in drawing order and joins each line from small helpers for points, rectangles,
 * tools and colours. Those for points, rectangles and tools begin with their own blank, so the
 * parts are simply strung together. A drawn picture leads dump into that picture's own list with a
 * deeper indent.
 */
#include "platform/canvas_dump.h"

#include <cstdio>
#include <type_traits>

#include "platform/services.h"

namespace platform {

namespace {

std::string hex(Color c) {
    c = resolveColor(c);
    // Holds exactly '#', six hex digits and the closing zero.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
    return buffer;
}

// Escapes line feeds so that a text cannot break the rule of one operation per line, and drops
// carriage returns, so "\r\n" and "\n" dump alike.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out + '"';
}

const char* styleName(PenStyle s) {
    switch (s) {
    case PenStyle::Solid: return "solid";
    case PenStyle::Dash: return "dash";
    case PenStyle::Dot: return "dot";
    case PenStyle::DashDot: return "dashdot";
    case PenStyle::Clear: return "clear";
    }
    // Reached for a value outside the enumeration, which is written as solid.
    return "solid";
}

std::string pen(const Pen& p) { return " pen=" + hex(p.color) + "/" + std::to_string(p.width) + "/" + styleName(p.style); }

std::string brush(const Brush& b) {
    // Any style other than Solid is written as clear.
    return " brush=" + hex(b.color) + (b.style == BrushStyle::Solid ? "/solid" : "/clear");
}

// Joins the set styles with '+' in a fixed order, so bold and underlined gives "bold+underline";
// with none set it writes "regular".
std::string font(const Font& f) {
    std::string style;
    if (f.bold) style += "bold";
    if (f.italic) style += style.empty() ? "italic" : "+italic";
    if (f.underline) style += style.empty() ? "underline" : "+underline";
    return " font=" + quoted(f.name) + "/" + std::to_string(f.size) + "/" + hex(f.color) + "/" +
           (style.empty() ? "regular" : style);
}

std::string point(Point p) { return " " + std::to_string(p.x) + " " + std::to_string(p.y); }

std::string rect(const Rect& r) {
    return " " + std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
           std::to_string(r.bottom);
}

std::string points(const std::vector<Point>& ps) {
    std::string out;
    for (Point p : ps) out += point(p);
    return out;
}

void dump(const DisplayList& list, const std::string& indent, std::string& out) {
    out += indent + "size " + std::to_string(list.width) + " " + std::to_string(list.height) +
           " background=" + hex(list.background) + "\n";
    for (const DrawOp& op : list.ops) {
        // The branch is chosen at compile time by the operation's type. A kind added to DrawOp
        // needs its own branch here; without one the code still compiles and writes a line with
        // nothing but the indent.
        std::visit(
            [&](const auto& o) {
                using T = std::decay_t<decltype(o)>;
                out += indent;
                if constexpr (std::is_same_v<T, draw::Line>) {
                    out += "line" + point(o.from) + point(o.to) + pen(o.pen);
                } else if constexpr (std::is_same_v<T, draw::Polyline>) {
                    out += "polyline" + points(o.points) + pen(o.pen);
                } else if constexpr (std::is_same_v<T, draw::Polygon>) {
                    out += "polygon" + points(o.points) + pen(o.pen) + brush(o.brush);
                } else if constexpr (std::is_same_v<T, draw::Rectangle>) {
                    out += "rectangle" + rect(o.rect) + pen(o.pen) + brush(o.brush);
                } else if constexpr (std::is_same_v<T, draw::FillRect>) {
                    out += "fillrect" + rect(o.rect) + brush(o.brush);
                } else if constexpr (std::is_same_v<T, draw::Ellipse>) {
                    out += "ellipse" + rect(o.rect) + pen(o.pen) + brush(o.brush);
                } else if constexpr (std::is_same_v<T, draw::Arc>) {
                    out += "arc" + rect(o.rect) + point(o.start) + point(o.end) + pen(o.pen);
                } else if constexpr (std::is_same_v<T, draw::Text>) {
                    out += "text" + point(o.at) + " " + quoted(o.text) + font(o.font) + brush(o.brush);
                } else if constexpr (std::is_same_v<T, draw::Pixel>) {
                    out += "pixel" + point(o.at) + " color=" + hex(o.color);
                } else if constexpr (std::is_same_v<T, draw::DrawPicture>) {
                    // Ends its own line at once, since the picture's operations follow on lines of
                    // their own.
                    out += "picture" + rect(o.dest) + "\n";
                    if (o.picture) dump(o.picture->canvas().list(), indent + "  ", out);
                    // Leaves before the common line end below; the nested dump has already closed
                    // its last line, and a second line end would add an empty one. A null picture
                    // leaves just its "picture" line.
                    return;
                } else if constexpr (std::is_same_v<T, draw::Clip>) {
                    // An all-zero rectangle is the mark clearClipRect records, so it is written as
                    // "none" and not as a clip of size 0.
                    out += o.rect == Rect{} ? std::string("clip none") : "clip" + rect(o.rect);
                }
                out += "\n";
            },
            op);
    }
}

}  // namespace

std::string dumpDisplayList(const DisplayList& list) {
    std::string out;
    dump(list, "", out);
    return out;
}

std::string dumpCanvas(const Canvas& canvas) { return dumpDisplayList(canvas.list()); }

}  // namespace platform
