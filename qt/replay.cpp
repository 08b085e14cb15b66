#include "qt/replay.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QRect>
#include <QStaticText>
#include <QTransform>
#include <QPaintDevice>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qt/convert.h"

namespace qtbind {

namespace {

using namespace platform;

QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

/// A text shaped once in one font: charts and windows draw the same labels
/// on every repaint, and shaping is most of what drawing a short text costs.
struct ShapedText {
    QStaticText text;
    int advance = 0;   ///< the width an opaque text's box gets
};

/// The shaped text for `fontKey` (the font as the painter has it) and `text`;
/// kept until the application that made it ends.
const ShapedText& shapedText(const std::string& fontKey, const QFont& font, const QFontMetrics& metrics,
                             const std::string& text);

/// Replays one list; pictures recurse into a replayer of their own.
class Replayer {
public:
    Replayer(QPainter& painter, const ReplayOptions& options) : p_(painter), options_(options) {}

    void run(const DisplayList& list) {
        p_.save();
        p_.save();   // the state a clip operation returns to
        const bool background = options_.fillBackground && list.width > 0 && list.height > 0;
        findFillRuns(list);
        const bool backgroundCovered = findCoveredFills(list, background);
        if (background && !backgroundCovered) p_.fillRect(0, 0, list.width, list.height, toQColor(list.background));
        auto run = fillRuns_.begin();
        for (std::size_t i = 0; i < list.ops.size(); ++i) {
            if (run != fillRuns_.end() && run->first == i) {
                drawFillRun(list, run->first, run->second);
                i = run->second - 1;
                ++run;
                continue;
            }
            if (covered_.empty() || !covered_[i]) std::visit([this](const auto& o) { draw(o); }, list.ops[i]);
        }
        p_.restore();
        p_.restore();
    }

private:
    /// Marks in `covered_` the fills and rectangles that a later opaque fill
    /// paints over entirely under the same clip (a chart erased once by the
    /// surface, once by its framed rectangle and once more by its fill): the
    /// later fill sets every pixel they would, so the screen shows the same.
    /// Returns whether the list's background is covered that way. Only on an
    /// unscaled device, where a rectangle's pixels are its own.
    bool findCoveredFills(const DisplayList& list, bool background) {
        covered_.clear();
        if (!unscaledDevice()) return false;
        // The fills of a run drawn at once are drawn whole whatever covers
        // them; what they cover is drawn and then painted over.
        auto run = fillRuns_.rbegin();
        constexpr std::size_t kCovers = 4;
        std::vector<QRect> covers;   // opaque fills later in the list, under the clip in force
        const auto inside = [&covers](const QRect& r) {
            return std::any_of(covers.begin(), covers.end(), [&r](const QRect& c) { return c.contains(r); });
        };
        for (std::size_t i = list.ops.size(); i-- > 0;) {
            while (run != fillRuns_.rend() && run->first > i) ++run;
            if (run != fillRuns_.rend() && i < run->second) {
                i = run->first;
                continue;
            }
            const DrawOp& op = list.ops[i];
            if (std::holds_alternative<draw::Clip>(op)) {
                covers.clear();
                continue;
            }
            std::optional<QRect> extent;
            bool opaque = false;
            if (const auto* f = std::get_if<draw::FillRect>(&op)) {
                extent = toQRect(f->rect).normalized();
                opaque = f->brush.style == BrushStyle::Solid;
            } else if (const auto* r = std::get_if<draw::Rectangle>(&op); r && r->pen.width <= 1) {
                extent = toQRect(r->rect).normalized();
            }
            if (!extent || extent->isEmpty()) continue;
            if (inside(*extent)) {
                if (covered_.empty()) covered_.assign(list.ops.size(), false);
                covered_[i] = true;
            } else if (opaque) {
                // Four are plenty; the largest are kept.
                const auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
                if (covers.size() < kCovers)
                    covers.push_back(*extent);
                else if (auto smallest = std::min_element(covers.begin(), covers.end(),
                                                          [&](const QRect& a, const QRect& b) { return area(a) < area(b); });
                         area(*smallest) < area(*extent))
                    *smallest = *extent;
            }
        }
        return background && inside(QRect(0, 0, list.width, list.height));
    }

    /// A run of this many fills or more (a map's cells) is painted into an
    /// image of its own, then drawn at once: a fill by the painter costs
    /// far more than the pixels it sets.
    static constexpr std::size_t kBufferedFills = 64;

    /// Whether opaque pixels (fills, a curve) set into an image of their own
    /// and drawn at their place set the very pixels the painter would: on an
    /// unscaled device moved by whole pixels, drawn over in full, onto the
    /// 32-bit formats of screens and the program's images.
    bool ownImagesLookTheSame() const {
        if (!unscaledDevice() || p_.testRenderHint(QPainter::Antialiasing)) return false;
        if (p_.compositionMode() != QPainter::CompositionMode_SourceOver || p_.opacity() != 1.0) return false;
        const QTransform& t = p_.worldTransform();
        if (t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy())) return false;
        const QPaintEngine* engine = p_.paintEngine();
        if (!engine || engine->type() != QPaintEngine::Raster) return false;
        const QPaintDevice* target = engine->paintDevice();
        if (!target || target->devType() != QInternal::Image) return false;
        const QImage::Format format = static_cast<const QImage*>(target)->format();
        return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
    }
    /// The runs of fills drawn at once (`drawFillRun`): from a fill, the
    /// longest run of fills after it, when it is long enough and the fills
    /// look the same so.
    void findFillRuns(const DisplayList& list) {
        fillRuns_.clear();
        if (!ownImagesLookTheSame()) return;
        for (std::size_t i = 0; i < list.ops.size();) {
            const std::size_t end = fillRunEnd(list, i);
            if (end - i >= kBufferedFills) fillRuns_.push_back({i, end});
            i = std::max(end, i + 1);
        }
    }
    /// The end of the run of solid fills with a rectangle from `begin`
    /// (those a later fill covers too: it sets their pixels again).
    std::size_t fillRunEnd(const DisplayList& list, std::size_t begin) const {
        std::size_t end = begin;
        while (end < list.ops.size()) {
            const auto* f = std::get_if<draw::FillRect>(&list.ops[end]);
            if (!f || f->brush.style != BrushStyle::Solid || toQRect(f->rect).normalized().isEmpty()) break;
            ++end;
        }
        return end;
    }
    /// The fills begin .. end - 1 set into a transparent image over their
    /// extent in their own order, then drawn over the device: their pixels
    /// replace the device's, the others leave it as it was. The extent ends
    /// at the device's edges, where the painter's fills end too. Where no
    /// clip cuts the extent, they are set into the device's own pixels
    /// instead, which is what drawing that image does there.
    void drawFillRun(const DisplayList& list, std::size_t begin, std::size_t end) {
        const QTransform& t = p_.worldTransform();
        const QPoint shift(int(std::lround(t.dx())), int(std::lround(t.dy())));
        const QRect device = QRect(0, 0, p_.device()->width(), p_.device()->height()).translated(-shift);
        QRect extent;
        for (std::size_t i = begin; i < end; ++i)
            extent |= toQRect(std::get<draw::FillRect>(list.ops[i]).rect).normalized();
        extent &= device;
        if (extent.isEmpty()) return;
        QRgb* pixels = nullptr;
        qsizetype stride = 0;
        QPoint origin;   // the extent's corner in the pixels written
        const bool intoDevice = withinDeviceAndClips(extent);
        if (intoDevice) {
            // The engine's own image (not a copy of it: the one it paints into).
            auto* target = static_cast<QImage*>(p_.paintEngine()->paintDevice());
            pixels = reinterpret_cast<QRgb*>(const_cast<uchar*>(target->constBits()));
            stride = target->bytesPerLine() / qsizetype(sizeof(QRgb));
            origin = extent.topLeft() + *shiftOnTarget();
        } else {
            if (fillImage_.size() != extent.size())
                fillImage_ = QImage(extent.size(), QImage::Format_ARGB32_Premultiplied);
            fillImage_.fill(Qt::transparent);
            pixels = reinterpret_cast<QRgb*>(fillImage_.bits());
            stride = fillImage_.bytesPerLine() / qsizetype(sizeof(QRgb));
        }
        for (std::size_t i = begin; i < end; ++i) {
            const auto& f = std::get<draw::FillRect>(list.ops[i]);
            const QRect r = (toQRect(f.rect).normalized() & extent).translated(origin - extent.topLeft());
            if (r.isEmpty()) continue;
            const QRgb value = qcolor(f.brush.color).rgba() | 0xff000000u;
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::fill_n(pixels + qsizetype(y) * stride + r.left(), r.width(), value);
        }
        if (!intoDevice) p_.drawImage(extent.topLeft(), fillImage_);
    }
    void usePen(const Pen& pen) {
        if (pen_ && *pen_ == pen) return;
        p_.setPen(toQPen(pen));
        pen_ = pen;
    }
    void useBrush(const Brush& brush) {
        if (brush_ && *brush_ == brush) return;
        p_.setBrush(toQBrush(brush));
        brush_ = brush;
    }
    void useFont(const Font& font) {
        if (font_ && *font_ == font) return;
        QFont f = toQFont(font);
        if (options_.fontDpi > 0) f.setPixelSize(std::max(1, int(std::lround(font.size * options_.fontDpi / 72.0))));
        p_.setFont(f);
        metrics_.emplace(p_.fontMetrics());
        qfont_ = f;
        fontKey_ = f.key().toStdString();
        fontKey_ += '\0';
        font_ = font;
    }
    /// The painter's pen, brush and font are no longer what the caches say.
    void forgetState() {
        pen_.reset();
        brush_.reset();
        font_.reset();
        metrics_.reset();
    }
    const QPoint* points(const std::vector<Point>& pts) {
        buffer_.resize(pts.size());
        for (std::size_t i = 0; i < pts.size(); ++i) buffer_[i] = QPoint(pts[i].x, pts[i].y);
        return buffer_.data();
    }
    /// The points of a solid line without a point that repeats the one
    /// before: the same pixels, as a chart's dense grid puts many points on
    /// one pixel (a 3691-point curve is about 700 distinct ones at 800 px).
    /// With `thin` (a line one pixel wide) a point in the middle of a
    /// horizontal or vertical run is left out too: a line along a row or a
    /// column covers the pixels of its pieces.
    int distinctPoints(const std::vector<Point>& pts, bool thin) {
        buffer_.clear();
        buffer_.reserve(pts.size());
        for (const Point& q : pts) {
            const QPoint next(q.x, q.y);
            const std::size_t n = buffer_.size();
            if (n && buffer_[n - 1] == next) continue;
            if (thin && n >= 2 && continuesRun(buffer_[n - 2], buffer_[n - 1], next))
                buffer_[n - 1] = next;
            else
                buffer_.push_back(next);
        }
        return int(buffer_.size());
    }
    /// Whether b lies strictly between a and c on one row or one column.
    static bool continuesRun(QPoint a, QPoint b, QPoint c) {
        if (a.y() == b.y() && b.y() == c.y()) return (a.x() < b.x()) == (b.x() < c.x());
        if (a.x() == b.x() && b.x() == c.x()) return (a.y() < b.y()) == (b.y() < c.y());
        return false;
    }
    /// The colour of fills and texts, converted once while it stays the same.
    const QColor& qcolor(Color c) {
        if (!colorOf_ || *colorOf_ != c) {
            qcolor_ = toQColor(c);
            colorOf_ = c;
        }
        return qcolor_;
    }

    void draw(const draw::Line& op) {
        if (fillsAxisLine(op)) return;
        usePen(op.pen);
        p_.drawLine(op.from.x, op.from.y, op.to.x, op.to.y);
    }
    /// A solid 1 px line along a row or a column on an unscaled device (a
    /// chart's grid): the rectangle of its pixels, ends included, filled at
    /// once instead of stroked pixel by pixel.
    bool fillsAxisLine(const draw::Line& op) {
        if (op.pen.width > 1 || op.pen.style != PenStyle::Solid || op.from == op.to) return false;
        if (op.from.x != op.to.x && op.from.y != op.to.y) return false;
        if (!unscaledDevice() || p_.testRenderHint(QPainter::Antialiasing)) return false;
        const QRect r(QPoint(std::min(op.from.x, op.to.x), std::min(op.from.y, op.to.y)),
                      QPoint(std::max(op.from.x, op.to.x), std::max(op.from.y, op.to.y)));
        p_.fillRect(r, qcolor(op.pen.color));
        return true;
    }
    bool unscaledDevice() const {
        return p_.worldTransform().type() <= QTransform::TxTranslate && p_.device() &&
               p_.device()->devicePixelRatio() == 1;
    }
    void draw(const draw::Polyline& op) {
        if (twoPixelSolid(op.pen)) {
            drawTwoPixelPolyline(op);
            return;
        }
        usePen(op.pen);
        if (op.pen.style == PenStyle::Solid) {
            const int n = distinctPoints(op.points, op.pen.width <= 1);
            p_.drawPolyline(buffer_.data(), n);
        } else {
            p_.drawPolyline(points(op.points), int(op.points.size()));
        }
    }
    /// A solid 2 px pen on an unscaled device: a chart curve on the screen.
    bool twoPixelSolid(const Pen& pen) const {
        return pen.width == 2 && pen.style == PenStyle::Solid && unscaledDevice();
    }
    /// The polyline of a 2 px pen as four 1 px passes over the pen's 2 x 2
    /// square: the same pixels as the stroked outline but at the corners,
    /// without building and filling an outline of every segment (the
    /// painter's slow path for wide pens, which made a long curve cost
    /// milliseconds).
    void drawTwoPixelPolyline(const draw::Polyline& op) {
        const int n = distinctPoints(op.points, true);
        const QColor colour = toQColor(op.pen.color);
        pen_.reset();
        if (drawTwoPixelPolylineOnce(colour, n)) return;
        drawPasses(p_, colour, buffer_.data(), n);
    }
    static constexpr QPoint kPassOffsets[4] = {{0, 0}, {-1, 0}, {0, -1}, {-1, -1}};
    /// The pen of one pass.
    static QPen passPen(const QColor& colour) {
        QPen thin(colour, 1);
        thin.setCosmetic(true);
        thin.setCapStyle(Qt::SquareCap);
        return thin;
    }
    /// The four 1 px passes of a 2 px polyline with `painter`.
    static void drawPasses(QPainter& painter, const QColor& colour, const QPoint* pts, int n) {
        painter.setPen(passPen(colour));
        for (const QPoint& d : kPassOffsets) {
            painter.translate(d);
            painter.drawPolyline(pts, n);
            painter.translate(-d);
        }
    }
    /// A curve of this many points or more (a chart's response) is stroked once.
    static constexpr int kCurveStrokedOnce = 64;
    /// ... and whose box has at most this many pixels a point.
    static constexpr std::int64_t kCurvePixelsPerPoint = 256;
    /// The four passes of a long curve as one: its 1 px polyline stroked
    /// into an image of its own, then that image drawn at the passes'
    /// offsets. A pass sets the pixels of the first moved by whole pixels,
    /// so where no edge of the device or of a clip comes near the curve the
    /// screen shows the same, for a quarter of the stroking. False: draw the
    /// passes.
    bool drawTwoPixelPolylineOnce(const QColor& colour, int n) {
        if (n < kCurveStrokedOnce || !ownImagesLookTheSame()) return false;
        QRect box;
        for (int i = 0; i < n; ++i) box |= QRect(buffer_[std::size_t(i)], QSize(1, 1));
        // Room for the pen's caps around the points, and the passes' offsets.
        box.adjust(-2, -2, 2, 2);
        // Clearing and drawing the image costs by its area, stroking by the
        // points: a curve spread over a large chart is cheaper in passes.
        if (std::int64_t(box.width()) * box.height() > kCurvePixelsPerPoint * std::int64_t(n)) return false;
        if (!withinDeviceAndClips(box.adjusted(-1, -1, 0, 0))) return false;
        if (curveImage_.size() != box.size()) curveImage_ = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
        curveImage_.fill(Qt::transparent);
        {
            QPainter stroke(&curveImage_);
            stroke.translate(-box.topLeft());
            stroke.setPen(passPen(colour));
            stroke.drawPolyline(buffer_.data(), n);
        }
        for (const QPoint& d : kPassOffsets) p_.drawImage(box.topLeft() + d, curveImage_);
        return true;
    }
    /// Where the painter's coordinates lie on the image its engine paints
    /// into (a window's widget paints into the window's image, moved by the
    /// widget's place), when only moved by whole pixels.
    std::optional<QPoint> shiftOnTarget() const {
        const QTransform d = p_.deviceTransform();
        if (d.type() > QTransform::TxTranslate || d.dx() != std::round(d.dx()) || d.dy() != std::round(d.dy()))
            return std::nullopt;
        return QPoint(int(std::lround(d.dx())), int(std::lround(d.dy())));
    }
    /// Whether `r` (the painter's coordinates) lies within the painter's
    /// device, its clip, the engine's image and the engine's own clip (the
    /// part of a window being repainted).
    bool withinDeviceAndClips(const QRect& r) const {
        const std::optional<QPoint> shift = shiftOnTarget();
        if (!shift) return false;
        const QTransform& t = p_.worldTransform();
        const QPoint onDevice(int(std::lround(t.dx())), int(std::lround(t.dy())));
        if (!QRect(0, 0, p_.device()->width(), p_.device()->height()).contains(r.translated(onDevice))) return false;
        if (p_.hasClipping() && p_.clipRegion().intersected(r) != QRegion(r)) return false;
        const QPaintDevice* target = p_.paintEngine()->paintDevice();
        const QRect onTarget = r.translated(*shift);
        if (!QRect(0, 0, target->width(), target->height()).contains(onTarget)) return false;
        const QRegion system = p_.paintEngine()->systemClip();
        return system.isEmpty() || system.intersected(onTarget) == QRegion(onTarget);
    }
    void draw(const draw::Polygon& op) {
        usePen(op.pen);
        useBrush(op.brush);
        p_.drawPolygon(points(op.points), int(op.points.size()), Qt::OddEvenFill);
    }
    void draw(const draw::Rectangle& op) {
        const QRect r = toQRect(op.rect).normalized();
        if (r.width() <= 0 || r.height() <= 0) return;
        if (op.pen.style == PenStyle::Clear) {
            if (op.brush.style == BrushStyle::Solid) p_.fillRect(r, qcolor(op.brush.color));
            return;
        }
        usePen(op.pen);
        useBrush(op.brush);
        // An outline drawn on QRect(x, y, w - 1, h - 1) covers x .. x + w - 1.
        p_.drawRect(r.adjusted(0, 0, -1, -1));
    }
    void draw(const draw::FillRect& op) {
        if (op.brush.style == BrushStyle::Clear) return;
        p_.fillRect(toQRect(op.rect).normalized(), qcolor(op.brush.color));
    }
    void draw(const draw::Ellipse& op) {
        const QRect r = toQRect(op.rect).normalized();
        if (r.width() <= 0 || r.height() <= 0) return;
        usePen(op.pen);
        useBrush(op.brush);
        p_.drawEllipse(op.pen.style == PenStyle::Clear ? r : r.adjusted(0, 0, -1, -1));
    }
    void draw(const draw::Arc& op) {
        const QRect r = toQRect(op.rect).normalized();
        if (r.width() <= 1 || r.height() <= 1) return;
        // The rays give polar angles; Qt's arc angles are the ellipse's parameter.
        const double cx = r.left() + r.width() / 2.0, cy = r.top() + r.height() / 2.0;
        const double a = r.width() / 2.0, b = r.height() / 2.0;
        auto angle = [&](Point q) { return std::atan2(-(q.y - cy) / b, (q.x - cx) / a) * 180.0 / std::numbers::pi; };
        const double start = angle(op.start);
        double span = angle(op.end) - start;
        while (span <= 0) span += 360.0;
        usePen(op.pen);
        p_.drawArc(r.adjusted(0, 0, -1, -1), int(std::lround(start * 16)), int(std::lround(span * 16)));
    }
    /// Shaped texts are laid out for an unscaled device of the usual
    /// resolution; another one (a printer, a scaled picture) shapes each time.
    bool keepsShapedText() const {
        const QPaintDevice* d = p_.device();
        return d && p_.worldTransform().type() <= QTransform::TxTranslate && d->devicePixelRatio() == 1 &&
               d->logicalDpiX() == 96 && d->logicalDpiY() == 96;
    }
    void draw(const draw::Text& op) {
        if (op.text.empty()) return;
        useFont(op.font);
        if (keepsShapedText()) {
            const ShapedText& shaped = shapedText(fontKey_, qfont_, *metrics_, op.text);
            if (op.brush.style == BrushStyle::Solid)
                p_.fillRect(QRect(op.at.x, op.at.y, shaped.advance, metrics_->height()), toQColor(op.brush.color));
            p_.setPen(toQColor(op.font.color));
            pen_.reset();
            p_.drawStaticText(op.at.x, op.at.y, shaped.text);
            return;
        }
        const QString text = toQString(op.text);
        if (op.brush.style == BrushStyle::Solid)
            p_.fillRect(QRect(op.at.x, op.at.y, metrics_->horizontalAdvance(text), metrics_->height()),
                        toQColor(op.brush.color));
        p_.setPen(toQColor(op.font.color));
        pen_.reset();
        p_.drawText(op.at.x, op.at.y + metrics_->ascent(), text);
    }
    void draw(const draw::Pixel& op) {
        p_.setPen(toQColor(op.color));
        pen_.reset();
        p_.drawPoint(op.at.x, op.at.y);
    }
    void draw(const draw::DrawPicture& op) {
        if (!op.picture || op.picture->empty()) return;
        const QRect dest = toQRect(op.dest).normalized();
        if (dest.isEmpty()) return;
        p_.save();
        p_.setClipRect(dest, Qt::IntersectClip);
        p_.translate(dest.left(), dest.top());
        p_.scale(double(dest.width()) / op.picture->width(), double(dest.height()) / op.picture->height());
        Replayer inner(p_, options_);
        inner.run(op.picture->canvas().list());
        p_.restore();
        forgetState();
    }
    void draw(const draw::Clip& op) {
        // Back to the clip this list started with, then narrow it.
        p_.restore();
        p_.save();
        forgetState();
        if (op.rect != Rect{}) p_.setClipRect(toQRect(op.rect).normalized(), Qt::IntersectClip);
    }

    QPainter& p_;
    const ReplayOptions& options_;
    std::optional<Pen> pen_;
    std::optional<Brush> brush_;
    std::optional<Font> font_;
    std::optional<QFontMetrics> metrics_;
    QFont qfont_;
    std::string fontKey_;
    std::vector<QPoint> buffer_;
    std::vector<bool> covered_;
    std::optional<Color> colorOf_;
    QColor qcolor_;
    QImage fillImage_;   ///< the pixels of a run of fills
    std::vector<std::pair<std::size_t, std::size_t>> fillRuns_;   ///< [begin, end) of each run drawn at once
    QImage curveImage_;  ///< the pixels of a curve stroked once
};

}  // namespace

void replay(QPainter& painter, const DisplayList& list, const ReplayOptions& options) {
    Replayer(painter, options).run(list);
}

namespace {
// Charts measure many labels in the same font: the last metrics are kept,
// and so is each text's extent (windows measure the same captions and chart
// labels again and again), until the application that made them ends.
std::optional<Font> lastFont;
std::optional<QFontMetrics> lastMetrics;
std::unordered_map<std::string, TextExtent> extents;
std::unordered_map<std::string, ShapedText> shapedTexts;
QCoreApplication* cacheOwner = nullptr;

/// Enough for every text the program's windows measure at start, twice over.
constexpr std::size_t kKeptExtents = 4096;
/// The labels of every open window's charts and drawings, many times over.
constexpr std::size_t kKeptShapedTexts = 2048;

void forgetTextCaches() {
    lastMetrics.reset();
    lastFont.reset();
    extents.clear();
    shapedTexts.clear();
    cacheOwner = nullptr;
}

/// The text caches belong to the application that filled them: another one
/// starts them afresh, and they are emptied when it ends.
void useTextCachesOfThisApplication() {
    if (cacheOwner == QCoreApplication::instance()) return;
    forgetTextCaches();
    cacheOwner = QCoreApplication::instance();
    qAddPostRoutine(forgetTextCaches);
}

const ShapedText& shapedText(const std::string& fontKey, const QFont& font, const QFontMetrics& metrics,
                             const std::string& text) {
    useTextCachesOfThisApplication();
    std::string key = fontKey + text;
    if (const auto it = shapedTexts.find(key); it != shapedTexts.end()) return it->second;
    if (shapedTexts.size() >= kKeptShapedTexts) shapedTexts.clear();
    const QString qtext = toQString(text);
    ShapedText shaped{QStaticText(qtext), metrics.horizontalAdvance(qtext)};
    shaped.text.setTextFormat(Qt::PlainText);
    shaped.text.setPerformanceHint(QStaticText::AggressiveCaching);
    shaped.text.prepare(QTransform(), font);
    return shapedTexts.emplace(std::move(key), std::move(shaped)).first->second;
}

/// The font (all that changes an extent: not its colour) and the text, as one key.
std::string extentKey(const Font& font, const std::string& text) {
    std::string key = font.name;
    key += '\0';
    key += std::to_string(font.size);
    key += font.bold ? 'b' : '-';
    key += font.italic ? 'i' : '-';
    key += font.underline ? 'u' : '-';
    key += text;
    return key;
}
}  // namespace

TextExtent textExtent(const Font& font, const std::string& text) {
    useTextCachesOfThisApplication();
    std::string key = extentKey(font, text);
    if (const auto it = extents.find(key); it != extents.end()) return it->second;
    Font shape = font;
    shape.color = platform::colors::WindowText;   // the colour changes no metrics
    if (!lastFont || !(*lastFont == shape)) {
        lastMetrics.emplace(toQFont(shape));
        lastFont = shape;
    }
    const TextExtent extent{lastMetrics->horizontalAdvance(toQString(text)), lastMetrics->height()};
    if (extents.size() >= kKeptExtents) extents.clear();
    extents.emplace(std::move(key), extent);
    return extent;
}

}  // namespace qtbind
