// Garbage in, no garbage out: numbers at the edge of the double range typed
// into every edit of the horn, transmission-line and open-baffle windows
// leave no INF or NAN in any caption, edit, drawing, configuration file,
// text export or settings section.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "horn/transmission_line_window.h"
#include "horn/horn_window.h"
#include "horn/open_baffle_window.h"
#include "platform/canvas_dump.h"
#include "test_files.h"
#include "window_harness.h"

namespace {

using namespace platform;

/// "inf" or "nan" as a word of its own, in any case of letters.
bool hasNonFinite(const std::string& text) {
    static const std::regex word("(^|[^a-z])(inf|nan)([^a-z]|$)", std::regex::icase);
    return std::regex_search(text, word);
}

/// The first caption, edit text or drawing of `form` that holds INF or NAN.
std::string firstNonFinite(const Form& form) {
    if (hasNonFinite(dumpCanvas(form.canvas()))) return "drawing";
    for (const auto& c : form.controls()) {
        std::string text = c->caption();
        if (auto* e = dynamic_cast<const Edit*>(c.get())) text += " " + e->text();
        if (hasNonFinite(text)) return c->name() + ": " + text.substr(0, 80);
    }
    return "";
}

class HornGarbageIn : public wintest::WindowHarness {};

struct HornWindow {
    Form* (*window)();
    const char* saveButton;
    std::vector<int> filters;   ///< the save dialog's filters: 1 configuration, 2 text, 3 export
};

TEST_F(HornGarbageIn, HugeNumbersInEveryEditGiveNoInfOrNanOnScreenOrInAnyFile) {
    settings("[Options]\r\nSaveBox=1\r\nAutoBoxSim=1\r\n");
    create(Expo);
    create(TML);
    create(offen);
    const HornWindow windows[] = {
        {[]() -> Form* { return Expo; }, "SpeedButton5", {1, 2, 3}},
        {[]() -> Form* { return TML; }, "SpeedButton4", {1}},
        {[]() -> Form* { return offen; }, "SpeedButton5", {1, 2}},
    };
    // Every edit an input: the manual mouth, and the line with coupling volume of free sides.
    Expo->show();
    Expo->CheckBox7->userClick();
    TML->show();
    TML->RadioButton2->userClick();
    TML->CheckBox2->userClick();
    int written = 0;
    // 308 digits: the largest decimal a double holds; 400 digits: beyond it.
    for (const std::string& huge : {std::string(308, '9'), std::string(400, '9'), "-" + std::string(308, '9')}) {
        for (const HornWindow& row : windows) {
            Form* w = row.window();
            SCOPED_TRACE(w->name() + " with " + std::to_string(huge.size()) + " characters");
            w->show();
            services_.runPendingPaints();
            for (const auto& c : w->controls()) {
                auto* e = dynamic_cast<Edit*>(c.get());
                if (!e || !e->enabled() || e->readOnly() || !e->visible()) continue;
                const std::string before = e->text();
                e->userSetText(huge);
                services_.runPendingPaints();
                EXPECT_EQ(firstNonFinite(*w), "") << "after " << c->name();
                EXPECT_EQ(e->color(), colors::Red) << c->name() << ": no length, area or frequency is that large";
                for (const int filter : row.filters) {
                    const std::string file = path(w->name() + "_" + c->name() + "_" + std::to_string(filter));
                    services_.queueFile(file, filter);
                    services_.queueAnswer(MsgResult::Yes);   // another driver's data may be replaced
                    w->findControl(row.saveButton)->userClick();
                    for (const char* ext : {".kvlcfg", ".txt"}) {
                        if (std::filesystem::exists(file + ext)) {
                            ++written;
                            EXPECT_FALSE(hasNonFinite(testfiles::readAll(file + ext))) << file << ext;
                        }
                    }
                }
                w->close();
                EXPECT_FALSE(hasNonFinite(testfiles::readAll(AppSettings.SettingsFile))) << "after " << c->name();
                w->show();
                services_.runPendingPaints();
                e->userSetText(before);
            }
        }
    }
    EXPECT_GT(written, 40) << "the files were written and looked at";
    messages();
}

}  // namespace
