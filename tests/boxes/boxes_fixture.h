#pragma once
// The world of one closed-box window test: the window harness with the
// closed-box window, its picture window and the volume-correction window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "boxes/closed_box_pictures_window.h"
#include "boxes/closed_box_window.h"
#include "construction/volume_correction_window.h"
#include "platform/form.h"
#include "test_files.h"
#include "window_harness.h"

namespace boxtest {

using testfiles::readAll;
using testfiles::writeAll;
using wintest::sampleDriver;

inline std::filesystem::path dataFile(const std::string& name) {
    return std::filesystem::path(KORVALDE_TEST_DATA) / "boxes" / name;
}

/// The shared world of a box-window test.
using BoxWorldTest = wintest::WindowHarness;

class ClosedWindowTest : public BoxWorldTest {
protected:
    /// Creates the windows as the program does (the settings file as it stands) and shows the closed box.
    Tclosed& open() {
        create(closed);
        create(gueten);
        create(Bruttovolumen);
        closed->show();
        services_.runPendingPaints();
        return *closed;
    }
    /// Another window takes the focus, then the closed box gets it back.
    void reactivate() {
        gueten->show();
        gueten->userActivate();
        closed->userActivate();
        services_.runPendingPaints();
    }

};

/// The texts drawn on a canvas, in drawing order.
inline std::vector<std::string> drawnTexts(const platform::Canvas& canvas) {
    std::vector<std::string> texts;
    for (const auto& op : canvas.list().ops)
        if (const auto* t = std::get_if<platform::draw::Text>(&op)) texts.push_back(t->text);
    return texts;
}

/// The one line an empty chart shows, or "" when the canvas holds more
/// than that line on its background (or nothing).
inline std::string chartReason(const platform::Canvas& canvas) {
    std::string reason;
    for (const auto& op : canvas.list().ops) {
        if (const auto* t = std::get_if<platform::draw::Text>(&op)) {
            if (!reason.empty()) return "";
            reason = t->text;
        } else if (!std::holds_alternative<platform::draw::FillRect>(op)) {
            return "";
        }
    }
    return reason;
}

/// A chart a user can read: every marker text (one with "@", "max" or
/// "ftune" in it) lies on a filled box that no curve crosses, drawn before
/// or after it, nor any line drawn later; and the curve's pen differs from
/// the grid's.
inline ::testing::AssertionResult chartReadable(const platform::Canvas& canvas) {
    using namespace platform;
    const auto& ops = canvas.list().ops;
    const auto crosses = [](Point a, Point b, const Rect& r) {
        const int steps = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
        for (int i = 0; i <= steps; ++i) {
            const Point p{a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps};
            if (r.contains(p)) return true;
        }
        return false;
    };
    int markers = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const auto* text = std::get_if<draw::Text>(&ops[i]);
        if (!text) continue;
        const std::string& s = text->text;
        if (s.find('@') == std::string::npos && s.rfind("max", 0) != 0 && s.find("ftune") == std::string::npos)
            continue;
        ++markers;
        const auto* fill = i > 0 ? std::get_if<draw::FillRect>(&ops[i - 1]) : nullptr;
        if (!fill) return ::testing::AssertionFailure() << "\"" << s << "\" has no background";
        for (std::size_t j = 0; j < i; ++j) {
            const auto* curve = std::get_if<draw::Polyline>(&ops[j]);
            if (!curve || curve->pen.width < 2) continue;
            for (std::size_t k = 1; k < curve->points.size(); ++k)
                if (crosses(curve->points[k - 1], curve->points[k], fill->rect))
                    return ::testing::AssertionFailure() << "\"" << s << "\" hides a piece of the curve";
        }
        for (std::size_t j = i + 1; j < ops.size(); ++j) {
            if (const auto* line = std::get_if<draw::Line>(&ops[j]); line && crosses(line->from, line->to, fill->rect))
                return ::testing::AssertionFailure() << "a line drawn later crosses \"" << s << "\"";
            if (const auto* poly = std::get_if<draw::Polyline>(&ops[j])) {
                for (std::size_t k = 1; k < poly->points.size(); ++k)
                    if (crosses(poly->points[k - 1], poly->points[k], fill->rect))
                        return ::testing::AssertionFailure() << "a curve drawn later crosses \"" << s << "\"";
            }
        }
    }
    std::optional<Pen> grid, curve;
    for (const auto& op : ops) {
        if (const auto* line = std::get_if<draw::Line>(&op); line && !grid) grid = line->pen;
        if (const auto* poly = std::get_if<draw::Polyline>(&op); poly && !curve) curve = poly->pen;
    }
    if (markers == 0) return ::testing::AssertionFailure() << "no marker drawn";
    if (!grid || !curve) return ::testing::AssertionFailure() << "no grid or no curve";
    if (*grid == *curve || curve->width < 2)
        return ::testing::AssertionFailure() << "the curve is drawn like the grid";
    return ::testing::AssertionSuccess();
}

}  // namespace boxtest
