// The horn window's settings section [Expo], its section Expo-Horn of
// configuration files, and its dimension export as a simulation text file.

#include <cmath>

#include "boxes/simulation_file.h"
#include "core/arithmetic.h"
#include "core/file_names.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/config_keys.h"
#include "frame/start_texts.h"
#include "frame/window_frame.h"
#include "horn/horn_window.h"

using namespace platform;
using frame::editValue;

namespace {

const char* const kSettings = "Expo";
const char* const kConfig = "Expo-Horn";
constexpr double kHornPi = 3.14159265358979323846;

/// Its configuration keeps the driver beside it, asked about in its own words.
const frame::DriverBeside kDriverBeside{.replaceGerman = "überschreibe vorhandene Lautsprecherdaten (TSP) von ",
                                        .replaceEnglish = "replace saved TSPs of ",
                                        .curveGoesWithOldDriver = true,
                                        .noDataEnglish = "no data found from Expo module",
                                        .noDataGerman = "Keine Daten aus Expo-Modul gefunden"};

/// A float as an edit shows it, the language's decimal mark.
std::string shownFloat(double v) { return LocalizeDecimalMark(frame::iniFloatText(v), 0); }

}  // namespace

// ---- [Expo] ------------------------------------------------------------------------

std::vector<TExpo::StoredNumber> TExpo::storedNumbers() {
    // Reading and writing both walk this one table, which keeps each edit with its key, its
    // fallback and its accepted range. A row added here takes part in both directions; a renamed
    // key leaves values stored under the old name unread, so the edit shows its fallback.
    return {{Editfu, "fu", 100, {1, 1000, false, false}},
            {Edit_k, "k", 1, kHornConstant},
            {Edit1, "fo", 500, frame::between(200, 1000)},
            {Ah, "Hals", 500, frame::aboveUpTo(1, 5000)}};
}

// The numbers of storedNumbers() are checked against their ranges and replaced by their fallbacks
// when they fail. The widths a0 and az pass through shownFileNumber instead, with no range check
// at this point.
void TExpo::ReadSettingsSection(const IniFile& ini) {
    for (const StoredNumber& n : storedNumbers()) {
        const std::string t = ini.readString(kSettings, n.key, "");
        // ParseNumber runs only after IsNumberText has accepted the text, so the order of the two
        // tests matters. A stored fo of 1500 is a number but lies outside 200 to 1000, so the edit
        // shows 500.
        const bool taken = IsNumberText(t) && n.kept.contains(ParseNumber(t));
        n.edit->setText(shownFloat(taken ? ParseNumber(t) : n.fallback));
    }
    // A missing key reads as 0, which is no placement, and selects RadioButton2 like any other
    // number outside 1 to 4.
    const int where = ini.readInteger(kSettings, "Aufstellung", 0);
    // The stored number is one higher than the array index; the range test in front of the
    // subscript keeps a 0 or a 5 from reaching outside the four entries.
    RadioButton* const placements[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    (where >= 1 && where <= 4 ? placements[where - 1] : RadioButton2)->setChecked(true);
    Edit2->setText(frame::shownFileNumber(ini.readString(kSettings, "a0", "20")));
    Edit3->setText(frame::shownFileNumber(ini.readString(kSettings, "az", "67.8")));
    CheckBox2->setChecked(ini.readBool(kSettings, "exp2x", false));
    CheckBox3->setChecked(ini.readBool(kSettings, "lin2x", false));
    CheckBox6->setChecked(ini.readBool(kSettings, "x=y", false));
}

void TExpo::WriteSettingsSection(IniText& t) {
    // The value goes out in the form of iniFloatText, without the language's decimal mark, so a
    // file written in one language can be read in the other.
    for (const StoredNumber& n : storedNumbers())
        t.set(kSettings, n.key, frame::iniFloatText(editValue(*n.edit, n.fallback)));
    t.setInt(kSettings, "Cursor", ScrollBar1->position());
    // A placement of 0 is stored as 2, the same button the reader falls back to, so the file holds
    // a number the reader accepts.
    t.setInt(kSettings, "Aufstellung", placement() == 0 ? 2 : placement());
    // These two are stored as the text of the edit, decimal mark included; the reader sends them
    // through shownFileNumber.
    t.set(kSettings, "a0", Edit2->text());
    t.set(kSettings, "az", Edit3->text());
    t.setInt(kSettings, "Anzeige", chartChoice());
    t.setBool(kSettings, "exp2x", CheckBox2->checked());
    t.setBool(kSettings, "lin2x", CheckBox3->checked());
    t.setBool(kSettings, "x=y", CheckBox6->checked());
}

// ---- save and open ----------------------------------------------------------------------

void TExpo::SpeedButton5Click(Control&) {
    const bool english = isEnglish();
    SaveDialog1.title = english ? "Save / export horn data to file" : "Speichern / exportieren von Horndaten in Datei";
    SaveDialog1.filter = frame::saveFilter(frame::SaveKinds::ConfigTextExport, CsvSettings.CSV_fileext, english);
    // The first function writes the configuration, the second the text or export file. Only the
    // second asks hornDrawable(), so an unfinished design can still be saved as a configuration.
    Frame.runSave([this](const std::string& name) { WriteModuleConfig(name); },
                  [this, english](const std::string& name, bool exportVariant) {
                      // The dimensions of no horn are no file to build from.
                      if (!hornDrawable()) {
                          showMessage(english ? "No valid horn (the mouth must be larger than the throat; check the "
                                                "fields marked red): no file written"
                                              : "Kein gültiges Horn (die Mundfläche muss größer als die Halsfläche "
                                                "sein; rot markierte Felder prüfen): keine Datei geschrieben");
                          return;
                      }
                      WriteSimulationFile(name, exportVariant);
                  },
                  true);
}

void TExpo::SpeedButton6Click(Control&) {
    Frame.runOpenDialog(
        [this] {
            // The function first puts the file's values into the controls; passing kDriverBeside
            // lets the driver stored in the same file be handled along with them.
            Frame.readConfig(OpenDialog1.fileName, [this](const IniFile& ini) { ReadModuleConfig(ini); },
                             &kDriverBeside);
            // ReadModuleConfig fills the grid cells without checking them. This call checks them
            // against the horn and decides whether CheckBox5 is enabled, so it has to follow the
            // reading.
            ReadFoldTable();
        },
        {}, true);
}

// ---- Expo-Horn ----------------------------------------------------------------------------

void TExpo::WriteModuleConfig(const std::string& name) {
    // Enabled, not checked, is the state that matters: ReadFoldTable enables CheckBox5 when the
    // table passes its checks. A valid table is therefore saved even while the folded course is
    // not shown.
    const bool folds = CheckBox5->enabled();
    const int n = ScrollBar2->position();
    const std::string s = kConfig;
    Frame.writeConfig(
        name,
        [&](IniText& t) {
            t.set("Info", "length", "mm");
            t.set("Info", "area", "sqcm");
            Inputs.write(t, s, true);
            // From here on edits are saved as their shown text, and ReadModuleConfig passes such
            // texts through shownFileNumber.
            t.set(s, "fo", Edit1->text());
            t.setInt(s, "stacks", ScrollBar3->position());
            t.setBool(s, "Amauto", CheckBox7->checked());
            t.set(s, "Am", Edit4->text());
            t.set(s, "a0", Edit2->text());
            t.set(s, "az", Edit3->text());
            t.setBool(s, "2seitigexp", CheckBox2->checked());
            t.setBool(s, "2seitiglin", CheckBox3->checked());
            t.setInt(s, "Anzeige", chartChoice());
            t.setInt(s, "installation", placement());
            // Adding 0.4 before cutting off rounds up only for larger fractions: 812.7 becomes
            // 813.1 and is written as 813, while 812.5 becomes 812.9 and is written as 812.
            // ReadModuleConfig does not use this key.
            t.setInt(s, "horn-length", truncToInt(Design.Xm + 0.4));
            t.setInt(s, "position", ScrollBar1->position());
            t.setBool(s, "usefaltung", folds);
            // Without a valid table the fold keys are left out. The false usefaltung written just
            // before tells the reader not to expect them.
            if (!folds) return;
            t.setBool(s, "showfalttab", CheckBox4->checked());
            t.setBool(s, "showfaltung", CheckBox5->checked());
            t.setInt(s, "Faltungen", n);
            // A horn with n folds has n + 1 table rows, counted from 1 because grid row 0 is the
            // heading: 3 folds give FaltX1 to FaltX4.
            for (int r = 1; r <= n + 1; ++r) {
                const std::string row = std::to_string(r);
                t.set(s, "FaltA" + row, StringGrid1->cell(1, r));
                t.set(s, "FaltX" + row, StringGrid1->cell(2, r));
                t.set(s, "FaltY" + row, StringGrid1->cell(3, r));
            }
        },
        {}, &kDriverBeside);
}

// Works in two passes: first it collects the keys this file ought to hold and reports the missing
// ones, then it sets the controls, with a default for each missing value. An incomplete file is
// thus reported and still applied.
void TExpo::ReadModuleConfig(const IniFile& ini) {
    const std::string s = kConfig;
    std::vector<std::string> keys{"Amauto", "fu", "k-value", "Ah", "fo", "stacks"};
    // Am is expected only when it is not automatic, matching the condition under which it is read
    // further down. A file without Amauto counts as automatic.
    if (!ini.readBool(s, "Amauto", true)) keys.push_back("Am");
    keys.insert(keys.end(), {"2seitigexp", "2seitiglin", "installation", "a0", "az", "Anzeige", "position",
                             "usefaltung"});
    if (ini.readBool(s, "usefaltung", false)) {
        keys.insert(keys.end(), {"Faltungen", "showfalttab"});
        const int folds = ini.readInteger(s, "Faltungen", 3);
        // The cap at kMaxFolds keeps a huge number in the file from producing an equally long list
        // of expected keys. The reading of the cells below uses the same cap.
        for (int r = 1; r <= std::min(folds, horn::kMaxFolds) + 1; ++r) {
            keys.push_back("FaltX" + std::to_string(r));
            keys.push_back("FaltY" + std::to_string(r));
        }
    }
    frame::tellIncompleteConfig(ini.fileName(), frame::missingConfigKeys(ini, s, keys));
    CheckBox7->setChecked(ini.readBool(s, "Amauto", true));
    Inputs.read(ini, s, true);
    Edit1->setText(frame::shownFileNumber(ini.readString(s, "fo", "1000")));
    const int stacks = ini.readInteger(s, "stacks", 1);
    // Only 1 to 8 are accepted; a 0 or a 9 in the file gives 1.
    ScrollBar3->setPosition(stacks >= 1 && stacks <= 8 ? stacks : 1);
    // Depends on CheckBox7 having been set above: with an automatic mouth area the stored Am is
    // ignored.
    if (!CheckBox7->checked()) Edit4->setText(frame::shownFileNumber(ini.readString(s, "Am", "")));
    CheckBox2->setChecked(ini.readBool(s, "2seitigexp", false));
    CheckBox3->setChecked(ini.readBool(s, "2seitiglin", false));
    const int where = ini.readInteger(s, "installation", 2);
    RadioButton* const placements[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    (where >= 1 && where <= 4 ? placements[where - 1] : RadioButton2)->setChecked(true);
    Edit2->setText(frame::shownFileNumber(ini.readString(s, "a0", "20")));
    Edit3->setText(frame::shownFileNumber(ini.readString(s, "az", "70")));
    // Numbers 2 and 3 choose their own buttons; 1 and anything unknown end at RadioButton5.
    const int chart = ini.readInteger(s, "Anzeige", 1);
    (chart == 2 ? RadioButton6 : chart == 3 ? RadioButton7 : RadioButton5)->setChecked(true);
    // WriteModuleConfig stores no x=y state, so opening a configuration resets the box rather than
    // keeping the state of the previous horn.
    CheckBox6->setChecked(false);
    const int position = ini.readInteger(s, "position", 1);
    // The limit is the scroll bar's present maximum. A position outside it goes to 0, the throat,
    // while a missing key gives 1.
    ScrollBar1->setPosition(position < 0 || position > ScrollBar1->max() ? 0 : position);
    if (ini.readBool(s, "usefaltung", false)) {
        const int folds = ini.readInteger(s, "Faltungen", 3);
        ScrollBar2->setPosition(folds >= 1 && folds <= 16 ? folds : 3);
        CheckBox4->setChecked(ini.readBool(s, "showfalttab", false));
        const int rows = std::min(folds, horn::kMaxFolds) + 1;
        // The extra row is the heading. The grid is only enlarged here, so that the cells about to
        // be set exist.
        if (StringGrid1->rowCount() < rows + 1) StringGrid1->setRowCount(rows + 1);
        for (int r = 1; r <= rows; ++r) {
            // Only X and Y are taken from the file. A follows from them and the horn's width, and
            // ReadFoldTable works it out again.
            StringGrid1->setCell(2, r, ini.readString(s, "FaltX" + std::to_string(r), ""));
            StringGrid1->setCell(3, r, ini.readString(s, "FaltY" + std::to_string(r), ""));
        }
    }
}

// ---- the dimension export ---------------------------------------------------------------------

std::vector<std::string> TExpo::simulationFileLines(bool exportVariant) {
    // The lines come about in two stages: the builder makes the driver block, the key figures and
    // the column heading, then the table rows are appended directly to a copy of its lines.
    const bool english = isEnglish();
    const HornDesign& d = Design;
    boxes::SimulationFileBuilder f(simulationTextStyle(exportVariant));
    const SimulationTextStyle& st = f.style();
    const std::string& SEP = st.separator;
    // Rounds to fixed decimals first and then applies the number style of the chosen file variant,
    // so every figure of the table has one notation.
    const auto num = [&](double v, int decimals) { return st.number(formatFixed(v, decimals)); };
    f.addHeaderAndDriver(CurrentDriver);
    f.addBlank();
    const auto row = [&](const char* de, const char* en, const std::string& value) {
        f.addTextRow(english ? en : de, value);
    };
    row("untere Grenzfrequenz fu (Hz)", "lower cut frequency fl (Hz)", num(d.fu, 1));
    row("obere Grenzfrequenz fo (Hz)", "upper cut frequency fu (Hz)", num(d.fo, 0));
    row("Druckkammervolumen (l)", "dry well / pressure chamber volume (l)", num(d.chamberVolume, 2));
    row("Halsöffnungsfläche Ah (qcm)", "throat cross-section Ah (qcm)", num(d.Ah, 0));
    row("Mundfläche Am (qcm)", "mouth cross-section Am (qcm)", num(d.Am, 0));
    row("empfohlen Hornkonstante k", "recommended horn constant k", num(d.kRecommended, 2));
    row("verwendete  Hornkonstante k", "used horn constant k", num(d.k, 2));
    row("Schalldruckgewinn (dB)", "SPL gain of horn (dB)", num(d.gain, 1));
    row("geschl. Volumen (l)", "closed volume (l)", num(d.closedVolume, 1));
    row("Hornlänge Xmax (mm)", "horn length Xmax (mm)", num(d.Xm, 0));
    f.addTextRow(CheckBox2->caption(), CheckBox2->checked() ? "ja" : "nein");
    f.addTextRow(CheckBox3->caption(), CheckBox3->checked() ? "ja" : "nein");
    f.addBlank();
    f.addQuoted(english ? "expo horn dimensions" : "Exponential-Horn Abmaße");
    f.addBlank();
    const char* const de[] = {"Hornlänge Xm (mm)",        "Horn-Querschnitt (qcm)",    "lin Teil (cm)",
                              "expon. Teil (cm)",         "lin. Länge (cm)",           "exp. Bogenlänge (cm)",
                              "lin. Öffnungswinkel (°)", "exp. Öffnungswinkel (°)"};
    const char* const en[] = {"horn length X (mm)",     "horn cross-section (sqcm)", "linear part (cm)",
                              "expo part (cm)",         "lin. length",               "expo bow length (cm)",
                              "lin. opening angle (°)", "expo opening angle (°)"};
    std::string header;
    for (int i = 0; i < 8; ++i) header += (i ? SEP : "") + std::string(english ? en[i] : de[i]);
    f.addQuoted(header);
    // A copy: anything added to the builder after this point would not reach the file.
    std::vector<std::string> lines = f.lines();
    const auto joined = [&](const std::vector<std::string>& fields) {
        std::string line;
        for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? SEP : "") + fields[i];
        return line;
    };
    // The throat row, X = 0, stands apart from the loop because its lengths and angles are zero by
    // definition. With Ah = 400 and a0 = 20 the height is 20.0; without a positive a0 it is a
    // question mark.
    lines.push_back(joined({"0", num(d.Ah, 0), num(d.a0, 1), d.a0 > 0 ? num(d.Ah / d.a0, 1) : "?", num(0, 1),
                            num(0, 1), num(0, 1), num(0, 1)}));
    // Written as a negated condition so that a value that is not a number also ends the table
    // here. It also guards the divisions by Xm below.
    if (!(d.Ah > 5 && d.Am > 6 && d.Xm > 10 && d.k > 1e-11)) return lines;

    // The wall table of the current design, not of the last readout.
    const bool sides = horn::linearSidesValid(d.a0, d.az);
    // The loop reads HornWallLength only when sides is true, so the table must be built here,
    // before the first row.
    if (sides) BuildHornWallLengthTable(d.Xm);
    // Change of width per unit of length; the 10 turns the millimetres of Xm into centimetres.
    // With a0 = 20, az = 70 and Xm = 1000 it is 0.5.
    const double c = (d.az - d.a0) * 10 / d.Xm;
    // With CheckBox3 checked the slope is halved: 0.25 instead of 0.5 in the same example, giving
    // 14.0 instead of 26.6 degrees. The side is straight, so one angle serves for all rows.
    const double s = (d.az - d.a0) * (CheckBox3->checked() ? 5 : 10) / d.Xm;
    const std::string linAngle = sides ? num(std::atan(s) * 180 / kHornPi, 1) : "?";
    const int last = horn::readoutMaximum(d.Xm);
    for (int i = 1; i <= last; ++i) {
        // The row number i is in millimetres and k counts per metre, hence the 1000. Ah = 400 and
        // k = 2 give 1087 at i = 500.
        const double area = d.Ah * std::exp(d.k * i / 1000);
        const double w = LinearInterpolate(0, d.a0, d.Xm, d.az, i);
        const double t = i / 10.0;
        // Length of the straight side from the throat to depth t in centimetres, by Pythagoras: t
        // = 10 and c = 0.5 give 11.2, or 5.6 when CheckBox3 halves it.
        double linLength = std::sqrt(t * t + (c * t) * (c * t));
        if (CheckBox3->checked()) linLength /= 2;
        // Without valid side widths the four length and angle columns show question marks, while
        // area and width are still written.
        lines.push_back(joined({std::to_string(i), num(area, 0), num(w, 1), num(w > 0 ? area / w : 0, 1),
                                sides ? num(linLength, 1) : "?", sides ? num((*HornWallLength)[std::size_t(i)], 1) : "?",
                                linAngle, sides ? num(HornOpeningAngle(t), 1) : "?"}));
    }
    if (CheckBox5->enabled()) {
        if (!st.exportVariant) lines.emplace_back();
        const int n = ScrollBar2->position();
        lines.push_back(st.quoted((english ? "folded parts:" : "Faltungen:") + SEP + std::to_string(n)));
        // Rows are numbered from 0 in the file, so the throat is row 0 and the last row carries
        // the number of folds.
        for (int j = 1; j <= n + 1; ++j) {
            const auto cellNum = [&](int col) { return st.number(StringGrid1->cell(col, j)); };
            lines.push_back(std::to_string(j - 1) + ": A=" + cellNum(1) + "cm², x= " + cellNum(2) + "cm, y=" +
                            cellNum(3) + "cm");
        }
    }
    return lines;
}

void TExpo::WriteSimulationFile(const std::string& fileName, bool exportVariant) {
    frame::writeTextFileReported(fileName, simulationFileLines(exportVariant));
}
