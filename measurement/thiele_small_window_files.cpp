// The Thiele-Small window's slot fills, accept and driver file.

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/arithmetic.h"
#include "core/driver_file_writer.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/frequency_grid.h"
#include "core/main_panel.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "core/version.h"
#include "frame/driver_file_save.h"
#include "frame/hand_overs.h"
#include "measurement/thiele_small_window.h"
#include "measurement/measurement_slots.h"
#include "platform/ini_file.h"

using namespace platform;
using namespace measurement;

namespace {

// A Re at or below this counts as not typed in. The fills and the questions before them test
// against it instead of comparing a double with exactly 0.
constexpr double kTinyFileValue = 1e-11;

/// Driver file texts: '.' as the mark.
std::string pointText(double v, int d) { return formatFixed(v, d); }
/// Fill texts: the language's mark, as every number the window shows (the edits accept either).
std::string fillText(double v, int d) { return localFixed(v, d); }
/// A value as the driver window shows it.
double shownValue(double v, int d) { return ParseNumber(formatFixed(v, d)); }
/// The driver's size text from its membrane diameter: "17 cm", "16,5 cm".
std::string sizeText(double diameterCm) {
    // Rounding to tenths comes first, so that the test for a whole number sees the digit that
    // would be shown: 16.98 gives 170 tenths, remainder 0 and "17 cm", while 16.5 gives 165,
    // remainder 5 and one decimal.
    const double tenths = std::round(diameterCm * 10);
    return localFixed(diameterCm, std::fmod(tenths, 10) == 0 ? 0 : 1) + " cm";
}
/// The slot list's placeholder again, after a choice that filled nothing.
void resetSlotList(ComboBox& list) {
    // ComboBox1Change returns at once on an index of -1, so the placeholder state cannot start a
    // fill.
    list.setItemIndex(-1);
    list.setText(isEnglish() ? "import impedance response" : "Import Impedanzmessung");
}
/// An empty impedance slot: which one, and how to fill it.
void tellEmptySlot(int k) { showMessage(emptySlotText(k, isEnglish())); }

/// The grid range of the searches: 10..400 Hz within the slot.
IndexRange searchRange(const TMeasurementSlot& slot) {
    return slotRange(slot.FirstIndex, slot.LastIndex, 10, 400);
}

/// f1 (lo..p) and f2 (p..hi, stop count 101) where the curve is closest to z12.
struct SideFrequencies {
    double f1 = 0;
    double f2 = 0;
};
SideFrequencies searchSides(const GridArray& z, const IndexRange& range, int p, double z12, double zmax) {
    // The curve falls away from the peak on both sides, so it meets z12 once below and once above
    // the resonance. Splitting the search at p yields one result per side; a single search over
    // the whole range would give just one of the two.
    const int i1 = searchClosest(z, range.lo, p, z12, zmax);
    const int i2 = searchClosest(z, p, std::min(range.hi, FrequencyToIndex(900)), z12, zmax, 101);
    // Both results are frequencies of grid points, without interpolation between them.
    return {IndexToFrequency(i1), IndexToFrequency(i2)};
}

}  // namespace

// ---- filling from an impedance slot -------------------------------------------------

void Ttspara::ComboBox1Change(Control&) {
    const int item = ComboBox1->itemIndex();
    if (item < 0 || item > 5) return;
    const bool en = isEnglish();
    // Items 0 to 2 fill from the free-air curve and items 3 to 5 from the second measurement, both
    // out of slots 1 to 3: item 1 takes slot 1 + 1 = 2, item 4 takes slot 4 - 2 = 2.
    if (item <= 2) {
        // The question comes up only while Re is missing, since || skips it otherwise. A refusal
        // fills nothing and puts the placeholder back.
        if (In.Re > kTinyFileValue ||
            Frame.confirm(en ? "The DC resistance Re is not typed in. Take Re from the curve's minimum and fill?"
                             : "Der Gleichstromwiderstand Re fehlt. Re aus dem Minimum der Kurve nehmen und füllen?"))
            FillFromFreeAirMeasurement(item + 1);
        else
            resetSlotList(*ComboBox1);
    } else {
        // The second fill reads Re from In for its side frequencies. Confirmed without Re, it can
        // still find the resonance but clears f1 and f2.
        if ((In.Re > kTinyFileValue && In.fs >= 10) ||
            Frame.confirm(en ? "Re and fs of the free-air measurement are missing. Fill anyway?"
                             : "Re und fs der Freiluftmessung fehlen. Trotzdem füllen?"))
            FillFromSecondMeasurement(item - 2);
        else
            resetSlotList(*ComboBox1);
    }
}

void Ttspara::FillFromFreeAirMeasurement(int k) {
    const TMeasurementSlot& slot = MeasurementSlots[std::size_t(k)];
    if (slot.Used == 0) {
        // An empty slot leaves the edits as they are; just the message appears and the list is
        // reset.
        tellEmptySlot(k);
        resetSlotList(*ComboBox1);
        return;
    }
    const GridArray& z = slot.Values;
    const IndexRange range = searchRange(slot);

    // 1. The resonance.
    const PeakSearch peak = searchPeak(z, range.lo, range.hi, 51);
    // Zero stands for "no peak accepted". It fails the test zmax > In.Re in step 3, so f1 and f2
    // are then cleared along with fs and Zmax.
    double fs = 0, zmax = 0;
    if (peak.accepted) {
        fs = IndexToFrequency(peak.index);
        zmax = peak.value;
        Edit2->setText(fillText(fs, 1));
        Edit3->setText(fillText(zmax, 2));
    } else {
        Edit2->setText("");
        Edit3->setText("");
    }
    // 2. The DC resistance while none is typed in: the curve's minimum (at most 1000 ohms).
    const int first = std::clamp(slot.FirstIndex, 0, kGridPoints - 1);
    // The minimum is searched below the resonance, from the slot's first point to the peak. The
    // std::max keeps the end at least one point above the start, even when peak.index is not.
    const double re = searchMinimum(z, first, std::max(first + 1, peak.index), 1000);
    // A typed Re wins over the curve. Step 3 reads In.Re afterwards and not the local re, so it
    // works with whatever In holds by then.
    if (In.Re <= kTinyFileValue) Edit1->setText(fillText(re, 2));
    // 3. f1 and f2 where the curve crosses sqrt(Re Zmax).
    if (zmax > In.Re && In.Re > kTinyFileValue && fs >= 10) {
        // The target is the geometric mean of Re and Zmax: 6 and 54 ohms give sqrt(324) = 18 ohms.
        // The condition zmax > In.Re ensures that it lies between the two, where the curve can
        // cross it.
        const SideFrequencies sides = searchSides(z, range, peak.index, std::sqrt(In.Re * zmax), zmax);
        Edit4->setText(fillText(sides.f1, 1));
        Edit5->setText(fillText(sides.f2, 1));
    } else {
        Edit4->setText("");
        Edit5->setText("");
    }
    // 4. The impedance at the inductance frequency.
    if (In.fL > 0.1 && In.fL < 100) {
        // fL is in kHz, so 1 becomes 1000 Hz. The value is read only where the slot has data and
        // the index fits the array; with fL outside 0.1 to 100 the edit keeps its text.
        const int j = FrequencyToIndex(In.fL * 1000);
        if (j >= slot.FirstIndex && j <= slot.LastIndex && j >= 0 && j < kGridPoints)
            Edit7->setText(fillText(z[std::size_t(j)], 2));
        else
            Edit7->setText("");
    }
}

// Runs the same peak and side search as FillFromFreeAirMeasurement, but takes Re from In alone and
// does not derive it from this curve.
void Ttspara::FillFromSecondMeasurement(int k) {
    const TMeasurementSlot& slot = MeasurementSlots[std::size_t(k)];
    if (slot.Used == 0) {
        tellEmptySlot(k);
        resetSlotList(*ComboBox1);
        return;
    }
    const GridArray& z = slot.Values;
    const IndexRange range = searchRange(slot);
    // Without this choice a good peak fills just the resonance in Edit9, and Edit12 to Edit14 keep
    // their text. A failed search clears its edits in either mode.
    const bool closed = RadioButton2->checked();

    const PeakSearch peak = searchPeak(z, range.lo, range.hi, 51);
    double fs2 = 0, zmax2 = 0;
    if (peak.accepted) {
        fs2 = IndexToFrequency(peak.index);
        zmax2 = peak.value;
        Edit9->setText(fillText(fs2, 1));
        if (closed) Edit12->setText(fillText(zmax2, 2));
    } else {
        Edit9->setText("");
        Edit12->setText("");
    }
    if (zmax2 > In.Re && In.Re > kTinyFileValue && fs2 >= 10) {
        const SideFrequencies sides = searchSides(z, range, peak.index, std::sqrt(In.Re * zmax2), zmax2);
        if (closed) {
            Edit13->setText(fillText(sides.f1, 1));
            Edit14->setText(fillText(sides.f2, 1));
        }
    } else {
        Edit13->setText("");
        Edit14->setText("");
    }
}

// ---- accept -----------------------------------------------------------------------

void Ttspara::SpeedButton2Click(Control&) {
    // This is a reference to the shared record, so the assignments take effect at once. The record
    // has to be complete before it is handed to the driver window, and writeAcceptedDriver reads
    // the rounded figures back from it.
    TDriverParams& d = CurrentDriver;
    // As the driver window shows them: Q with 3 decimals, Vas and fs with 1, Le whole.
    d.Qts = shownValue(Out.Qts, 3);
    d.Qes = shownValue(Out.Qes, 3);
    d.Qms = shownValue(Out.Qms, 3);
    d.Re = In.Re;
    d.fs = shownValue(In.fs, 1);
    d.Vas = shownValue(Out.Vas, 1);
    d.SPL = Out.SPL;
    d.dia = In.dia;
    d.diaExact = In.dia;
    d.sizetext = sizeText(In.dia);
    d.vol = In.vol;
    d.Le = shownValue(Out.Le, 0);
    d.RMSpower = In.rms;
    d.manufactor = Manufacturer;
    d.name = DriverName;
    d.comment = Edit18->text();
    d.useXparameter = toBool32(CheckBox1->checked());
    // Unchecked, both texts are emptied, so nothing typed earlier stays in the record with the
    // flag off.
    d.Xparameter = CheckBox1->checked() ? Edit20->text() : "";
    d.Xvalue = CheckBox1->checked() ? Edit21->text() : "";
    d.manulink = LooksLikeUrl(Edit22->text()) ? Edit22->text() : "";
    d.datalink = LooksLikeUrl(Edit23->text()) ? Edit23->text() : "";
    announceMainPanel(MainPanel::Loudspeaker);
    frame::currentDriverToDriverWindow();
    // The driver is already accepted when the question appears. A refusal leaves only the settings
    // unwritten.
    if (Frame.confirm(isEnglish()
                          ? "The values are now the program's current driver. Also store them in the settings?"
                          : "Die Werte sind jetzt das aktuelle Chassis. Auch in den Einstellungen speichern?"))
        writeAcceptedDriver();
}

void Ttspara::writeAcceptedDriver() {
    try {
        // The lambda edits the ini text that the store hands it; an IniFileError on the way ends
        // in a message to the user instead of leaving this method.
        SettingsStore().update([this](IniText& t) {
            t.set("Info", "Versionsnummer", kVersionText);
            t.set("Info", "Version", "Korvalde Freeware ");
            t.set("Info", "Units", "Standard International");
            const auto put = [&t](const char* key, const std::string& value) { t.set("Chassis", key, value); };
            put("manufactor", Edit16->text());
            put("name", Edit17->text());
            put("comment", Edit18->text());
            // Computed figures come from CurrentDriver, typed ones as the edits' own text. The
            // method therefore belongs after the assignments in SpeedButton2Click; before them it
            // would store the previous driver's Q, Vas and Le.
            put("Qts", frame::iniFloatText(CurrentDriver.Qts));
            put("Qes", frame::iniFloatText(CurrentDriver.Qes));
            put("Qms", frame::iniFloatText(CurrentDriver.Qms));
            put("Vas", frame::iniFloatText(CurrentDriver.Vas));
            put("fs", Edit2->text());
            put("Re", Edit1->text());
            put("dia", Edit8->text());
            put("vol", Edit15->text());
            put("Le", frame::iniFloatText(CurrentDriver.Le));
            put("RMS-power", Edit19->text());
            put("useQesQms", "1");
            t.setBool("Chassis", "useXparameter", CheckBox1->checked());
            // Both texts are stored even with the box unchecked, unlike in CurrentDriver, where
            // they are then empty.
            put("Xparameter", Edit20->text());
            put("Xvalue", Edit21->text());
            put("sizetext", CurrentDriver.sizetext);
            // A link must pass its flag and not be empty; otherwise the key is set to an empty
            // text.
            put("manulink", ManuLinkValid && !isEmptyLink(Edit22->text()) ? Edit22->text() : "");
            put("datalink", DataLinkValid && !isEmptyLink(Edit23->text()) ? Edit23->text() : "");
        });
    } catch (const IniFileError& e) {
        frame::reportWriteError(e, AppSettings.SettingsFile);
    }
}

// ---- the driver file ------------------------------------------------------------------

void Ttspara::SpeedButton5Click(Control&) {
    frame::runDriverFileSave(SaveDialog1, Frame.helpContext(), [this](const std::string& name) { WriteTspDriverFile(name); });
}

// Takes its numbers from In and Out and its texts from the edits, not from CurrentDriver, so a
// file can be written without accepting the driver first.
void Ttspara::WriteTspDriverFile(const std::string& fileName) {
    DriverFileRows chassis = {
        {"manufactor", Edit16->text()},
        {"name", Edit17->text()},
        {"comment", Edit18->text()},
        {"Qts", pointText(Out.Qts, 3)},
        {"useQesQms", "1"},
        {"Qes", pointText(Out.Qes, 3)},
        {"Qms", pointText(Out.Qms, 3)},
        {"Vas", pointText(Out.Vas, 1)},
        {"fs", pointText(In.fs, 1)},
        {"Re", pointText(In.Re, 2)},
        {"dia", pointText(In.dia, 1)},
        {"vol", Edit15->text()},
        {"Le", pointText(Out.Le, 1)},
        {"RMS-power", pointText(In.rms, 1)},
        {"useXparameter", CheckBox1->checked() ? "1" : "0"},
    };
    // These two rows exist only with the box checked; the flag row above is written in both cases.
    if (CheckBox1->checked()) {
        chassis.emplace_back("Xparameter", Edit20->text());
        chassis.emplace_back("Xvalue", Edit21->text());
    }
    chassis.emplace_back("manulink", LooksLikeUrl(Edit22->text()) ? Edit22->text() : "");
    chassis.emplace_back("datalink", LooksLikeUrl(Edit23->text()) ? Edit23->text() : "");
    DriverFileRows other;
    // The second group depends on the accept button being enabled. While it is disabled, other
    // stays empty and the file gets the chassis rows alone.
    if (SpeedButton2->enabled()) {
        // EBP is fs divided by Qes: 30 Hz and 0.40 give 75. Below a Qes of 0.01 it is written as
        // 0, which also keeps the division away from zero.
        other = {{"Z", pointText(Out.nominal, 1)},
                 {"Sd", pointText(Out.Sd, 1)},
                 {"SPL", pointText(Out.SPL, 1)},
                 {"eff", pointText(Out.eff, 1)},
                 {"EBP", pointText(Out.Qes >= 0.01 ? In.fs / Out.Qes : 0, 1)},
                 {"BL", pointText(Out.Bl, 1)},
                 {"Mms", pointText(Out.Mms, 1)},
                 {"Cms", pointText(Out.Cms, 2)},
                 {"Rms", pointText(Out.Rms, 2)},
                 {"Cmes", pointText(Out.Cmes, 1)}};
    }
    writeDriverFileRows(fileName, isEnglish(), chassis, other);
}
