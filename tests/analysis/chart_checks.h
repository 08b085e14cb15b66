#pragma once
// Checks of a drawn chart as a user reads it: no text is crossed by a
// curve (a polyline of 2 px or more), and no curve is drawn in the grid's
// colour, where it would vanish on a grid line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "frame/chart_style.h"
#include "platform/canvas.h"

namespace chartcheck {

/// Whether the segment a..b passes through the inside of `r` (its edges excluded).
inline bool crossesInside(platform::Point a, platform::Point b, const platform::Rect& r) {
    const int steps = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
    for (int i = 0; i <= steps; ++i) {
        const int x = a.x + (b.x - a.x) * i / steps;
        const int y = a.y + (b.y - a.y) * i / steps;
        if (x > r.left && x < r.right - 1 && y > r.top && y < r.bottom - 1) return true;
    }
    return false;
}

/// Every text clear of every curve, every curve 2 px or more and not in the grid's colour,
/// and at least one curve drawn.
inline ::testing::AssertionResult readable(platform::Canvas& canvas) {
    const platform::Font kept = canvas.font;
    std::vector<const platform::draw::Polyline*> curves;
    for (const platform::DrawOp& op : canvas.list().ops)
        if (const auto* p = std::get_if<platform::draw::Polyline>(&op)) curves.push_back(p);
    if (curves.empty()) return ::testing::AssertionFailure() << "no curve drawn";
    for (const auto* p : curves) {
        if (p->pen.width < 2) return ::testing::AssertionFailure() << "a curve " << p->pen.width << " px wide";
        if (p->pen.color == frame::chartGridPen().color)
            return ::testing::AssertionFailure() << "a curve in the grid's colour";
    }
    for (const platform::DrawOp& op : canvas.list().ops) {
        const auto* t = std::get_if<platform::draw::Text>(&op);
        if (!t) continue;
        canvas.font = t->font;
        const platform::Rect box{t->at.x, t->at.y, t->at.x + canvas.textWidth(t->text),
                                 t->at.y + canvas.textHeight(t->text)};
        for (const auto* p : curves)
            for (std::size_t k = 1; k < p->points.size(); ++k)
                if (crossesInside(p->points[k - 1], p->points[k], box)) {
                    canvas.font = kept;
                    return ::testing::AssertionFailure() << "\"" << t->text << "\" at " << t->at.x << "," << t->at.y
                                                         << " is crossed by a curve";
                }
    }
    canvas.font = kept;
    return ::testing::AssertionSuccess();
}

/// Whether a text shows no "inf" or "nan" as a word, in any case.
inline bool showsNoInfinity(const std::string& text) {
    static const std::regex word("(^|[^A-Za-z])(inf|nan|infinity)([^A-Za-z]|$)", std::regex::icase);
    return !std::regex_search(text, word);
}

}  // namespace chartcheck
