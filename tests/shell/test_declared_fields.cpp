// What every declared field of every window the program creates keeps,
// checked from the declarations themselves: the edit's colour at each
// declared bound and just beyond it (through the window's own change
// handlers), the hint that states the range in the window's language, the
// caption in English, and the double click on a caption that resets the
// field to its declared default.

#include <cmath>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/settings.h"
#include "frame/fields.h"
#include "frame/window_frame.h"
#include "shell_fixture.h"

namespace {

using namespace platform;

// The tests walk frame::Fields of the created windows and take their expectations from each
// declaration, so a newly declared field is covered without a change here. The application must be
// started before declaring() is called, since it reads the existing forms.
class DeclaredFields : public shelltest::ShellTest {
protected:
    /// The program's windows that declare fields, each shown once.
    std::vector<const frame::Fields*> declaring() {
        // The vector only borrows the pointers; a form for which fieldsOf gives null is left out.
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
        // The step is a thousandth of the bound but at least 0.001, so a bound of 0 still moves:
        // 20 upwards gives 20.02, and 0 downwards gives -0.001.
        return bound + direction * std::max(1e-3, std::fabs(bound) * 1e-3);
    }
    // Uses the comma as decimal mark; typed values and the texts compared with them go through
    // this one format.
    static std::string text(double v) { return formatFloatGeneral(v, ','); }

    /// A value of the field's usual (else valid) range other than its default.
    static std::string sample(const frame::Field& f) {
        const frame::Range r = f.usual ? *f.usual : f.valid;
        // A range with two finite ends gives the point 37 percent along it, so 0 to 100 gives 37
        // and 0 to 1 gives 0.37. With one finite end the value lies 7 inside it.
        double v = std::isfinite(r.lo) && std::isfinite(r.hi) ? r.lo + (r.hi - r.lo) * 0.37
                   : std::isfinite(r.lo)                       ? r.lo + 7
                   : std::isfinite(r.hi)                       ? r.hi - 7
                                                               : 7;
        // Integer fields take whole numbers only; other values are rounded from 10 upwards, so
        // 0.37 keeps its decimals.
        if (f.kind == frame::NumberKind::Integer || std::fabs(v) >= 10) v = std::round(v);
        // A sample equal to the default would prove nothing, as the field could show it without
        // having been restored.
        if (text(v) == f.defaultText) v += 1;
        return text(v);
    }
    /// Types a sample into every keyed field that takes it as typed; the
    /// texts it keeps, by edit.
    static std::vector<std::pair<Edit*, std::string>> typeSamples(const frame::Fields& f, bool config) {
        std::vector<std::pair<Edit*, std::string>> typed;
        for (const frame::Field* field : f.fields()) {
            // A field may have a key of its own in the configuration; without one the ordinary key
            // serves both places.
            const char* key = config && field->configKey ? field->configKey : field->key;
            // Fields that are not stored, do not apply at present or cannot be typed into are left
            // out.
            if (!key || (field->applies && !field->applies()) || !(*field->edit)->enabled()) continue;
            const std::string t = sample(*field);
            userAction([&] { (*field->edit)->userSetText(t); });
            typed.emplace_back(*field->edit, t);
        }
        // Only what still stands once every field is typed: a window may compute one field from others.
        std::erase_if(typed, [](const auto& e) { return e.first->text() != e.second; });
        return typed;
    }
};

TEST_F(DeclaredFields, EachBoundColoursItsEditAsDeclared) {
    start();
    const auto windows = declaring();
    // Without this, an empty list would let the loops below pass with nothing checked.
    ASSERT_FALSE(windows.empty());
    showAll(windows);
    for (const frame::Fields* f : windows) {
        for (const frame::Field* field : f->fields()) {
            SCOPED_TRACE(f->form().name() + "." + field->name);
            // The declaration points at the window's own Edit pointer, hence the two dereferences.
            Edit& edit = **field->edit;
            if (field->applies && !field->applies()) continue;
            const frame::Range& r = field->valid;
            // A text the window writes over (a value it computes just then) is no input.
            const std::string declaredHint = edit.hint();
            const auto expectColour = [&](double v) {
                userAction([&] { edit.userSetText(text(v)); });
                // Returning here leaves only this one value unchecked; the other bounds of the
                // field are still tried.
                if (edit.text() != text(v)) return;
                // A rule between fields broken at this bound colours the field itself and says so in its hint.
                if (edit.hint() != declaredHint) return;
                const Color expected = frame::rangeColour(v, r, field->usual);
                // A field that declares no doubtful band may have one the window sets from another field.
                if (!field->usual && expected == colors::Window && edit.color() == colors::Yellow) return;
                EXPECT_EQ(edit.color(), expected) << "at " << text(v);
            };
            // An infinite end has no value to type. A finite one is tried twice: the bound itself
            // and a value just outside it.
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
                // For a text that is no number the field stands on its declared substitute: the
                // edit takes the colour that value would get, or red where the substitute lies
                // outside the valid range.
                const Color expected =
                    r.contains(field->substitute) ? frame::rangeColour(field->substitute, r, field->usual) : colors::Red;
                EXPECT_EQ(edit.color(), expected) << "a text that is no number";
            }
            // Puts the default back, so that later fields of the window are not judged against an
            // extreme value left here.
            userAction([&] { edit.userSetText(field->defaultText); });
        }
    }
}

TEST_F(DeclaredFields, HintsStateTheRangeAndCaptionsFollowTheLanguage) {
    start();
    const auto windows = declaring();
    showAll(windows);
    for (const bool english : {false, true}) {
        // The language is set both in memory and in the settings file, so the two agree whichever
        // of them a window consults.
        AppSettings.Language = english ? "english" : "deutsch";
        {
            IniFile ini(AppSettings.SettingsFile);
            ini.writeString("Info", "Sprache", AppSettings.Language);
        }
        for (const frame::Fields* f : windows) {
            userAction([&] {
                // The windows are already visible from showAll, so each is hidden first to make
                // the next call a real showing in the new language.
                f->form().hide();
                f->form().show();
            });
            fake.runPendingPaints();
            for (const frame::Field* field : f->fields()) {
                SCOPED_TRACE(f->form().name() + "." + field->name + (english ? " in English" : " in German"));
                const std::string range = frame::rangeText(field->valid, field->usual, field->unit, english);
                // Searched for rather than compared, since a hint may carry more text than the
                // range.
                EXPECT_NE((*field->edit)->hint().find(range), std::string::npos) << (*field->edit)->hint();
                // A field without a label, or without a declared caption in this language, has no
                // caption to compare.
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
            // Moves the field away from its default first; otherwise a double click that did
            // nothing could pass.
            userAction([&] { (*field->edit)->userSetText("77"); });
            userAction([&] { (*field->label)->userDblClick(); });
            // Both sides are brought to the same decimal mark, so 0,5 and 0.5 count as equal.
            EXPECT_EQ(CommaToPoint((*field->edit)->text()), CommaToPoint(field->defaultText));
        }
    }
}

}  // namespace

namespace {

using namespace platform;

// Each part types samples, has them stored, empties the edits and loads them again. The settings
// section is driven by closing and showing the window, the configuration by the save and open
// dialogs.
TEST_F(DeclaredFields, EveryKeyedFieldComesBackFromTheSettingsSectionAndTheConfiguration) {
    start();
    for (const frame::Fields* f : declaring()) {
        frame::WindowFrame* frame = frame::frameOf(f->form());
        ASSERT_NE(frame, nullptr) << f->form().name();
        const frame::WindowRow& row = frame->row();
        SCOPED_TRACE(f->form().name());
        if (*row.settingsSection && row.family.gate) {
            {
                IniFile ini(AppSettings.SettingsFile);
                // The gate is the setting that must be on for this round trip; it is written
                // before the window is shown.
                ini.writeBool(row.family.gate->section, row.family.gate->name, true);
            }
            userAction([&] { f->form().show(); });
            const auto typed = typeSamples(*f, false);
            userAction([&] { f->form().close(); });
            // Emptied after the close has stored them, so a sample found after the next showing
            // must have been read back and is not merely left over.
            for (const auto& [edit, t] : typed) userAction([&] { edit->userSetText(""); });
            userAction([&] { f->form().show(); });
            fake.runPendingPaints();
            for (const auto& [edit, t] : typed) EXPECT_EQ(edit->text(), t) << edit->name() << " in the settings section";
            userAction([&] { f->form().close(); });
        }
        if (*row.configSection && frame->buttonActions().writeConfig) {
            userAction([&] { f->form().show(); });
            const auto typed = typeSamples(*f, true);
            const std::string file = (root_ / (f->form().name() + ".kvlcfg")).string();
            // The answer must be queued before the dialog runs, as the fake hands it out when the
            // dialog asks. The second queueFile below names the same file for reading.
            fake.queueFile(file, 1);
            userAction([&] { frame->runSaveDialog(frame->buttonActions().writeConfig); });
            // Clears the samples between writing and reading, so the comparison depends on the
            // file.
            for (const auto& [edit, t] : typed) userAction([&] { edit->userSetText(""); });
            fake.queueFile(file, 1);
            userAction([&] { frame->runOpenDialog(frame->buttonActions().readConfig); });
            for (const auto& [edit, t] : typed) EXPECT_EQ(edit->text(), t) << edit->name() << " in the configuration";
            userAction([&] { f->form().close(); });
        }
    }
    // An answer left over would mean that one of the dialogs never asked for its file.
    EXPECT_EQ(fake.pendingAnswers(), 0);
}

}  // namespace

namespace {

using namespace platform;

/// The operations drawn on a window's canvas since its last repaint.
std::size_t drawnOps(Form& form) { return form.canvas().snapshot()->ops.size(); }

TEST_F(DeclaredFields, WithTheAutomaticOptionOffAToolDrawsFromItsUpdateButtonUntilItIsClosed) {
    start();
    int checked = 0;
    for (const auto& form : application().forms()) {
        frame::WindowFrame* frame = frame::frameOf(*form);
        // Only windows that draw on request, have an automatic option and offer a draw action can
        // show this behaviour.
        if (!frame || !frame->row().drawsOnRequest || !frame->row().family.autoDraw || !frame->buttonActions().draw)
            continue;
        SCOPED_TRACE(form->name());
        ++checked;
        {
            IniFile ini(AppSettings.SettingsFile);
            const keys::BoolKey& automatic = *frame->row().family.autoDraw;
            ini.writeBool(automatic.section, automatic.name, false);
        }
        userAction([&] { form->show(); });
        // The keys are re-read at the window's own moments.
        for (int i = 0; i < 2; ++i) {
            userAction([&] { application().activate(form.get()); });
            userAction([&] { form->repaint(); });
        }
        // The premise of the rest: with the option off, merely showing and repainting the window
        // must not have turned drawing on.
        ASSERT_FALSE(frame->drawsNow());
        // The baseline of a paint without the drawing. The paint after the update button must
        // record strictly more operations than this.
        const std::size_t plain = drawnOps(*form);
        userAction([&] { frame->updateGraphics(frame->buttonActions().draw); });
        EXPECT_TRUE(frame->drawsNow());
        userAction([&] { form->repaint(); });
        EXPECT_GT(drawnOps(*form), plain) << "a paint after the update button draws";
        userAction([&] { form->close(); });
        EXPECT_FALSE(frame->drawsNow()) << "closing ends the request";
    }
    // Guards against a filter that skips every window and so leaves the test passing empty.
    EXPECT_GT(checked, 0);
}

}  // namespace

namespace {

using namespace platform;

/// A word "INF", "inf", "NAN" or "nan" in any text a control of `form` shows.
std::string infOrNanShown(const Form& form) {
    // The cast matters because std::isalnum is undefined for negative values, which a plain char
    // of a non-ASCII letter may have.
    const auto isWordChar = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; };
    for (const auto& c : form.controls()) {
        std::string t = c->caption();
        // For an edit the typed or computed text is examined in place of the caption.
        if (auto* e = dynamic_cast<const Edit*>(c.get())) t = e->text();
        for (const char* word : {"INF", "inf", "NAN", "nan"}) {
            // Goes on after a rejected hit, as a later one in the same text may stand alone.
            for (std::size_t at = t.find(word); at != std::string::npos; at = t.find(word, at + 1)) {
                // The match must be bounded by the text's ends or by characters that are neither
                // letter nor digit: "L = inf mH" is reported, "information" is not, because an o
                // follows.
                const bool starts = at == 0 || !isWordChar(t[at - 1]);
                const bool ends = at + 3 >= t.size() || !isWordChar(t[at + 3]);
                if (starts && ends) return c->name() + ": " + t;
            }
        }
    }
    return "";
}

TEST_F(DeclaredFields, NoFieldTurnsAHugeZeroNegativeOrEmptyInputIntoInfOrNan) {
    start();
    // This is 1e308, still finite as a double, whose limit is about 1.8e308; multiplying it by ten
    // already overflows to infinity.
    const std::string huge = "1" + std::string(308, '0');
    for (const frame::Fields* f : declaring()) {
        userAction([&] { f->form().show(); });
        for (const frame::Field* field : f->fields()) {
            Edit& edit = **field->edit;
            if (!edit.enabled()) continue;
            for (const std::string& text : {huge, std::string(""), std::string("abc"), std::string("0"),
                                            std::string("-5")}) {
                userAction([&] { edit.userSetText(text); });
                // Painted after each input, so that texts set during a paint are examined too.
                fake.runPendingPaints();
                EXPECT_EQ(infOrNanShown(f->form()), "") << f->form().name() << "." << field->name << " = '"
                                                         << text.substr(0, 12) << "'";
            }
            userAction([&] { edit.userSetText(field->defaultText); });
        }
    }
}

}  // namespace
