// The painter replay of display lists: probes of single pixels where the
// platform's semantics matter (exclusive edges, arc direction, clipping,
// opaque text, pictures inside pictures).

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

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

TEST_F(Replay, ACurveAlongRowsAndColumnsDrawsThePixelsOfEveryPiece) {
    // A flat chart curve runs along a row pixel after pixel, a steep one
    // down a column; runs forwards, backwards and turning back on
    // themselves, against the painter drawing every piece.
    std::vector<Point> curve;
    unsigned seed = 777;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    Point at{60, 40};
    for (int i = 0; i < 600; ++i) {
        const unsigned kind = next() % 6;
        const int sign = next() % 3 == 0 ? -1 : 1;
        Point step{0, 0};
        if (kind < 3) step.x = sign;              // along the row
        else if (kind < 5) step.y = sign;         // down or up the column
        else step = {int(next() % 5) - 2, int(next() % 5) - 2};
        at = {std::clamp(at.x + step.x, 1, 118), std::clamp(at.y + step.y, 1, 78)};
        curve.push_back(at);
    }
    const auto qpoints = [&curve] {
        std::vector<QPoint> q;
        for (const Point& p : curve) q.emplace_back(p.x, p.y);
        return q;
    };
    DisplayList thin = list(120, 80), wide = list(120, 80);
    thin.ops.push_back(draw::Polyline{curve, Pen{colors::Blue, 1}});
    wide.ops.push_back(draw::Polyline{curve, Pen{colors::Red, 2}});
    QImage expectedThin(120, 80, QImage::Format_RGB32), expectedWide(120, 80, QImage::Format_RGB32);
    expectedThin.fill(Qt::white);
    expectedWide.fill(Qt::white);
    {
        QPainter p(&expectedThin);
        p.setPen(QPen(Qt::blue, 1));
        const std::vector<QPoint> q = qpoints();
        p.drawPolyline(q.data(), int(q.size()));
    }
    {
        // A 2 px pen on the screen: four 1 px passes over the pen's square.
        QPainter p(&expectedWide);
        QPen pen(Qt::red, 1);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        const std::vector<QPoint> q = qpoints();
        for (const QPoint d : {QPoint(0, 0), QPoint(-1, 0), QPoint(0, -1), QPoint(-1, -1)}) {
            p.translate(d);
            p.drawPolyline(q.data(), int(q.size()));
            p.translate(-d);
        }
    }
    EXPECT_EQ(render(thin), expectedThin);
    EXPECT_EQ(render(wide), expectedWide);
}

TEST_F(Replay, LinesAlongRowsAndColumnsDrawThePixelsThePainterStrokes) {
    // Grid lines of every short length and a long one, either way along a
    // row or a column, one narrowed by a clip, and a slanted one and a
    // wide one between them, against the painter drawing each line itself.
    DisplayList l = list(120, 90);
    QImage expected(120, 90, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter p(&expected);
    const auto line = [&](Point from, Point to, const Pen& pen) {
        l.ops.emplace_back(draw::Line{from, to, pen});
        p.setPen(qtbind::toQPen(pen));
        p.drawLine(from.x, from.y, to.x, to.y);
    };
    const Pen grid{colors::Blue, 1}, wide{colors::Red, 2};
    for (int length = 1; length <= 4; ++length) {
        const int at = 4 + 12 * length;
        line({at, 5}, {at + length, 5}, grid);
        line({at + length, 9}, {at, 9}, grid);
        line({at, 14}, {at, 14 + length}, grid);
        line({at + 4, 14 + length}, {at + 4, 14}, grid);
        line({at, 30}, {at + length, 30 + length}, grid);
        line({at, 36}, {at + length, 36}, wide);
    }
    line({2, 50}, {117, 50}, grid);
    line({110, 2}, {110, 88}, grid);
    line({5, 5}, {5, 5}, grid);
    l.ops.emplace_back(draw::Clip{{20, 60, 60, 80}});
    p.setClipRect(QRect(20, 60, 40, 20));
    line({0, 70}, {119, 70}, grid);
    line({30, 0}, {30, 89}, grid);
    p.end();
    EXPECT_EQ(render(l), expected);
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

TEST_F(Replay, FillsPaintedOverLaterLookAsIfDrawnThemselves) {
    // A chart erased by its surface, its framed rectangle and its fill, with
    // text, a curve and a small box between them, against the same
    // operations replayed one at a time, where nothing can be left out.
    Font font;
    font.name = "DejaVu Sans";
    font.size = 9;
    DisplayList l = list(100, 70);
    l.ops.emplace_back(draw::Rectangle{{1, 1, 99, 69}, Pen{colors::Gray, 1}, Brush{colors::White}});
    l.ops.emplace_back(draw::FillRect{{10, 10, 30, 30}, Brush{colors::Red}});
    l.ops.emplace_back(draw::Text{{5, 5}, "Hg", font, Brush{colors::Yellow}});
    l.ops.emplace_back(draw::FillRect{{0, 0, 100, 60}, Brush{colors::White}});
    l.ops.emplace_back(draw::Polyline{{{2, 50}, {60, 65}, {95, 2}}, Pen{colors::Blue, 2}});
    l.ops.emplace_back(draw::Rectangle{{50, 40, 90, 68}, Pen{colors::Black, 3}, Brush{colors::Lime}});
    l.ops.emplace_back(draw::FillRect{{40, 30, 95, 69}, Brush{colors::Navy}});
    l.ops.emplace_back(draw::FillRect{{60, 5, 70, 15}, Brush{colors::Green}});
    l.ops.emplace_back(draw::FillRect{{55, 0, 80, 20}, Brush{colors::Black, BrushStyle::Clear}});
    QImage oneByOne(100, 70, QImage::Format_RGB32);
    oneByOne.fill(Qt::gray);
    {
        QPainter p(&oneByOne);
        qtbind::replay(p, list(100, 70));
        for (const DrawOp& op : l.ops) {
            DisplayList single = list(100, 70);
            single.ops.push_back(op);
            qtbind::replay(p, single, {.fillBackground = false});
        }
    }
    EXPECT_EQ(render(l), oneByOne);
}

TEST_F(Replay, AMapOfManyFillsSetsThePixelsOfItsFillsOneByOne) {
    // A map's cells (gaps, overlaps, one past the image's edges, one left
    // out by a clear brush, a clip half-way) on the device formats and painter states a window paints
    // with, against the same fills replayed one at a time.
    DisplayList l = list(90, 70);
    l.background = rgb(150, 140, 130);
    const Color palette[] = {colors::Red, colors::Lime, colors::Blue, colors::Yellow, rgb(12, 200, 90)};
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 9; ++j) {
            if ((i + j) % 7 == 3) continue;   // a gap the background shows through
            l.ops.emplace_back(draw::FillRect{{1 + 7 * i, 1 + 7 * j, 9 + 7 * i, 8 + 7 * j}, Brush{palette[(i * j) % 5]}});
        }
    l.ops.emplace_back(draw::FillRect{{20, 20, 5, 5}, Brush{colors::Navy}});   // given the wrong way round
    l.ops.emplace_back(draw::FillRect{{-5000, 40, 5000, 45}, Brush{colors::Fuchsia}});   // far past the edges
    l.ops.emplace_back(draw::FillRect{{30, 30, 60, 50}, Brush{colors::Black, BrushStyle::Clear}});
    l.ops.emplace_back(draw::Clip{{0, 0, 45, 70}});
    for (int i = 0; i < 70; ++i) l.ops.emplace_back(draw::FillRect{{i, 60, i + 1, 66}, Brush{palette[i % 5]}});
    struct Case {
        const char* what;
        QImage::Format format;
        QPointF shift;
        QRect clip;   ///< the painter's own clip; empty for none
        bool antialiased;
    };
    const Case cases[] = {
        {"a screen's image", QImage::Format_RGB32, {}, {}, false},
        {"moved by whole pixels", QImage::Format_RGB32, {7, 3}, {}, false},
        {"an image with alpha, clipped", QImage::Format_ARGB32_Premultiplied, {2, 1}, {10, 5, 50, 40}, false},
        {"moved by half a pixel", QImage::Format_RGB32, {0.5, 0.5}, {}, false},
        {"antialiased", QImage::Format_RGB32, {}, {}, true},
        {"an image of 16 bits", QImage::Format_RGB16, {1, 1}, {}, false},
    };
    for (const Case& c : cases) {
        const auto paint = [&](bool oneByOne) {
            QImage image(100, 80, c.format);
            image.fill(Qt::gray);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing, c.antialiased);
            p.translate(c.shift);
            if (!c.clip.isEmpty()) p.setClipRect(c.clip);
            if (!oneByOne) {
                qtbind::replay(p, l);
                return image;
            }
            DisplayList lone = list(90, 70);
            lone.background = l.background;
            qtbind::replay(p, lone);
            for (const DrawOp& op : l.ops) {
                lone.ops.push_back(op);
                // A clip stays in force over the fills after it.
                if (!std::holds_alternative<draw::Clip>(op)) {
                    qtbind::replay(p, lone, {.fillBackground = false});
                    lone.ops.pop_back();
                }
            }
            return image;
        };
        EXPECT_EQ(paint(false), paint(true)) << c.what;
    }
}

TEST_F(Replay, ALongTwoPixelCurveSetsThePixelsOfItsFourPasses) {
    // A chart's response in a 2 px pen, stroked once and set down at the
    // passes' offsets where it can be, against the painter's four passes
    // themselves: well inside, moved by whole pixels, on an image with
    // alpha, under a clip around it, and where the image's edge or a clip
    // cuts it (stroked pass by pass there).
    std::vector<Point> curve;
    unsigned seed = 4242;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    Point at{20, 45};
    for (int i = 0; i < 300; ++i) {
        // Runs along a row, steps, jumps and turns back, as a response has them.
        const int kind = int(next() % 4);
        const Point step = kind == 0 ? Point{int(next() % 6), 0}
                         : kind == 1 ? Point{1, int(next() % 3) - 1}
                         : kind == 2 ? Point{int(next() % 3), int(next() % 21) - 10}
                                     : Point{-int(next() % 2), int(next() % 5) - 2};
        at = {std::clamp(at.x + step.x, 12, 180), std::clamp(at.y + step.y, 12, 78)};
        curve.push_back(at);
    }
    struct Case {
        const char* what;
        QImage::Format format;
        QPoint shift;
        QRect clip;   ///< the painter's own clip; empty for none
    };
    const Case cases[] = {
        {"inside", QImage::Format_RGB32, {}, {}},
        {"moved by whole pixels", QImage::Format_RGB32, {9, -4}, {}},
        {"an image with alpha", QImage::Format_ARGB32_Premultiplied, {3, 2}, {}},
        {"a clip around it", QImage::Format_RGB32, {}, {5, 5, 190, 85}},
        {"cut by the image's edge", QImage::Format_RGB32, {-15, 0}, {}},
        {"cut by a clip", QImage::Format_RGB32, {}, {0, 0, 100, 60}},
    };
    for (const Pen& pen : {Pen{colors::Blue, 2}, Pen{rgb(200, 30, 120), 2}}) {
        for (const Case& c : cases) {
            const auto paint = [&](bool passes) {
                QImage image(200, 95, c.format);
                image.fill(Qt::white);
                QPainter p(&image);
                p.translate(c.shift);
                if (!c.clip.isEmpty()) p.setClipRect(c.clip);
                if (!passes) {
                    DisplayList l = list(200, 95);
                    l.ops.push_back(draw::Polyline{curve, pen});
                    qtbind::replay(p, l, {.fillBackground = false});
                    return image;
                }
                std::vector<QPoint> q;
                for (const Point& pt : curve) q.emplace_back(pt.x, pt.y);
                QPen thin(qtbind::toQColor(pen.color), 1);
                thin.setCosmetic(true);
                thin.setCapStyle(Qt::SquareCap);
                p.setPen(thin);
                for (const QPoint d : {QPoint(0, 0), QPoint(-1, 0), QPoint(0, -1), QPoint(-1, -1)}) {
                    p.translate(d);
                    p.drawPolyline(q.data(), int(q.size()));
                    p.translate(-d);
                }
                return image;
            };
            EXPECT_EQ(paint(false), paint(true)) << c.what;
        }
    }
}

TEST_F(Replay, AMapAndACurveInAWidgetLandWhereTheWidgetLies) {
    // A window's widget paints into the window's image, moved by the
    // widget's place: a map of fills and a long 2 px curve set into that
    // image land there, whole and under a repaint of a part, as when the
    // list is replayed onto an image moved by hand.
    DisplayList l = list(120, 90);
    l.background = rgb(150, 140, 130);
    const Color palette[] = {colors::Red, colors::Lime, colors::Blue, colors::Yellow};
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 12; ++j)
            l.ops.emplace_back(draw::FillRect{{1 + 4 * i, 1 + 5 * j, 5 + 4 * i, 6 + 5 * j}, Brush{palette[(i + 2 * j) % 4]}});
    std::vector<Point> curve;
    for (int x = 10; x < 110; ++x) curve.push_back({x, 45 + (x * x / 7) % 30 - 15});
    l.ops.push_back(draw::Polyline{curve, Pen{colors::Black, 2}});
    class Painted : public QWidget {
    public:
        Painted(QWidget* parent, const DisplayList& list) : QWidget(parent), list_(list) {}
    protected:
        void paintEvent(QPaintEvent*) override {
            QPainter p(this);
            qtbind::replay(p, list_);
        }
    private:
        const DisplayList& list_;
    };
    QWidget top;
    top.resize(220, 160);
    auto* box = new Painted(&top, l);
    box->setGeometry(37, 21, 120, 90);
    const QPoint place(37, 21);
    QImage expected(220, 160, QImage::Format_RGB32);
    expected.fill(Qt::gray);
    {
        QPainter p(&expected);
        p.translate(place);
        qtbind::replay(p, l);
    }
    for (const QRect part : {QRect(), QRect(10, 10, 50, 40)}) {
        QImage shown(220, 160, QImage::Format_RGB32);
        shown.fill(Qt::gray);
        box->render(&shown, place, part.isEmpty() ? QRegion() : QRegion(part), QWidget::RenderFlags());
        QImage wanted = expected;
        if (!part.isEmpty()) {
            // The part is set down with its corner at the place.
            wanted.fill(Qt::gray);
            QPainter p(&wanted);
            p.drawImage(QRect(place, part.size()), expected, part.translated(place));
        }
        EXPECT_EQ(shown, wanted) << (part.isEmpty() ? "whole" : "a part");
    }
}

TEST_F(Replay, AFillUnderANarrowerClipLeavesWhatLiesOutsideIt) {
    DisplayList l = list(40, 30);
    l.ops.emplace_back(draw::FillRect{{2, 2, 20, 20}, Brush{colors::Red}});
    l.ops.emplace_back(draw::Clip{{0, 0, 10, 30}});
    l.ops.emplace_back(draw::FillRect{{0, 0, 40, 30}, Brush{colors::Blue}});
    l.ops.emplace_back(draw::Clip{});
    l.ops.emplace_back(draw::FillRect{{30, 0, 40, 30}, Brush{colors::Lime}});
    expectProbes(render(l), {{5, 5, Qt::blue}, {15, 15, Qt::red}, {25, 25, Qt::white}, {35, 5, Qt::green}});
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

TEST_F(Replay, KeptShapedTextsDrawTheSamePixelsAsTextShapedEachTime) {
    // Each text in each font twice, in other colours and places, so that a
    // kept text of another font, size or text would show; against the
    // painter drawing the text itself at its baseline.
    Font plain;
    plain.name = "DejaVu Sans";
    plain.size = 9;
    Font bold = plain, italic = plain, bigger = plain, underlined = plain, other = plain;
    bold.bold = true;
    italic.italic = true;
    bigger.size = 19;
    underlined.underline = true;
    other.name = "Liberation Mono";
    const std::vector<std::string> texts{"Wim", "Wi", "-12", "1000 Hz", "Länge: 12,5 cm", "°C"};
    const Color colours[] = {colors::Black, colors::Red};
    for (const Font& base : {plain, bold, italic, bigger, underlined, other}) {
        DisplayList l = list(260, 60);
        QImage expected(260, 60, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter direct(&expected);
        direct.setFont(qtbind::toQFont(base));
        const QFontMetrics metrics = direct.fontMetrics();
        int x = 1;
        for (int round = 0; round < 2; ++round)
            for (const std::string& text : texts) {
                Font font = base;
                font.color = colours[round];
                const Point at{x % 200, 3 + 26 * round + x % 3};
                const bool opaque = text.size() % 2 == 0;
                l.ops.emplace_back(draw::Text{at, text, font, Brush{colors::Yellow, opaque ? BrushStyle::Solid : BrushStyle::Clear}});
                const QString q = qtbind::toQString(text);
                if (opaque)
                    direct.fillRect(QRect(at.x, at.y, metrics.horizontalAdvance(q), metrics.height()), Qt::yellow);
                direct.setPen(qtbind::toQColor(font.color));
                direct.drawText(at.x, at.y + metrics.ascent(), q);
                x += 37;
            }
        direct.end();
        EXPECT_EQ(render(l), expected) << base.name << " " << base.size;
    }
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
