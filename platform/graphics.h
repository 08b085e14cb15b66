#pragma once
// Basic graphic values shared by controls, canvas and services: colours,
// fonts, points and rectangles in pixels.

#include <cstdint>
#include <string>

namespace platform {

/// A colour as 0x00BBGGRR, the byte order the settings files store colours in.
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b) {
    return Color(r & 0xFF) | (Color(g & 0xFF) << 8) | (Color(b & 0xFF) << 16);
}
constexpr int redOf(Color c) { return int(c & 0xFF); }
constexpr int greenOf(Color c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return int((c >> 16) & 0xFF); }

/// The colours the windows name. System colours are resolved through the
/// services (desktop, button face, window); they carry the high byte 0x80.
namespace colors {
constexpr Color Black = rgb(0, 0, 0);
constexpr Color Maroon = rgb(128, 0, 0);
constexpr Color Green = rgb(0, 128, 0);
constexpr Color Olive = rgb(128, 128, 0);
constexpr Color Navy = rgb(0, 0, 128);
constexpr Color Purple = rgb(128, 0, 128);
constexpr Color Teal = rgb(0, 128, 128);
constexpr Color Gray = rgb(128, 128, 128);
constexpr Color Silver = rgb(192, 192, 192);
constexpr Color Red = rgb(255, 0, 0);
constexpr Color Lime = rgb(0, 255, 0);
constexpr Color Yellow = rgb(255, 255, 0);
constexpr Color Blue = rgb(0, 0, 255);
constexpr Color Fuchsia = rgb(255, 0, 255);
constexpr Color Aqua = rgb(0, 255, 255);
constexpr Color White = rgb(255, 255, 255);
constexpr Color Cream = rgb(255, 251, 240);
constexpr Color MoneyGreen = rgb(192, 220, 192);
constexpr Color SkyBlue = rgb(166, 202, 240);
constexpr Color Window = 0x80000005;     ///< edit background
constexpr Color WindowText = 0x80000008;
constexpr Color BtnFace = 0x8000000F;    ///< window and button background
constexpr Color Desktop = 0x80000001;
constexpr Color Highlight = 0x8000000D;
constexpr Color InfoBk = 0x80000018;
}  // namespace colors

constexpr bool isSystemColor(Color c) { return (c & 0xFF000000u) == 0x80000000u; }

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool operator==(const Rect&) const = default;
};

struct Font {
    std::string name = "Tahoma";
    int size = 8;  ///< points
    Color color = colors::WindowText;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot, Clear };
enum class BrushStyle { Solid, Clear };

struct Pen {
    Color color = colors::Black;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    bool operator==(const Pen&) const = default;
};

struct Brush {
    Color color = colors::White;
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const Brush&) const = default;
};

enum class Cursor { Default, Hand, Cross, Wait, IBeam, SizeAll, Help };

}  // namespace platform
