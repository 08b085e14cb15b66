// The painter replay of display lists: probes of single pixels where the
// platform's semantics matter (exclusive edges, arc direction, clipping,
// opaque text, pictures inside pictures).

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "qt/convert.h"
#include "qt/replay.h"
#include "qt_fixture.h"

namespace {

using namespace platform;

struct Probe {
    int x, y;
    QColor expected;
};

class Replay : public qttest::QtTest {
protected:
    DisplayList list(int w = 40, int h = 30) {
        DisplayList l;
        l.width = w;
        l.height = h;
        l.background = colors::White;
        return l;
    }
    QImage render(const DisplayList& l) {
        QImage image(l.width, l.height, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter p(&image);
        qtbind::replay(p, l);
        p.end();
        return image;
    }
    void expectProbes(const QImage& image, const std::vector<Probe>& probes) {
        for (const Probe& pr : probes)
            EXPECT_TRUE(qttest::near(image.pixelColor(pr.x, pr.y), pr.expected)) << "at " << pr.x << "," << pr.y;
    }
};

TEST_F(Replay, ACurveDrawsTheSamePixelsWithoutItsRepeatedPoints) {
    // A chart's dense frequency grid puts many points on one pixel: a
    // wandering curve whose points stand up to five times in a row (at its
    // ends too), against the same curve with every point once, in the pens
    // charts draw curves with.
    std::vector<Point> repeated, distinct;
    unsigned seed = 12345;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    Point at{5, 40};
    for (int i = 0; i < 400; ++i) {
        const Point step{int(next() % 5) - 1, int(next() % 7) - 3};
        at = {std::clamp(at.x + step.x, 1, 118), std::clamp(at.y + step.y, 1, 78)};
        if (distinct.empty() || !(distinct.back() == at)) distinct.push_back(at);
        for (unsigned k = 0, times = 1 + next() % 5; k < times; ++k) repeated.push_back(at);
    }
    for (const Pen& pen : {Pen{colors::Red, 2}, Pen{colors::Blue, 1}, Pen{colors::Black, 3}}) {
        SCOPED_TRACE(pen.width);
        DisplayList withRepeats = list(120, 80), without = list(120, 80);
        withRepeats.ops.push_back(draw::Polyline{repeated, pen});
        without.ops.push_back(draw::Polyline{distinct, pen});
        EXPECT_EQ(render(withRepeats), render(without));
    }
}

TEST_F(Replay, RectanglesAndFillsLeaveOutTheirRightAndBottomEdge) {
    DisplayList l = list();
    l.ops.emplace_back(draw::Rectangle{{2, 2, 12, 10}, Pen{colors::Black}, Brush{colors::Red}});
    l.ops.emplace_back(draw::FillRect{{20, 2, 30, 10}, Brush{colors::Blue}});
    l.ops.emplace_back(draw::Rectangle{{2, 15, 12, 25}, Pen{colors::Black, 1, PenStyle::Clear}, Brush{colors::Lime}});
    expectProbes(render(l), {
                                {2, 2, Qt::black}, {11, 9, Qt::black}, {12, 9, Qt::white}, {11, 10, Qt::white},
                                {6, 6, Qt::red},
                                {29, 9, Qt::blue}, {30, 9, Qt::white}, {29, 10, Qt::white},
                                // Without a pen the brush covers the whole rectangle, edges still excluded.
                                {2, 15, Qt::green}, {11, 24, Qt::green}, {12, 24, Qt::white},
                                {35, 28, Qt::white},   // erased to the background
                            });
}

TEST_F(Replay, ArcsRunCounterClockwiseFromTheStartRayToTheEndRay) {
    const Point right{20, 10}, up{10, 0};
    const QColor ink = Qt::black, paper = Qt::white;
    struct Case {
        Point start, end;
        QColor upperRight, lowerLeft;
    };
    for (const Case& c : {Case{right, up, ink, paper}, Case{up, right, paper, ink}}) {
        DisplayList l = list(21, 21);
        l.ops.emplace_back(draw::Arc{{0, 0, 21, 21}, c.start, c.end, Pen{colors::Black}});
        const QImage image = render(l);
        // Look along the circle's diagonals for ink: 45 degrees lies in the
        // first quadrant, 225 degrees in the third.
        auto inkNear = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (qttest::near(image.pixelColor(x + dx, y + dy), ink, 60)) return true;
            return false;
        };
        EXPECT_EQ(inkNear(17, 3), c.upperRight == ink);
        EXPECT_EQ(inkNear(3, 17), c.lowerLeft == ink);
    }
}

TEST_F(Replay, ClipRectsNarrowLaterOperationsUntilCleared) {
    DisplayList l = list();
    l.ops.emplace_back(draw::Clip{{0, 0, 10, 10}});
    l.ops.emplace_back(draw::FillRect{{0, 0, 20, 20}, Brush{colors::Red}});
    l.ops.emplace_back(draw::Clip{});
    l.ops.emplace_back(draw::FillRect{{25, 0, 35, 10}, Brush{colors::Blue}});
    expectProbes(render(l), {{5, 5, Qt::red}, {15, 15, Qt::white}, {30, 5, Qt::blue}});
}

TEST_F(Replay, TextFillsItsBoxOnlyWithASolidBrush) {
    Font font;
    font.name = "DejaVu Sans";
    font.size = 9;
    font.color = colors::Black;
    DisplayList l = list(80, 30);
    l.ops.emplace_back(draw::Text{{2, 2}, "Hg", font, Brush{colors::Yellow}});
    l.ops.emplace_back(draw::Text{{42, 2}, "Hg", font, Brush{colors::Yellow, BrushStyle::Clear}});
    const QImage image = render(l);
    // The first row of the text box lies above the capitals.
    EXPECT_TRUE(qttest::near(image.pixelColor(3, 2), Qt::yellow));
    EXPECT_TRUE(qttest::near(image.pixelColor(43, 2), Qt::white));
    // Ink somewhere in the opaque text's box.
    const TextExtent extent = qtbind::textExtent(font, "Hg");
    bool inked = false;
    for (int y = 2; y < 2 + extent.height; ++y)
        for (int x = 2; x < 2 + extent.width; ++x) inked |= qttest::near(image.pixelColor(x, y), Qt::black, 80);
    EXPECT_TRUE(inked);
}

TEST_F(Replay, PicturesAreDrawnScaledIntoTheirDestinationWithTheirOwnClip) {
    auto inner = std::make_shared<Picture>(10, 10);
    inner->setSize(10, 10, colors::Lime);
    inner->canvas().setClipRect({0, 0, 5, 10});
    inner->canvas().brush.color = colors::Red;
    inner->canvas().fillRect({0, 0, 10, 10});
    inner->canvas().clearClipRect();
    inner->canvas().brush.color = colors::Blue;
    inner->canvas().fillRect({0, 8, 30, 30});   // runs past the picture's edges
    DisplayList l = list();
    l.ops.emplace_back(draw::DrawPicture{{0, 0, 20, 20}, inner});
    // A picture never paints outside its destination, whatever it draws.
    expectProbes(render(l), {{2, 2, Qt::red}, {15, 8, Qt::green}, {5, 18, Qt::blue}, {19, 19, Qt::blue},
                             {21, 19, Qt::white}, {5, 21, Qt::white}});
}

TEST_F(Replay, TextExtentsFollowFontAndTextWhicheverWasMeasuredBefore) {
    // Measured twice in turn, so that a kept extent of one font or text
    // would show up as the answer for another.
    Font plain;
    plain.name = "DejaVu Sans";
    plain.size = 9;
    Font bold = plain, italic = plain, bigger = plain, red = plain;
    bold.bold = true;
    italic.italic = true;
    bigger.size = 19;
    red.color = colors::Red;
    const std::vector<Font> fonts{plain, bold, italic, bigger, red};
    const std::vector<std::string> texts{"Wim", "Wi", "9Wim", "", "Länge: 12,5 cm"};
    for (int round = 0; round < 2; ++round)
        for (const Font& font : fonts)
            for (const std::string& text : texts) {
                const QFontMetrics fresh(qtbind::toQFont(font));
                const TextExtent extent = qtbind::textExtent(font, text);
                EXPECT_EQ(extent.width, fresh.horizontalAdvance(qtbind::toQString(text))) << text << " " << font.size;
                EXPECT_EQ(extent.height, fresh.height());
            }
    EXPECT_GT(qtbind::textExtent(bold, "Wim").width, qtbind::textExtent(plain, "Wim").width);
    EXPECT_EQ(qtbind::textExtent(red, "Wim").width, qtbind::textExtent(plain, "Wim").width);
}

}  // namespace
