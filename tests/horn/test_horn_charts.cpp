// The horn's and the open baffle's charts in the shared chart style: no
// text is crossed by a curve, and no curve is drawn in a grid pen.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "frame/chart_style.h"
#include "horn/horn_window.h"
#include "horn/open_baffle_window.h"
#include "window_harness.h"

namespace {

using namespace platform;

/// The curves of a drawing: polylines and lines of 2 px or more.
std::vector<std::vector<Point>> curves(const DisplayList& list) {
    std::vector<std::vector<Point>> found;
    for (const auto& op : list.ops) {
        if (const auto* p = std::get_if<draw::Polyline>(&op); p && p->pen.width >= 2) found.push_back(p->points);
        if (const auto* l = std::get_if<draw::Line>(&op); l && l->pen.width >= 2) found.push_back({l->from, l->to});
    }
    return found;
}

/// Whether the path runs through the box, walked in steps of one pixel.
bool runsThrough(const std::vector<Point>& path, const Rect& box) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const double dx = path[i].x - path[i - 1].x, dy = path[i].y - path[i - 1].y;
        const int steps = std::max(1, int(std::ceil(std::max(std::fabs(dx), std::fabs(dy)))));
        for (int s = 0; s <= steps; ++s) {
            const double x = path[i - 1].x + dx * s / steps, y = path[i - 1].y + dy * s / steps;
            if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) return true;
        }
    }
    return false;
}

/// "TEXT crossed" for every text a curve runs through, "curve in a grid pen" for a curve in the grid's colour.
std::vector<std::string> faults(const DisplayList& list) {
    std::vector<std::string> found;
    const std::vector<std::vector<Point>> all = curves(list);
    for (const auto& op : list.ops) {
        const auto* t = std::get_if<draw::Text>(&op);
        if (!t || t->text.empty()) continue;
        Canvas measure;
        measure.font = t->font;
        // The letters, not the line spacing above and below them nor the bearing beside them.
        const Rect box{t->at.x + 1, t->at.y + 3, t->at.x + measure.textWidth(t->text) - 1,
                       t->at.y + measure.textHeight(t->text) - 3};
        for (const auto& path : all) {
            if (runsThrough(path, box)) {
                found.push_back(t->text + " crossed");
                break;
            }
        }
    }
    for (const auto& op : list.ops)
        if (const auto* p = std::get_if<draw::Polyline>(&op); p && p->pen.color == frame::chartGridPen().color)
            found.push_back("curve in a grid pen");
    return found;
}

class HornCharts : public wintest::WindowHarness {
protected:
    template <class T>
    T& open(T*& w, bool english) {
        if (english) settings("[Info]\r\nSprache=english\r\n");
        T& form = create(w);
        form.show();
        services_.runPendingPaints();
        return form;
    }
    /// The drawing after the update button, which draws in any case.
    DisplayList drawn(Form& w, const char* updateButton) {
        w.findControl(updateButton)->userClick();
        services_.runPendingPaints();
        return w.canvas().list();
    }
};

TEST_F(HornCharts, TheHornsChartsCrossNoTextInEitherLanguage) {
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "english" : "deutsch");
        TExpo& w = open(Expo, english);
        const struct {
            const char* name;
            RadioButton* chart;
            const char* fu;
            bool folded;
        } cases[] = {{"cross-section", w.RadioButton5, "50", false},
                     {"dimensions with folds", w.RadioButton6, "50", true},
                     {"cross-section of a short horn", w.RadioButton5, "300", false},
                     {"dimensions of a short horn", w.RadioButton6, "300", true}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            w.Editfu->userSetText(c.fu);
            c.chart->userClick();
            if (c.folded) {
                w.Button10->userClick();
                if (!w.CheckBox5->checked()) w.CheckBox5->userClick();
            }
            const DisplayList list = drawn(w, "SpeedButton2");
            ASSERT_FALSE(curves(list).empty());
            EXPECT_EQ(faults(list), std::vector<std::string>{});
        }
        platform::application().clear();
        Expo = nullptr;
    }
}

TEST_F(HornCharts, TheOpenBafflesChartCrossesNoTextInEitherLanguage) {
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "english" : "deutsch");
        Toffen& w = open(offen, english);
        // A long path with its peak, the default, and a short one whose -3 dB point lies off the chart.
        for (const char* path : {"300", "100", "30"}) {
            SCOPED_TRACE(path);
            w.Edit1->userSetText(path);
            const DisplayList list = drawn(w, "SpeedButton2");
            ASSERT_FALSE(curves(list).empty());
            EXPECT_EQ(faults(list), std::vector<std::string>{});
        }
        platform::application().clear();
        offen = nullptr;
    }
}

}  // namespace
