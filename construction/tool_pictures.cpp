#include "construction/tool_pictures.h"

#include <string>

namespace construction {

using namespace platform;

namespace {

constexpr Color kWall = rgb(160, 160, 160);
constexpr Color kBoard = rgb(222, 184, 135);
constexpr Color kAir = colors::White;

void box(Canvas& c, int l, int t, int r, int b, Color fill) {
    c.pen = Pen{colors::Black, 1};
    c.brush = Brush{fill, BrushStyle::Solid};
    c.rectangle(l, t, r, b);
}

void text(Canvas& c, int x, int y, const std::string& s, Color colour = colors::Black) {
    c.brush = Brush{colors::White, BrushStyle::Clear};
    c.font = Font{"Tahoma", 8, colour};
    c.textOut(x, y, s);
}

/// A dimension line with its letter beside the middle.
void dimension(Canvas& c, int x1, int y1, int x2, int y2, const std::string& letter, int dx, int dy) {
    c.pen = Pen{colors::Navy, 1};
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
    text(c, (x1 + x2) / 2 + dx, (y1 + y2) / 2 + dy, letter, colors::Navy);
}

}  // namespace

void drawVentShape(Picture& picture, int shape) {
    picture.setSize(169, 121, colors::White);
    Canvas& c = picture.canvas();
    const int W = 169, H = 121, t = 10;   // wall thickness in the picture
    // Vent inner rectangle: left, top, right, bottom.
    int l = 50, top = 30, r = 120, bottom = 90;
    switch (shape) {
    case 1: {
        // A tube in the box: wall z around the inner diameter a.
        box(c, 0, H - t, W, H, kWall);
        c.pen = Pen{colors::Black, 1};
        c.brush = Brush{kBoard, BrushStyle::Solid};
        c.ellipse(44, 14, 124, 94);
        c.brush = Brush{kAir, BrushStyle::Solid};
        c.ellipse(52, 22, 116, 86);
        dimension(c, 52, 54, 116, 54, "a", -3, -14);
        text(c, 126, 20, "z");
        text(c, 4, H - t - 16, "x");
        return;
    }
    case 2: {
        // In the corner of two walls; the board y closes the hypotenuse.
        box(c, 0, 0, W, t, kWall);
        box(c, 0, 0, t, H, kWall);
        c.pen = Pen{colors::Black, 1};
        c.brush = Brush{kBoard, BrushStyle::Solid};
        c.polygon({{t, t}, {t + 110, t}, {t, t + 90}});
        c.brush = Brush{kAir, BrushStyle::Solid};
        c.polygon({{t, t}, {t + 92, t}, {t, t + 75}});
        dimension(c, t + 2, t + 4, t + 90, t + 4, "a", -3, 2);
        dimension(c, t + 4, t + 2, t + 4, t + 73, "b", 4, -6);
        text(c, t + 64, t + 50, "y");
        text(c, W - 20, 14, "x");
        return;
    }
    case 3:   // in the corner: walls at the left and at the bottom
        box(c, 0, 0, t, H, kWall);
        box(c, 0, H - t, W, H, kWall);
        l = t;
        bottom = H - t;
        top = bottom - 60;
        r = l + 80;
        box(c, l, top - 10, r + 10, bottom, kBoard);
        break;
    case 4:   // on the lower wall: boards left, right and on top
        box(c, 0, H - t, W, H, kWall);
        bottom = H - t;
        top = bottom - 60;
        l = 40;
        r = 120;
        box(c, l - 10, top - 10, r + 10, bottom, kBoard);
        break;
    case 5:   // on the side wall: boards above, below and at the right
        box(c, 0, 0, t, H, kWall);
        l = t;
        r = l + 80;
        top = 25;
        bottom = 95;
        box(c, l, top - 10, r + 10, bottom + 10, kBoard);
        break;
    case 6:   // free in the box: boards all round
        box(c, 35, 15, 135, 105, kBoard);
        l = 45;
        top = 25;
        r = 125;
        bottom = 95;
        break;
    case 7:   // over the box's whole width at the bottom: one board on top
        box(c, 0, 0, t, H, kWall);
        box(c, W - t, 0, W, H, kWall);
        box(c, 0, H - t, W, H, kWall);
        l = t;
        r = W - t;
        bottom = H - t;
        top = bottom - 50;
        box(c, l, top - 10, r, top, kBoard);
        break;
    default:   // over the box's whole height at the side: one board beside it
        box(c, 0, 0, W, t, kWall);
        box(c, 0, H - t, W, H, kWall);
        box(c, 0, 0, t, H, kWall);
        l = t;
        top = t;
        bottom = H - t;
        r = l + 60;
        box(c, r, top, r + 10, bottom, kBoard);
        break;
    }
    box(c, l, top, r, bottom, kAir);
    // Each letter beside its line and clear of the other one: a above its
    // line, b right of its line and above a's.
    dimension(c, l + 2, (top + bottom) / 2, r - 2, (top + bottom) / 2, "a", -3, -16);
    dimension(c, (l + r) / 2 + 14, top + 2, (l + r) / 2 + 14, bottom - 2, "b", 4, -26);
    text(c, shape == 8 ? r + 12 : r + 2, shape == 8 ? top + 4 : top - 24, "y");
}

void drawTunnelType(Picture& picture, int type) {
    picture.setSize(100, 80, colors::White);
    Canvas& c = picture.canvas();
    c.pen = Pen{colors::Black, 2};
    c.brush = Brush{kBoard, BrushStyle::Solid};
    switch (type) {
    case 1:
        c.ellipse(20, 8, 84, 72);
        dimension(c, 22, 40, 82, 40, "b", -3, -14);
        break;
    case 2:
        c.polygon({{14, 70}, {90, 70}, {14, 10}});
        dimension(c, 16, 64, 88, 64, "a", -3, -2);
        dimension(c, 20, 12, 20, 68, "b", 4, -6);
        break;
    default:
        c.rectangle(12, 16, 88, 66);
        dimension(c, 14, 58, 86, 58, "a", -3, -14);
        dimension(c, 70, 18, 70, 64, "b", 4, -6);
        break;
    }
}

void drawAbsorber(Picture& picture) {
    picture.setSize(200, 110, colors::White);
    Canvas& c = picture.canvas();
    // The box, its inner length L1 from left to right.
    c.pen = Pen{colors::Black, 3};
    c.brush = Brush{colors::White, BrushStyle::Clear};
    c.rectangle(8, 14, 192, 86);
    // The partition board Lr with the hole Dr.
    c.pen = Pen{colors::Black, 1};
    c.brush = Brush{kBoard, BrushStyle::Solid};
    c.rectangle(70, 15, 80, 40);
    c.rectangle(70, 60, 80, 85);
    c.brush = Brush{rgb(200, 230, 255), BrushStyle::Solid};
    c.rectangle(70, 40, 80, 60);
    text(c, 18, 44, "V1");
    text(c, 136, 44, "V2");
    text(c, 84, 44, "Vr");
    text(c, 66, 0, "Lr");
    dimension(c, 62, 40, 62, 60, "Dr", -18, -6);
    dimension(c, 10, 96, 190, 96, "L1", -6, 0);
    text(c, 96, 20, "Vt = V1 + V2 + Vr");
}

void drawDriverModel(Picture& picture, bool flangeInside) {
    picture.setSize(300, 340, colors::White);
    Canvas& c = picture.canvas();
    // The baffle f, vertical; outside is at the left, the box at the right.
    const int bx = 80, bw = 16;
    c.pen = Pen{colors::Black, 1};
    c.brush = Brush{kWall, BrushStyle::Solid};
    c.rectangle(bx, 10, bx + bw, 90);
    c.rectangle(bx, 250, bx + bw, 330);
    text(c, bx + bw + 4, 12, "f");   // beside the baffle, clear of the edge
    // The flange w, outside on the baffle or inside behind it.
    const int fx = flangeInside ? bx + bw : bx - 10;
    c.brush = Brush{colors::Silver, BrushStyle::Solid};
    c.rectangle(fx, 60, fx + 10, 120);
    c.rectangle(fx, 220, fx + 10, 280);
    text(c, fx, 44, "w");
    // The cone frustum x from d2 at the flange to d3 at the coil.
    const int cx = fx + 10, coil = cx + 80;
    c.brush = Brush{rgb(230, 230, 230), BrushStyle::Solid};
    c.polygon({{cx, 100}, {coil, 150}, {coil, 190}, {cx, 240}});
    dimension(c, cx, 300, coil, 300, "x", -3, 0);
    // The struts s from the flange to the magnet.
    c.pen = Pen{colors::Black, 2};
    c.moveTo(cx, 70);
    c.lineTo(coil, 130);
    c.moveTo(cx, 270);
    c.lineTo(coil, 210);
    text(c, cx + 30, 74, "s");
    // The magnet y with its ring z.
    c.pen = Pen{colors::Black, 1};
    c.brush = Brush{rgb(90, 90, 90), BrushStyle::Solid};
    c.rectangle(coil, 130, coil + 50, 210);
    c.brush = Brush{rgb(140, 140, 140), BrushStyle::Solid};
    c.rectangle(coil + 50, 124, coil + 62, 216);
    text(c, coil + 50, 222, "z");
    dimension(c, coil, 318, coil + 62, 318, "y", -3, 0);
    // The diameters.
    dimension(c, 20, 60, 20, 280, "d1", 4, -6);
    dimension(c, 40, 100, 40, 240, "d2", 4, -6);
    dimension(c, coil - 8, 150, coil - 8, 190, "d3", -22, -6);
    // d4's name on the white ground above the magnet.
    dimension(c, coil + 40, 130, coil + 40, 210, "d4", -10, -56);
    dimension(c, coil + 70, 124, coil + 70, 216, "d5", 4, -6);
}

platform::Image* pictureImage(platform::Form& form, platform::Control* parent, const std::string& name, int left,
                              int top, int width, int height, const std::function<void(platform::Picture&)>& draw) {
    auto* image = form.make<platform::Image>(parent, name);
    image->setBounds(left, top, width, height);
    auto picture = std::make_shared<platform::Picture>(width, height);
    draw(*picture);
    image->setPicture(picture);
    return image;
}

}  // namespace construction
