// Garbage in, no garbage out: numbers at the edge of the double range typed
// into every edit of the box windows and the driver window leave no INF or
// NAN in any caption, edit, drawing, file or hand-over.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "boxes/closed_bandpass_window.h"
#include "boxes/closed_bandpass_pictures_window.h"
#include "boxes/closed_box_pictures_window.h"
#include "boxes/closed_box_window.h"
#include "boxes/reflex_box_window.h"
#include "boxes/vented_bandpass_window.h"
#include "construction/port_tools_window.h"
#include "construction/volume_correction_window.h"
#include "drivers/driver_window.h"
#include "platform/canvas_dump.h"
#include "window_harness.h"

namespace {

using namespace platform;

/// "inf" or "nan" as a word of its own, in any case of letters.
bool hasNonFinite(const std::string& text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* word : {"inf", "nan"}) {
        for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
            const bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]));
            const std::size_t end = at + 3;
            const bool endsWord = end >= lower.size() || !std::isalpha(static_cast<unsigned char>(lower[end]));
            if (startsWord && endsWord) return true;
        }
    }
    return false;
}

class GarbageIn : public wintest::WindowHarness {
protected:
    void createAll() {
        create(Chassisform);
        create(closed);
        create(gueten);
        create(Reflex);
        create(bandkiste);
        create(swerte);
        create(ventpass);
        create(RDurch);
        create(Bruttovolumen);
    }
    /// Every caption, text and drawing of every form; the first that holds INF or NAN.
    std::string firstNonFinite() {
        for (const auto& form : application().forms()) {
            if (hasNonFinite(dumpCanvas(form->canvas()))) return form->name() + " drawing";
            for (const auto& c : form->controls()) {
                std::string text = c->caption();
                if (auto* e = dynamic_cast<Edit*>(c.get())) text += " " + e->text();
                if (hasNonFinite(text)) return form->name() + "." + c->name() + ": " + text;
            }
        }
        return "";
    }
};

struct BoxWindow {
    Form* (*window)();
    const char* saveButton;
    std::vector<const char*> handOvers;   ///< buttons that write into the tool windows
};

TEST_F(GarbageIn, HugeNumbersInEveryEditGiveNoInfOrNan) {
    createAll();
    const BoxWindow windows[] = {
        {[]() -> Form* { return closed; }, "SpeedButton6", {"SpeedButton7"}},
        {[]() -> Form* { return Reflex; }, "SpeedButton5", {"SpeedButton8", "SpeedButton9"}},
        {[]() -> Form* { return bandkiste; }, "SpeedButton5", {"SpeedButton8", "SpeedButton9"}},
        {[]() -> Form* { return ventpass; }, "SpeedButton5", {"SpeedButton9"}},
    };
    // 308 digits: the largest decimal a double holds; 400 digits: beyond it.
    for (const std::string& huge : {std::string(308, '9'), std::string(400, '9'), "-" + std::string(308, '9')}) {
        for (const BoxWindow& row : windows) {
            Form* w = row.window();
            SCOPED_TRACE(w->name() + " with " + std::to_string(huge.size()) + " characters");
            w->show();
            services_.runPendingPaints();
            for (const auto& c : w->controls()) {
                auto* e = dynamic_cast<Edit*>(c.get());
                if (!e || !e->enabled() || e->readOnly()) continue;
                const std::string before = e->text();
                e->userSetText(huge);
                services_.runPendingPaints();
                EXPECT_EQ(firstNonFinite(), "") << "after " << c->name();
                // The files and the hand-overs of that state.
                for (const int filter : {1, 2}) {
                    const std::string file = path(w->name() + "_" + c->name() + (filter == 1 ? ".kvlcfg" : ".txt"));
                    services_.queueFile(file, filter);
                    services_.queueAnswer(MsgResult::Yes);   // another driver's data may be replaced
                    w->findControl(row.saveButton)->userClick();
                    EXPECT_FALSE(hasNonFinite(testfiles::readAll(file))) << file;
                }
                for (const char* button : row.handOvers) {
                    w->findControl(button)->userClick();
                    services_.runPendingPaints();
                    EXPECT_EQ(firstNonFinite(), "") << "after " << c->name() << " and " << button;
                }
                w->show();
                e->userSetText(before);
            }
        }
    }
    messages();
}

TEST_F(GarbageIn, ExtremeChartMarginsPaintEveryBoxWindow) {
    // Under the sanitizers an overflow in the chart geometry would end the run.
    settings("[Options]\r\nspaceside=2147483647\r\nspacebottom=-2147483648\r\nspacetext=2147483647\r\n"
             "spacetextside=-2147483648\r\n");
    createAll();
    for (Form* w : std::initializer_list<Form*>{closed, Reflex, bandkiste, ventpass}) {
        SCOPED_TRACE(w->name());
        w->show();
        services_.runPendingPaints();
        w->repaint();
        EXPECT_FALSE(w->canvas().list().ops.empty());
    }
    EXPECT_EQ(AppSettings.spaceside, 300);
}

TEST_F(GarbageIn, HugeNumbersInTheDriverWindowGiveNoInfOrNan) {
    createAll();
    Chassisform->show();
    services_.runPendingPaints();
    for (const std::string& huge : {std::string(308, '9'), "0," + std::string(300, '0') + "1"}) {
        for (const auto& c : Chassisform->controls()) {
            auto* e = dynamic_cast<Edit*>(c.get());
            if (!e || !e->enabled() || e->readOnly()) continue;
            const std::string before = e->text();
            e->userSetText(huge);
            services_.runPendingPaints();
            EXPECT_EQ(firstNonFinite(), "") << "after " << c->name() << " = " << huge.substr(0, 5) << "...";
            e->userSetText(before);
        }
    }
}

}  // namespace
