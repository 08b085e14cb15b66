// The trimode window: the design on showing in both languages, the colours
// and the texts a failed condition keeps, the range hint, the up-downs, the
// chart on the window's surface, the caption readout, Enter and Esc, and the
// [Trimode] section.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "crossover/trimode_window.h"
#include "frame/chart_style.h"
#include "platform/ini_file.h"
#include "window_harness.h"

namespace {

using namespace platform;

// Each test opens the window through open() and then reads the fields, the captions and the list
// of drawing operations. Settings that matter at the start must be written before open().
class TrimodeWindow : public wintest::WindowHarness {
protected:
    TTri& open() {
        create(Tri);
        Tri->show();
        // Activation follows showing, because the stored design is taken over at that point and
        // not yet in show(). The pending paints come last, so that the first chart already belongs
        // to the final fields.
        Tri->userActivate();
        services_.runPendingPaints();
        return *Tri;
    }
    /// The curves and texts on the window's surface.
    int curves() const {
        int n = 0;
        for (const DrawOp& op : Tri->canvas().list().ops) n += std::holds_alternative<draw::Polyline>(op);
        return n;
    }
    // Compares the whole text, so a reason or an axis label must match to the last character.
    bool drawn(const std::string& text) const {
        for (const DrawOp& op : Tri->canvas().list().ops)
            if (const auto* t = std::get_if<draw::Text>(&op); t && t->text == text) return true;
        return false;
    }
    /// The German window's decimal mark, whatever the settings files use.
    static std::string mark() { return ","; }
};

TEST_F(TrimodeWindow, ShowingDesignsThePartsAndShowsTheirCutFrequencies) {
    TTri& w = open();
    EXPECT_EQ(w.Edit4->text(), "18,01");
    EXPECT_EQ(w.Edit5->text(), "42,20");
    EXPECT_EQ(w.Edit6->text(), "397,89");
    // The exact comparison holds because the value is read back from the field's two decimals; the
    // unrounded design would be about 18.006.
    EXPECT_EQ(w.L, 18.01) << "the cut frequencies follow the parts as shown";
    EXPECT_EQ(w.Label4->caption(), "untere Grenzfrequenz fu (-3dB) des Hochpasses (1.O.) = 100,0 Hz");
    EXPECT_EQ(w.Label8->caption(), "obere Grenzfrequenz des Tiefpasses f= 83 Hz, Güte Q= 0,39, Res.frequ. f= 182,6 Hz");
    EXPECT_EQ(w.caption(), "Trimode-Weiche für Car-HiFi ");
    for (Edit* e : {w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.Edit6}) EXPECT_EQ(e->color(), colors::Window);

    // The language is looked up again on painting, so changing the file is not enough without the
    // repaint.
    settings("[Info]\r\nSprache=english\r\n");
    w.repaint();
    EXPECT_EQ(w.Label1->caption(), "impedance of subwoofer (ohm)");
    EXPECT_EQ(w.Buttonsumme->caption(), "sum");
    EXPECT_EQ(w.Label8->caption(), "low pass cut frequency f= 83 Hz, quality Q= 0.39, res. frequ. f= 182.6 Hz")
        << "the results follow the language on the next paint";
    // The new text runs the design again and the parts are written anew, this time with a decimal
    // point.
    w.Edit3->userSetText("100.0");
    EXPECT_EQ(w.Edit4->text(), "18.01");
}

TEST_F(TrimodeWindow, AnInputOutOfRangeClearsThePartsItDesignsTheResultsAndTheChart) {
    // One rule for every input: the field red, the parts it designs empty (not
    // those of the last design), the results "-" and the chart naming the field.
    struct Case {
        // A pointer to member names the field without a window, so the table can be set up before
        // open() has returned one.
        Edit* TTri::*field;
        std::string text;
        bool lowPassCleared, highPassCleared;
        const char* reason;
    };
    // The 308 nines are just below the largest double, so the text still converts to a finite
    // number. It has to be turned away by the range and not by a failed conversion. The word
    // "vier" covers the other way.
    const Case cases[] = {
        {&TTri::Edit3, "0", true, true, "Trennfrequenz fg: gültig über 20 Hz bis 20 kHz"},
        {&TTri::Edit3, "20", true, true, "Trennfrequenz fg: gültig über 20 Hz bis 20 kHz"},
        {&TTri::Edit3, "99999", true, true, "Trennfrequenz fg: gültig über 20 Hz bis 20 kHz"},
        {&TTri::Edit3, std::string(308, '9'), true, true, "Trennfrequenz fg: gültig über 20 Hz bis 20 kHz"},
        {&TTri::Edit1, "0,5", true, false, "Impedanz des Subwoofers: gültig 1 bis 100 Ohm"},
        {&TTri::Edit1, std::string(308, '9'), true, false, "Impedanz des Subwoofers: gültig 1 bis 100 Ohm"},
        {&TTri::Edit2, "vier", false, true, "Impedanz der Satelliten: gültig 1 bis 100 Ohm"},
    };
    TTri& w = open();
    for (const Case& c : cases) {
        SCOPED_TRACE((w.*c.field)->name() + " " + c.text.substr(0, 10));
        // All three inputs go back to valid values first, so that a row meets the effect of its
        // own entry and not that of the row before.
        w.Edit1->userSetText("8");
        w.Edit2->userSetText("4");
        w.Edit3->userSetText("100");
        (w.*c.field)->userSetText(c.text);
        // Just the faulty input turns red. The parts it designs are emptied: fg clears all three,
        // the subwoofer's impedance L and C1, the satellites' impedance C2.
        EXPECT_EQ((w.*c.field)->color(), colors::Red);
        EXPECT_EQ(w.Edit4->text().empty(), c.lowPassCleared);
        EXPECT_EQ(w.Edit5->text().empty(), c.lowPassCleared);
        EXPECT_EQ(w.Edit6->text().empty(), c.highPassCleared);
        for (Edit* part : {w.Edit4, w.Edit5, w.Edit6}) {
            if (part->text().empty()) {
                EXPECT_EQ(part->color(), colors::Window) << "a cleared part is not itself wrong";
            }
        }
        if (c.lowPassCleared) {
            EXPECT_EQ(w.Label8->caption(), "-");
            EXPECT_EQ(w.Label8->hint(), c.reason);
        }
        EXPECT_EQ(w.Label4->caption(), c.highPassCleared
                                           ? "-"
                                           : "untere Grenzfrequenz fu (-3dB) des Hochpasses (1.O.) = 100,0 Hz");
        // One bad input is enough to remove both curves, even when the other branch still has its
        // parts and its cut frequency.
        EXPECT_EQ(curves(), 0);
        EXPECT_TRUE(drawn(c.reason));
        EXPECT_FALSE(drawn("10Hz"));
    }
    w.Edit2->userSetText("4");
    EXPECT_EQ(w.Edit6->text(), "397,89") << "a valid input designs again";
    EXPECT_EQ(curves(), 2);
}

TEST_F(TrimodeWindow, APartTypedByHandStaysUntilAnInputChanges) {
    TTri& w = open();
    // A part is checked by itself without touching the inputs. The lower limit of L is exclusive,
    // so exactly 1 is refused.
    w.Edit4->userSetText("1");
    EXPECT_EQ(w.Edit4->color(), colors::Red) << "L must lie above 1 mH";
    EXPECT_EQ(w.Label8->caption(), "-");
    EXPECT_EQ(w.Label8->hint(), "Tiefpass L: gültig über 1 mH bis 1 H") << "the hint names the field";
    w.Edit4->userSetText("22");
    EXPECT_EQ(w.Edit4->color(), colors::Window);
    EXPECT_EQ(w.Label8->hint(), "");
    w.Edit6->userSetText("");
    EXPECT_EQ(w.Edit6->color(), colors::Red);
    // "4,0" is the same number as the "4" before, yet the changed text is enough to design again.
    // It replaces the typed 22 and also fills the emptied C2.
    w.Edit2->userSetText("4,0");
    EXPECT_EQ(w.Edit4->text(), "18,01");
    EXPECT_EQ(w.Edit6->text(), "397,89");
}

TEST_F(TrimodeWindow, ALowPassAtOrBelowFiftyHertzShowsTheRangeHint) {
    TTri& w = open();
    // Each field is valid here, so no field can be named and the general range hint appears: the
    // low pass lands near 33 Hz. The high pass has no such limit and keeps its 40,0 Hz.
    w.Edit3->userSetText("40");
    EXPECT_EQ(w.Label8->caption(), "-");
    EXPECT_EQ(w.Label8->hint(), "falsche Werte, Grenzfrequenz unter 50Hz oder über 1kHz");
    EXPECT_EQ(w.Label4->caption(), "untere Grenzfrequenz fu (-3dB) des Hochpasses (1.O.) = 40,0 Hz");
}

TEST_F(TrimodeWindow, TheUpDownsStepTheirFields) {
    TTri& w = open();
    // This table holds the controls themselves, so it can be built only after the window is open.
    struct Case {
        Edit* edit;
        UpDown* upDown;
        const char* before;
        UpDownButton button;
        std::string after;
    };
    const Case cases[] = {
        {w.Edit3, w.UpDown1, "501", UpDownButton::Down, "491"},
        {w.Edit3, w.UpDown1, "999", UpDownButton::Up, "1009"},
        {w.Edit3, w.UpDown1, "10000", UpDownButton::Up, "10000"},
        {w.Edit6, w.UpDown4, "10", UpDownButton::Up, "10" + mark() + "00"},
        {w.Edit6, w.UpDown4, "10", UpDownButton::Down, "10" + mark() + "00"},
        {w.Edit4, w.UpDown2, "18,01", UpDownButton::Up, "20" + mark() + "00"},
        {w.Edit4, w.UpDown2, "", UpDownButton::Up, "1" + mark() + "00"},
        {w.Edit5, w.UpDown3, "42,2", UpDownButton::Down, "39" + mark() + "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit->name()) + " " + c.before);
        // The start value is typed immediately before the step, because a row that changes Edit3
        // has redesigned the parts in the meantime. A stepped part is written with two decimals,
        // the frequency as a whole number, and a step at a limit still rewrites the text.
        c.edit->userSetText(c.before);
        c.upDown->userStep(c.button);
        EXPECT_EQ(c.edit->text(), c.after);
    }
    // The last row moved C1 to 39, so the number behind the field must have followed the text.
    EXPECT_EQ(w.C1, 39) << "a step runs the field's handler";
}

TEST_F(TrimodeWindow, TheChartShowsBothBranchesOrTheirSumOrWhyNothingIsDrawn) {
    TTri& w = open();
    EXPECT_EQ(curves(), 2);
    EXPECT_TRUE(drawn("-30dB"));
    // The button switches to the sum, which is one curve in place of two.
    w.Buttonsumme->userClick();
    EXPECT_EQ(curves(), 1);
    // A capacitor of 0 is out of range although it is a number. It hides the sum as well, since
    // that needs both branches.
    w.Edit6->userSetText("0");
    EXPECT_EQ(curves(), 0);
    EXPECT_FALSE(drawn("10Hz")) << "no axes without valid parts";
    EXPECT_TRUE(drawn("Hochpass C2, C3: gültig 1 µF bis 10 mF")) << "the reason names the field";
}

TEST_F(TrimodeWindow, WithAutoSimulationOffOnlyTheUpdateButtonDraws) {
    settings("[Options]\r\nAutoFilterSim=0\r\n");
    TTri& w = open();
    EXPECT_EQ(curves(), 0);
    // The click draws the chart once and does not switch automatic drawing back on, as the change
    // of Edit4 below shows.
    w.SpeedButton2->userClick();
    EXPECT_EQ(curves(), 2);
    w.Edit4->userSetText("20");
    EXPECT_EQ(curves(), 0) << "a change repaints without the chart";
}

TEST_F(TrimodeWindow, TheCaptionReadsTheChartUnderThePointer) {
    TTri& w = open();
    // This is the upper left corner of the plot, where the axes begin at 10 Hz and 10 dB.
    w.userMouseMove({}, 40, 210);
    EXPECT_EQ(w.caption(), "Trimode-Weiche für Car-HiFi (Cursor 10,0 Hz / 10,0 dB)");
    EXPECT_EQ(w.cursor(), Cursor::Cross);
    // A point above the plot restores the plain caption, whose trailing blank belongs to the
    // German text, and the normal cursor.
    w.userMouseMove({}, 100, 100);
    EXPECT_EQ(w.caption(), "Trimode-Weiche für Car-HiFi ");
    EXPECT_EQ(w.cursor(), Cursor::Default);
}

TEST_F(TrimodeWindow, EscapeClosesAndEnterInAFieldRecomputes) {
    settings("[Options]\r\nAutoFilterSim=0\r\n");
    TTri& w = open();
    EXPECT_FALSE(w.Button1->visible()) << "the cancel button is hidden, as in the box windows";
    w.Edit3->userSetText("120");
    EXPECT_EQ(curves(), 0);
    char enter = '\r';
    // The key is passed by reference and comes back as 0, which means the field has consumed it
    // and nothing further reacts to Enter.
    w.Edit3->userKeyPress(enter);
    EXPECT_TRUE(w.visible()) << "Enter does not close";
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(curves(), 2) << "it draws as the update button";
    // Enter sent to the window as a whole must not close it either; that is left to Esc.
    w.userEnterKey();
    EXPECT_TRUE(w.visible());
    w.userEscape();
    EXPECT_FALSE(w.visible());
}

// ---- [Trimode] ------------------------------------------------------------------------

TEST_F(TrimodeWindow, TheStoredDesignIsAppliedWithinItsRangesAndThePartsReplaceTheComputedOnes) {
    // The entries mix decimal comma and point on purpose, and both are read. Zsub, Zsat, fg and
    // Lsub are accepted, while Csub and Csat are refused, so those two keep the values designed
    // from the stored inputs.
    settings("[Options]\r\nSaveFilter=1\r\n[Trimode]\r\nZsub=4\r\nZsat=2,5\r\nfg=80.5\r\nLsub=12,5\r\nCsub=0\r\n"
             "Csat=1000\r\n");
    TTri& w = open();
    EXPECT_EQ(w.Edit1->text(), "4");
    EXPECT_EQ(w.Edit2->text(), "2" + mark() + "5");
    EXPECT_EQ(w.Edit3->text(), "80" + mark() + "5");
    EXPECT_EQ(w.Edit4->text(), "12" + mark() + "5") << "the stored coil replaces the computed one";
    EXPECT_EQ(w.Edit5->text(), "104,85") << "C1 0 is not taken: computed from 4 ohm and 80.5 Hz";
    EXPECT_EQ(w.Edit6->text(), "790,83") << "C2 1000 lies outside its range";
    EXPECT_EQ(w.L, 12.5);

    settings("[Options]\r\nSaveFilter=1\r\n[Trimode]\r\nZsub=0,5\r\nZsat=101\r\nfg=20\r\n");
    w.close();
    // Written again after close(), because closing with SaveFilter on stores the current fields
    // and would replace the values under test.
    settings("[Options]\r\nSaveFilter=1\r\n[Trimode]\r\nZsub=0,5\r\nZsat=101\r\nfg=20\r\n");
    w.show();
    w.userActivate();
    // A refused entry falls back to the default of its field, not to what the field held before,
    // which was 4, 2,5 and 80,5. The stored 20 fails because the frequency must be above 20 Hz.
    EXPECT_EQ(w.Edit1->text(), "8");
    EXPECT_EQ(w.Edit2->text(), "4");
    EXPECT_EQ(w.Edit3->text(), "100");
}

TEST_F(TrimodeWindow, ALaterActivationKeepsWhatWasTypedSinceTheWindowWasShown) {
    settings("[Options]\r\nSaveFilter=1\r\n[Trimode]\r\nZsub=8\r\nZsat=4\r\nfg=120\r\n");
    TTri& w = open();
    EXPECT_EQ(w.Edit3->text(), "120");
    w.Edit3->userSetText("150");
    // No show() of the trimode window comes in between, so the second activation must not read the
    // section again; doing so would bring back 120 and lose the 150.
    mainWindow().show();   // the window loses the focus and regains it
    w.userActivate();
    EXPECT_EQ(w.Edit3->text(), "150");
}

TEST_F(TrimodeWindow, ClosingStoresTheSixFieldsOnlyBehindSaveFilter) {
    settings("[Options]\r\nSaveFilter=1\r\n");
    TTri& w = open();
    // This text does not survive: the next line clears the parts that fg designs, so an empty
    // Edit4 is what gets stored.
    w.Edit4->userSetText("abc");
    w.Edit3->userSetText("x");   // fg is no number: the parts it designs are cleared
    w.close();
    // Opened after close(), since the fields are written to the file at that moment.
    const IniFile ini(AppSettings.SettingsFile);
    EXPECT_EQ(ini.readString("Trimode", "Zsub", ""), "8");
    EXPECT_EQ(ini.readString("Trimode", "Zsat", ""), "4");
    EXPECT_EQ(ini.readString("Trimode", "fg", ""), "100") << "a field that is not a number stores its default";
    // An empty part is stored as 0, which is outside the accepted range when the section is read
    // and so lets the computed value stand.
    EXPECT_EQ(ini.readString("Trimode", "Lsub", ""), "0");
    EXPECT_EQ(ini.readString("Trimode", "Csub", ""), "0");
    EXPECT_EQ(ini.readString("Trimode", "Csat", ""), "0");

    // The new file has no SaveFilter entry, so neither direction may work: showing leaves the
    // typed x in place, and closing must leave the stored 300 untouched.
    settings("[Trimode]\r\nfg=300\r\n");
    w.show();
    w.userActivate();
    EXPECT_EQ(w.Edit3->text(), "x") << "SaveFilter off: the fields are not restored";
    w.close();
    EXPECT_EQ(IniFile(AppSettings.SettingsFile).readString("Trimode", "fg", ""), "300");
}

}  // namespace
