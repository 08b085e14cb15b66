// The text of a retained drawing: one operation a line, coordinates as bare
// integers, colours resolved, texts quoted, pictures nested.

#include <gtest/gtest.h>

#include "platform/canvas_dump.h"
#include "platform/scripted_services.h"

using namespace platform;

namespace {

// The dump reads only what the canvas recorded. Each operation carries the pen, brush or font in
// force when it was drawn, so the changes between the calls must not alter earlier lines.
TEST(CanvasDump, WritesEveryOperationOnItsOwnLine) {
    ScriptedServices fake;
    setServices(&fake);
    auto picture = std::make_shared<Picture>(20, 10);
    picture->canvas().setPixel(1, 2, colors::Red);

    Canvas c;
    // Clearing sets the size and background that head the dump. BtnFace is a system colour and
    // appears resolved, as #F0F0F0.
    c.clear(colors::BtnFace, 300, 200);
    c.pen.color = colors::Blue;
    c.pen.style = PenStyle::Dash;
    // A move leaves no line of its own; its point returns as the start of the line drawn next.
    c.moveTo(1, 2);
    c.lineTo(30, 40);
    c.pen = Pen{};
    c.polyline({{0, 0}, {5, -5}, {10, 0}});
    c.brush.style = BrushStyle::Clear;
    c.polygon({{1, 1}, {2, 2}, {3, 1}});
    c.rectangle(10, 20, 110, 70);
    c.brush = Brush{colors::Yellow, BrushStyle::Solid};
    c.fillRect({0, 0, 5, 5});
    c.ellipse(0, 0, 8, 6);
    c.arc(0, 0, 40, 40, 40, 20, 0, 20);
    c.font.bold = true;
    c.font.italic = true;
    // Quote, backslash and line break are all escaped in the dump, or this text would spread over
    // two lines.
    c.textOut(12, 4, "say \"0dB\"\\\nnow");
    c.setClipRect({2, 3, 4, 5});
    c.stretchDraw({50, 60, 90, 80}, picture);
    c.clearClipRect();
    // The fake is detached before the dump, which therefore has to work without services.
    setServices(nullptr);

    EXPECT_EQ(dumpCanvas(c),
              "size 300 200 background=#F0F0F0\n"
              "line 1 2 30 40 pen=#0000FF/1/dash\n"
              "polyline 0 0 5 -5 10 0 pen=#000000/1/solid\n"
              "polygon 1 1 2 2 3 1 pen=#000000/1/solid brush=#FFFFFF/clear\n"
              "rectangle 10 20 110 70 pen=#000000/1/solid brush=#FFFFFF/clear\n"
              "fillrect 0 0 5 5 brush=#FFFF00/solid\n"
              "ellipse 0 0 8 6 pen=#000000/1/solid brush=#FFFF00/solid\n"
              "arc 0 0 40 40 40 20 0 20 pen=#000000/1/solid\n"
              "text 12 4 \"say \\\"0dB\\\"\\\\\\nnow\" font=\"Tahoma\"/8/#000000/bold+italic brush=#FFFF00/solid\n"
              "clip 2 3 4 5\n"
              "picture 50 60 90 80\n"
              "  size 20 10 background=#FFFFFF\n"
              "  pixel 1 2 color=#FF0000\n"
              "clip none\n");
}

}  // namespace
