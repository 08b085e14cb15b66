// What every declared field of every window the program creates keeps,
// checked from the declarations themselves: the edit's colour at each
// declared bound and just beyond it (through the window's own change
// handlers), the hint that states the range in the window's language, the
// caption in English, and the double click on a caption that resets the
// field to its declared default.

#include <cmath>
#include <string>
#include <vector>

#include "core/settings.h"
#include "frame/fields.h"
#include "shell_fixture.h"

namespace {

using namespace platform;

class DeclaredFields : public shelltest::ShellTest {
protected:
    /// The program's windows that declare fields, each shown once.
    std::vector<const frame::Fields*> declaring() {
        std::vector<const frame::Fields*> out;
        for (const auto& form : application().forms())
            if (const frame::Fields* f = frame::fieldsOf(*form)) out.push_back(f);
        return out;
    }
    void showAll(const std::vector<const frame::Fields*>& windows) {
        for (const frame::Fields* f : windows) userAction([&] { f->form().show(); });
        fake.runPendingPaints();
    }
    /// A value a little beyond `bound`, outside the range.
    static double beyond(double bound, double direction) {
        return bound + direction * std::max(1e-3, std::fabs(bound) * 1e-3);
    }
    static std::string text(double v) { return formatFloatGeneral(v, ','); }
};

TEST_F(DeclaredFields, EachBoundColoursItsEditAsDeclared) {
    start();
    const auto windows = declaring();
    ASSERT_FALSE(windows.empty());
    showAll(windows);
    for (const frame::Fields* f : windows) {
        for (const frame::Field* field : f->fields()) {
            SCOPED_TRACE(f->form().name() + "." + field->name);
            Edit& edit = **field->edit;
            if (field->applies && !field->applies()) continue;
            const frame::Range& r = field->valid;
            // A text the window writes over (a value it computes just then) is no input.
            const auto expectColour = [&](double v) {
                userAction([&] { edit.userSetText(text(v)); });
                if (edit.text() != text(v)) return;
                EXPECT_EQ(edit.color(), frame::rangeColour(v, r, field->usual)) << "at " << text(v);
            };
            if (std::isfinite(r.lo)) {
                expectColour(r.lo);
                expectColour(beyond(r.lo, -1));
            }
            if (std::isfinite(r.hi)) {
                expectColour(r.hi);
                expectColour(beyond(r.hi, +1));
            }
            userAction([&] { edit.userSetText("x"); });
            if (edit.text() == "x") {
                const Color expected =
                    r.contains(field->substitute) ? frame::rangeColour(field->substitute, r, field->usual) : colors::Red;
                EXPECT_EQ(edit.color(), expected) << "a text that is no number";
            }
            userAction([&] { edit.userSetText(field->defaultText); });
        }
    }
}

TEST_F(DeclaredFields, HintsStateTheRangeAndCaptionsFollowTheLanguage) {
    start();
    const auto windows = declaring();
    showAll(windows);
    for (const bool english : {false, true}) {
        AppSettings.Language = english ? "english" : "deutsch";
        {
            IniFile ini(AppSettings.SettingsFile);
            ini.writeString("Info", "Sprache", AppSettings.Language);
        }
        for (const frame::Fields* f : windows) {
            userAction([&] {
                f->form().hide();
                f->form().show();
            });
            fake.runPendingPaints();
            for (const frame::Field* field : f->fields()) {
                SCOPED_TRACE(f->form().name() + "." + field->name + (english ? " in English" : " in German"));
                const std::string range = frame::rangeText(field->valid, field->usual, field->unit, english);
                EXPECT_NE((*field->edit)->hint().find(range), std::string::npos) << (*field->edit)->hint();
                if (field->label && field->caption.in(english)) {
                    EXPECT_EQ((*field->label)->caption(), field->caption.in(english));
                }
            }
        }
    }
}

TEST_F(DeclaredFields, ADoubleClickOnACaptionResetsItsField) {
    start();
    const auto windows = declaring();
    showAll(windows);
    for (const frame::Fields* f : windows) {
        for (const frame::Field* field : f->fields()) {
            if (!field->label) continue;
            SCOPED_TRACE(f->form().name() + "." + field->name);
            userAction([&] { (*field->edit)->userSetText("77"); });
            userAction([&] { (*field->label)->userDblClick(); });
            EXPECT_EQ((*field->edit)->text(), field->defaultText);
        }
    }
}

}  // namespace
