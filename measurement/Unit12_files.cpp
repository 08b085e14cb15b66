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
#include "measurement/Unit12.h"
#include "platform/ini_file.h"

using namespace platform;
using namespace measurement;

namespace {

// Inputs at or below this count as not entered, so comparing with kTiny asks whether there is a
// value without testing a double for exact zero.
constexpr double kTiny = 1e-11;

/// Fill texts: '.' as the mark, the edits accept either.
std::string pointText(double v, int d) { return formatFixed(v, d); }

/// The grid range of the searches: 10..400 Hz within the slot.
IndexRange searchRange(const TMeasurementSlot& slot) {
    return slotRange(slot.FirstIndex, slot.LastIndex, 10, 400);
}

/// f1 (lo..p) and f2 (p..hi, stop count 101) where the curve is closest to z12.
struct SideFrequencies {
    double f1 = 0;
    double f2 = 0;
};
// The two searches split the range at the peak p: the lower flank is searched for f1 and the upper
// one for f2, both against the same target z12.
SideFrequencies searchSides(const GridArray& z, const IndexRange& range, int p, double z12, double zmax) {
    const int i1 = searchClosest(z, range.lo, p, z12, zmax);
    const int i2 = searchClosest(z, p, std::min(range.hi, FrequencyToIndex(900)), z12, zmax, 101);
    return {IndexToFrequency(i1), IndexToFrequency(i2)};
}

}  // namespace

// ---- filling from an impedance slot -------------------------------------------------

void Ttspara::ComboBox1Change(Control&) {
    const int item = ComboBox1->itemIndex();
    // Items 0 to 2 fill from the free-air measurement in slots 1 to 3, items 3 to 5 from the
    // second measurement in the same slots: item 4 becomes FillFromSecondMeasurement(2). A
    // negative index means nothing is selected.
    if (item < 0 || item > 5) return;
    const bool en = isEnglish();
    if (item <= 2) {
        // The question appears just when Re is missing, because the || skips confirm otherwise.
        // After a yes, a used slot supplies an estimate for Edit1.
        if (In.Re > kTiny || Frame.confirm(en ? "DC resistance is not defined. Nevertheless fill?"
                                              : "Re-Widerstand nicht definiert. Trotzdem füllen?"))
            FillFromFreeAirMeasurement(item + 1);
    } else {
        // FillFromSecondMeasurement does not estimate Re and needs it for its f1 and f2, so a
        // missing Re or an fs below 10 Hz is asked about first.
        if ((In.Re > kTiny && In.fs >= 10) ||
            Frame.confirm(en ? "no data from 1st measurement. Nevertheless fill?"
                             : "Daten aus Erstmessung fehlen. Trotzdem füllen?"))
            FillFromSecondMeasurement(item - 2);
    }
}

// Results go into the edits, not into In. Step 3 reads In.Re again after step 2 may have filled
// Edit1, so an estimated Re counts there only once the edit's text has been taken over into In.
void Ttspara::FillFromFreeAirMeasurement(int k) {
    const TMeasurementSlot& slot = MeasurementSlots[std::size_t(k)];
    if (slot.Used == 0) {
        frame::tell("no data found", "Keine Messdaten gefunden");
        return;
    }
    const GridArray& z = slot.Values;
    const IndexRange range = searchRange(slot);

    // 1. The resonance.
    const PeakSearch peak = searchPeak(z, range.lo, range.hi, 51);
    // Both stay 0 without an accepted peak. The test in step 3 then fails and f1 and f2 are
    // cleared too, so no values of an earlier fill remain beside an empty resonance.
    double fs = 0, zmax = 0;
    if (peak.accepted) {
        fs = IndexToFrequency(peak.index);
        zmax = peak.value;
        Edit2->setText(pointText(fs, 1));
        Edit3->setText(pointText(zmax, 2));
    } else {
        Edit2->setText("");
        Edit3->setText("");
    }
    // 2. The DC resistance while none is typed in: the curve's minimum (at most 1000 ohms).
    const int first = std::clamp(slot.FirstIndex, 0, kGridPoints - 1);
    // The search ends at the peak so that the minimum comes from the low-frequency side, where the
    // impedance approaches Re. The max keeps the end above the start when the peak lies at or
    // before the first point.
    const double re = searchMinimum(z, first, std::max(first + 1, peak.index), 1000);
    if (In.Re <= kTiny) Edit1->setText(pointText(re, 2));
    // 3. f1 and f2 where the curve crosses sqrt(Re Zmax).
    if (zmax > In.Re && In.Re > kTiny && fs >= 10) {
        // The target is the geometric mean of Re and Zmax, which lies between them because zmax >
        // In.Re was checked: Re 6 and Zmax 54 give sqrt(324) = 18 ohms.
        const SideFrequencies sides = searchSides(z, range, peak.index, std::sqrt(In.Re * zmax), zmax);
        Edit4->setText(pointText(sides.f1, 1));
        Edit5->setText(pointText(sides.f2, 1));
    } else {
        Edit4->setText("");
        Edit5->setText("");
    }
    // 4. The impedance at the inductance frequency.
    if (In.fL > 0.1 && In.fL < 100) {
        // In.fL is in kHz and the grid works in Hz: 1.5 becomes 1500. The index is then checked
        // against the slot and the array before z is read; outside them Edit7 is emptied. Without
        // a usable fL, Edit7 keeps its text.
        const int j = FrequencyToIndex(In.fL * 1000);
        if (j >= slot.FirstIndex && j <= slot.LastIndex && j >= 0 && j < kGridPoints)
            Edit7->setText(pointText(z[std::size_t(j)], 2));
        else
            Edit7->setText("");
    }
}

// Same search as the free-air fill, but Re has to be there already. With RadioButton2 checked,
// Zmax, f1 and f2 are filled as well; otherwise a found peak changes just Edit9 and leaves Edit12
// to Edit14 alone.
void Ttspara::FillFromSecondMeasurement(int k) {
    const TMeasurementSlot& slot = MeasurementSlots[std::size_t(k)];
    if (slot.Used == 0) {
        frame::tell("no data found", "Keine Messdaten gefunden");
        return;
    }
    const GridArray& z = slot.Values;
    const IndexRange range = searchRange(slot);
    const bool closed = RadioButton2->checked();

    const PeakSearch peak = searchPeak(z, range.lo, range.hi, 51);
    double fs2 = 0, zmax2 = 0;
    if (peak.accepted) {
        fs2 = IndexToFrequency(peak.index);
        zmax2 = peak.value;
        Edit9->setText(pointText(fs2, 1));
        if (closed) Edit12->setText(pointText(zmax2, 2));
    } else {
        // Without a peak both edits are emptied whichever radio button is checked, and zmax2 = 0
        // makes the next test empty Edit13 and Edit14.
        Edit9->setText("");
        Edit12->setText("");
    }
    if (zmax2 > In.Re && In.Re > kTiny && fs2 >= 10) {
        const SideFrequencies sides = searchSides(z, range, peak.index, std::sqrt(In.Re * zmax2), zmax2);
        if (closed) {
            Edit13->setText(pointText(sides.f1, 1));
            Edit14->setText(pointText(sides.f2, 1));
        }
    } else {
        Edit13->setText("");
        Edit14->setText("");
    }
}

// ---- accept -----------------------------------------------------------------------

void Ttspara::SpeedButton2Click(Control&) {
    // This is a reference to the shared record, so the driver is in use as soon as the fields are
    // assigned. The question at the end decides just about saving; a no does not undo anything.
    TDriverParams& d = CurrentDriver;
    d.Qts = Out.Qts;
    d.Qes = Out.Qes;
    d.Qms = Out.Qms;
    d.Re = In.Re;
    d.fs = In.fs;
    d.Vas = Out.Vas;
    d.SPL = Out.SPL;
    d.dia = In.dia;
    d.vol = In.vol;
    d.Le = Out.Le;
    d.RMSpower = In.rms;
    d.manufactor = Manufacturer;
    d.name = DriverName;
    d.comment = Edit18->text();
    d.useXparameter = toBool32(CheckBox1->checked());
    // Unticked, the extra parameter is stored as empty texts even if the edits still hold
    // something. The links below are likewise dropped unless they look like a URL.
    d.Xparameter = CheckBox1->checked() ? Edit20->text() : "";
    d.Xvalue = CheckBox1->checked() ? Edit21->text() : "";
    d.manulink = LooksLikeUrl(Edit22->text()) ? Edit22->text() : "";
    d.datalink = LooksLikeUrl(Edit23->text()) ? Edit23->text() : "";
    // Announced after the last field is assigned, so that whatever responds finds the complete new
    // driver.
    announceMainPanel(MainPanel::Loudspeaker);
    if (Frame.confirm(isEnglish() ? "values will be used, save values?" : "Werte wurden übernommen, Werte speichern?"))
        writeAcceptedDriver();
}

// Computed values come from CurrentDriver and typed ones straight from the edits, so
// SpeedButton2Click must have filled CurrentDriver before this runs.
void Ttspara::writeAcceptedDriver() {
    try {
        SettingsStore().update([this](IniText& t) {
            t.set("Info", "Versionsnummer", kVersionText);
            t.set("Info", "Version", "Korvalde Freeware ");
            t.set("Info", "Units", "Standard International");
            const auto put = [&t](const char* key, const std::string& value) { t.set("Chassis", key, value); };
            put("manufactor", Edit16->text());
            put("name", Edit17->text());
            put("comment", Edit18->text());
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
            // The flag is saved beside the texts of Edit20 and Edit21, which are written even when
            // it is off, unlike in CurrentDriver.
            t.setBool("Chassis", "useXparameter", CheckBox1->checked());
            put("Xparameter", Edit20->text());
            put("Xvalue", Edit21->text());
            put("manulink", ManuLinkValid ? Edit22->text() : "");
            put("datalink", DataLinkValid ? Edit23->text() : "");
        });
    } catch (const IniFileError& e) {
        // A failed write is reported here and goes no further; CurrentDriver keeps the accepted
        // values for this session.
        frame::reportWriteError(e, AppSettings.SettingsFile);
    }
}

// ---- the driver file ------------------------------------------------------------------

void Ttspara::SpeedButton5Click(Control&) {
    frame::runDriverFileSave(SaveDialog1, Frame.helpContext(), [this](const std::string& name) { WriteTspDriverFile(name); });
}

// Takes its numbers from In and Out, not from CurrentDriver, so a driver can be saved to a file
// without being accepted first.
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
    // The Xparameter rows are left out altogether when unticked, whereas the link rows below are
    // always present, with an empty value for a text that is no URL.
    if (CheckBox1->checked()) {
        chassis.emplace_back("Xparameter", Edit20->text());
        chassis.emplace_back("Xvalue", Edit21->text());
    }
    chassis.emplace_back("manulink", LooksLikeUrl(Edit22->text()) ? Edit22->text() : "");
    chassis.emplace_back("datalink", LooksLikeUrl(Edit23->text()) ? Edit23->text() : "");
    DriverFileRows other;
    // The derived rows are written just while the accept button is enabled; otherwise other stays
    // empty. EBP is fs / Qes, so fs 40 and Qes 0.5 give 80, and a Qes below 0.01 gives 0 instead
    // of a division by almost nothing.
    if (SpeedButton2->enabled()) {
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
