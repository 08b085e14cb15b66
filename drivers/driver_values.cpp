/*
 * Turns the texts of a driver into numbers, rates each field, and computes the values that follow
 * from a driver. checkDriverEntry fills a TDriverParams from a DriverEntry and collects field
 * states from three sources: the text itself, the table of usual ranges, and the bits of
 * driverErrorBits. entryOfDriver goes back from the driver to texts, and deriveDriverValues
 * computes from the same structure. The functions keep no state between calls; the tables are
 * constant and tied to the order of DriverField.
 */
#include "drivers/driver_values.h"

#include <cmath>

#include "core/arithmetic.h"
#include "core/config_file.h"
#include "core/links_help.h"
#include "core/number_text.h"
#include "platform/ini_file.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// One row of kFields, which is indexed by DriverField: a field added to the enum needs its row at
// the same position, or later fields get the wrong key and range.
struct FieldInfo {
    const char* key;
    bool number;
    /// Outside lo..hi a valid value is doubtful (both 0: no such range).
    double lo;
    double hi;
};

// What real drivers have, from small tweeters to large subwoofers.
constexpr std::array<FieldInfo, kDriverFieldCount> kFields{{
    {"manufactor", false, 0, 0},
    {"name", false, 0, 0},
    {"comment", false, 0, 0},
    {"sizetext", false, 0, 0},
    {"Qts", true, 0.1, 2},
    {"Qes", true, 0.1, 5},
    {"Qms", true, 0.5, 30},
    {"Vas", true, 0.05, 2000},
    {"fs", true, 10, 2000},
    {"Re", true, 0.5, 100},
    {"dia", true, 0, 0},
    {"vol", true, -50, 50},
    {"Le", true, 1, 20000},
    {"RMS-power", true, 0, 10000},
    {"Xparameter", false, 0, 0},
    {"Xvalue", false, 0, 0},
    {"manulink", false, 0, 0},
    {"datalink", false, 0, 0},
}};

// The index is not checked, so f must be a real field and not kDriverFieldCount.
const FieldInfo& info(DriverField f) { return kFields[std::size_t(f)]; }

/// The field each error bit of `driverErrorBits` stands for.
constexpr std::array<DriverField, 14> kErrorBitFields{
    FieldManufactor, FieldName, FieldQts, FieldQes, FieldQms,    FieldVas,        Fieldfs,
    FieldRe,         FieldDia,  FieldVol, FieldLe,  FieldRMSpower, FieldXparameter, FieldXvalue,
};

// Text that is no number counts as 0 so that the rest can still be computed; checkDriverEntry
// marks the field itself.
double numberOf(const std::string& text) { return IsNumberText(text) ? ParseNumber(text) : 0; }

std::string pointText(double value) { return platform::formatFloatGeneral(value, '.'); }

}  // namespace

const char* driverFieldKey(DriverField field) { return info(field).key; }

bool isNumberField(DriverField field) { return info(field).number; }

// Doubtful fields do not count against the driver, so a yellow field can still be accepted and
// saved.
bool DriverCheck::valid() const {
    for (const FieldState s : state)
        if (s == FieldState::Invalid) return false;
    return true;
}

double qtsFromQesQms(double qes, double qms) {
    // Keeps the division below away from a zero sum. With Qes 0.4 and Qms 4 the result is 1.6 /
    // 4.4 = 0.364.
    if (qes <= kZeroTolerance || qms <= kZeroTolerance) return 0;
    return qes * qms / (qes + qms);
}

DriverCheck checkDriverEntry(const DriverEntry& entry) {
    DriverCheck check;
    TDriverParams& d = check.driver;
    d.manufactor = entry[FieldManufactor];
    d.name = entry[FieldName];
    d.comment = entry[FieldComment];
    d.sizetext = entry[FieldSizetext];
    d.Qes = numberOf(entry[FieldQes]);
    d.Qms = numberOf(entry[FieldQms]);
    // Needs Qes and Qms parsed first. With the flag set, the Qts text is ignored altogether.
    d.Qts = entry.useQesQms ? qtsFromQesQms(d.Qes, d.Qms) : numberOf(entry[FieldQts]);
    d.Vas = numberOf(entry[FieldVas]);
    d.fs = numberOf(entry[Fieldfs]);
    d.Re = numberOf(entry[FieldRe]);
    d.diaExact = numberOf(entry[FieldDia]);
    // A typed 16.54 gives 165 tenths and so dia 16.5, while diaExact keeps 16.54 for
    // driverDiameter.
    d.dia = double(roundHalfEven(d.diaExact * 10)) / 10;
    d.vol = numberOf(entry[FieldVol]);
    d.Le = numberOf(entry[FieldLe]);
    d.RMSpower = numberOf(entry[FieldRMSpower]);
    d.useQesQms = toBool32(entry.useQesQms);
    d.useXparameter = toBool32(entry.useXparameter);
    // While the extra parameter is off its texts stay in the entry but do not reach the driver.
    if (entry.useXparameter) {
        d.Xparameter = entry[FieldXparameter];
        d.Xvalue = entry[FieldXvalue];
    }
    d.manulink = entry[FieldManulink];
    d.datalink = entry[FieldDatalink];
    d.Znom = NominalImpedance(d.Re);
    d.SPL = driverSensitivity(d.fs, d.Vas, d.Qes);

    // A state can only rise, which relies on the order of FieldState. So a later Doubtful never
    // covers an Invalid, and the tests below may run in any order.
    const auto set = [&](DriverField f, FieldState s) {
        FieldState& current = check.state[std::size_t(f)];
        if (s > current) current = s;
    };
    const auto valueOf = [&](DriverField f) {
        switch (f) {
        case FieldQts: return d.Qts;
        case FieldQes: return d.Qes;
        case FieldQms: return d.Qms;
        case FieldVas: return d.Vas;
        case Fieldfs: return d.fs;
        case FieldRe: return d.Re;
        case FieldDia: return d.diaExact;
        case FieldVol: return d.vol;
        case FieldLe: return d.Le;
        case FieldRMSpower: return d.RMSpower;
        default: return 0.0;
        }
    };
    for (int i = 0; i < kDriverFieldCount; ++i) {
        const auto f = DriverField(i);
        const FieldInfo& fi = info(f);
        if (!fi.number) continue;
        // With useQesQms the Qts text is the window's own result, not an input.
        const bool typed = !(f == FieldQts && entry.useQesQms);
        if (typed && !IsNumberText(entry[f])) set(f, FieldState::Invalid);
        const double v = valueOf(f);
        // A Qts of 2.5 lies above 2 and turns yellow. Equal limits, as for dia, switch this test
        // off.
        if (fi.lo != fi.hi && (v < fi.lo || v > fi.hi)) set(f, FieldState::Doubtful);
    }
    // Bit b belongs to entry b of kErrorBitFields, so that table has to follow the bit order of
    // driverErrorBits.
    const int bits = driverErrorBits(d);
    for (std::size_t b = 0; b < kErrorBitFields.size(); ++b)
        if (bits & (1 << b)) set(kErrorBitFields[b], FieldState::Invalid);

    // Compares a typed Qts with the computed one. For 0.364 the margin is about 0.018: 0.38
    // passes, 0.39 turns yellow. A result of 0 means Qes or Qms is unusable, and nothing is
    // compared.
    const double qts = qtsFromQesQms(d.Qes, d.Qms);
    if (!entry.useQesQms && qts > 0 && std::fabs(d.Qts - qts) > 0.05 * qts) set(FieldQts, FieldState::Doubtful);
    for (const DriverField link : {FieldManulink, FieldDatalink})
        if (!entry[link].empty() && !isWebLink(entry[link])) set(link, FieldState::Doubtful);
    return check;
}

double driverDiameter(const TDriverParams& d) {
    // With dia 16.5 and diaExact 16.54 the exact value is used; if dia is then set to 20
    // elsewhere, the old 16.54 no longer belongs and 20 counts. The 1e-9 absorbs floating-point
    // error at a difference of exactly half a step.
    const bool belongs = d.diaExact > kZeroTolerance && std::fabs(d.diaExact - d.dia) <= 0.05 + 1e-9;
    return belongs ? d.diaExact : d.dia;
}

DriverEntry entryOfDriver(const TDriverParams& d) {
    DriverEntry e;
    e[FieldManufactor] = d.manufactor;
    e[FieldName] = d.name;
    e[FieldComment] = d.comment;
    e[FieldSizetext] = d.sizetext;
    e[FieldQts] = pointText(d.Qts);
    e[FieldQes] = pointText(d.Qes);
    e[FieldQms] = pointText(d.Qms);
    e[FieldVas] = pointText(d.Vas);
    e[Fieldfs] = pointText(d.fs);
    e[FieldRe] = pointText(d.Re);
    // Writes the exact diameter where it still belongs, so showing a driver and reading it back
    // does not round it to 0.1 cm.
    e[FieldDia] = pointText(driverDiameter(d));
    e[FieldVol] = pointText(d.vol);
    e[FieldLe] = pointText(d.Le);
    e[FieldRMSpower] = pointText(d.RMSpower);
    e[FieldXparameter] = d.Xparameter;
    e[FieldXvalue] = d.Xvalue;
    e[FieldManulink] = d.manulink;
    e[FieldDatalink] = d.datalink;
    e.useQesQms = d.useQesQms != 0;
    e.useXparameter = d.useXparameter != 0;
    return e;
}

namespace {

DriverDerivedValues derive(const TDriverParams& d) {
    DriverDerivedValues v;
    // Each value is guarded by just the inputs it needs, so one missing input leaves the other
    // values intact.
    const auto positive = [](double x) { return x > kZeroTolerance; };
    const double dia = driverDiameter(d);
    if (positive(d.Re)) v.Z = NominalImpedance(d.Re);
    if (positive(dia)) v.Sd = kPi / 4 * dia * dia;
    if (positive(d.fs) && positive(d.Vas) && positive(d.Qes)) {
        v.SPL = driverSensitivity(d.fs, d.Vas, d.Qes);
        // 112 dB stands for 100 %, so 92 dB gives 100 x 10^-2 = 1 %.
        v.eff = 100 * std::pow(10.0, (*v.SPL - 112) / 10);
    }
    if (positive(d.fs) && positive(d.Qes)) v.EBP = d.fs / d.Qes;
    if (positive(d.fs) && positive(d.Re) && positive(d.Qes)) v.Cmes = d.Qes / (2 * kPi * d.fs * d.Re) * 1e6;
    // All that follows divides by Sd, Vas or fs, and Sd is dereferenced below; without these three
    // the remaining values stay empty.
    if (!v.Sd || !positive(d.Vas) || !positive(d.fs)) return v;

    // Kept in m/N for the SI formulas below and turned back into mm/N for the result. Vas 50 l
    // with dia 16.5 cm (Sd 213.8 cm²) gives 0.000775 m/N.
    const double cmsMetres = d.Vas / (*v.Sd * *v.Sd * 0.0014118) / 1000;   // m/N
    const double omega = 2 * kPi * d.fs;
    // With fs 30 Hz omega is 188.5, and the compliance above gives 0.0363 kg, stored as 36.3 g.
    const double mmsKg = 1 / (omega * omega * cmsMetres);
    v.Cms = cmsMetres * 1000;
    v.Mms = mmsKg * 1000;
    if (positive(d.Re) && positive(d.Qes)) v.BL = std::sqrt(omega * mmsKg * d.Re / d.Qes);
    if (positive(d.Qms)) v.Rms = omega * mmsKg / d.Qms;
    return v;
}

}  // namespace

// derive keeps zero and negative inputs out, this step removes what overflowed. The list names the
// members one by one, so a new derived value has to be added here too.
DriverDerivedValues deriveDriverValues(const TDriverParams& d) {
    DriverDerivedValues v = derive(d);
    // Absurd inputs (a Vas of 1e308 l) overflow: such a value counts as not computable.
    for (std::optional<double>* x : {&v.Z, &v.Sd, &v.SPL, &v.eff, &v.EBP, &v.BL, &v.Mms, &v.Cms, &v.Rms, &v.Cmes})
        if (*x && !std::isfinite(**x)) x->reset();
    return v;
}
