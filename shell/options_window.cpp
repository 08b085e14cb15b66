/*
 * Builds the options dialog from a table of settings keys and moves values between its controls
 * and the settings file. The rows of entryRows become one input each, and loading, checking,
 * saving and resetting walk those same rows; the language, the comparison colours and the place of
 * the settings file are handled beside the table. Showing the window sets the captions first and
 * then loads the values. Edits that change run validate, which marks bad input and greys OK. OK
 * saves, refreshes the main window and, after a change of language, the other windows too.
 */
#include "shell/options_window.h"

#include <filesystem>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "core/shared_records.h"
#include "core/window_color.h"
#include "frame/language_step.h"
#include "frame/range_rules.h"
#include "platform/ini_file.h"
#include "platform/services.h"
#include "shell/main_window.h"
#include "shell/settings_location.h"

using namespace platform;

// Null until CreateOtherWindows in shell/program.cpp hands it to addForm together with the new
// window.
Toptions* options = nullptr;

namespace {

using E = Toptions::Entry;

// The default is kept as the text "1" or "0", which loadValues and ButtonDefaultsClick compare
// with "1". The row stores bare pointers, so the key's strings and the captions must outlive the
// window, as literals do. The page must lie in 0 to 4, because it indexes arrays of five.
E row(const keys::BoolKey& k, const char* german, const char* english, int page) {
    return {k.section, k.name, E::Bool, k.defaultValue ? "1" : "0", 0, 0, german, english, page};
}
// defaultValue stays null here and the default goes into defaultNumber, so the default must be
// read through defaultText(), which turns the number into digits.
E row(const keys::IntKey& k, const char* german, const char* english, int page) {
    return {k.section, k.name, E::Int, nullptr, k.minValue, k.maxValue, german, english, page, k.defaultValue};
}
// The range 0, 0 means nothing for a text: validate and applyHints skip rows that are not Int.
E row(const keys::TextKey& k, const char* german, const char* english, int page) {
    return {k.section, k.name, E::Text, k.defaultValue, 0, 0, german, english, page};
}
/// A coded integer as a list of its meanings, from the key's smallest value on.
E choice(const keys::IntKey& k, const char* german, const char* english, int page,
         std::vector<std::pair<const char*, const char*>> items) {
    // The kind stays Int; a non-empty choices list is what makes createControls build a drop-down
    // list. Item i stands for minValue + i, so the items must follow the values without gaps and
    // cover the key's whole range. With a smallest value of 5, the third item would stand for 7.
    E e = row(k, german, english, page);
    e.choices = std::move(items);
    return e;
}
// Sets only the flag; createControls adds the arrows and gives them the key's range.
E spin(const keys::IntKey& k, const char* german, const char* english, int page) {
    E e = row(k, german, english, page);
    e.spin = true;
    return e;
}

// The pages: 0 general, 1 charts and windows, 2 export, 3 colours, 4 files and folders.
std::vector<E> entryRows() {
    using namespace keys;
    // The order of rows with the same page number is their order from top to bottom on that page.
    // Rows of different pages may be mixed, since each page counts its own rows.
    return {
        row(AutoBoxSim, "Boxsimulation bei jeder Eingabe zeichnen", "draw box simulations at every input", 0),
        row(AutoFilterSim, "Filtersimulation bei jeder Eingabe zeichnen", "draw filter simulations at every input", 0),
        row(AutohousingSim, "Gehäusezeichnung bei jeder Eingabe", "draw enclosures at every input", 0),
        row(SaveBox, "Einstellungen der Boxfenster speichern", "save the settings of the box windows", 0),
        row(SaveFilter, "Einstellungen der Filterfenster speichern", "save the settings of the filter windows", 0),
        row(SaveHousings, "Einstellungen der Gehäusefenster speichern", "save the settings of the enclosure windows", 0),
        row(AskBeforeOWmess, "vor Überschreiben von Messungen fragen", "ask before measurements are overwritten", 0),
        row(AskBeforeOWbsim, "vor Überschreiben von Boxsimulationen fragen", "ask before box simulations are overwritten", 0),
        row(AskBeforeOWfsim, "vor Überschreiben von Filtersimulationen fragen", "ask before filter simulations are overwritten", 0),
        row(AskBeforeOWRCf, "vor Ändern der Filterkette fragen", "ask before the filter chain is changed", 0),
        row(NoCheckEnd, "beim Beenden nicht nachfragen", "do not ask when the program ends", 0),
        row(AboutAtStart, "Info-Fenster beim Start zeigen", "show the about window at start", 0),
        row(SuppressFolderWarning, "keine Warnung bei Systemordnern", "no warning for system folders", 0),
        row(UseOnlineHelp, "Online-Hilfe benutzen", "use the online help", 0),
        row(OnlineHelpHost, "Adresse der Online-Hilfe", "address of the online help", 4),
        row(DefaultInitDir, "Startordner der Dateidialoge", "initial folder of the file dialogs", 4),
        choice(WindowColorKey, "Fensterfarbe", "window colour", 1,
               {{"Standard", "standard"}, {"weiß", "white"}, {"Desktop-Farbe", "desktop colour"}}),
        row(SpaceSide, "Diagrammrand seitlich (Pixel)", "chart margin at the sides (pixels)", 1),
        row(SpaceBottom, "Diagrammrand unten (Pixel)", "chart margin at the bottom (pixels)", 1),
        row(SpaceText, "Abstand der Frequenztexte (Pixel)", "distance of the frequency texts (pixels)", 1),
        row(SpaceTextSide, "Abstand der Werttexte (Pixel)", "distance of the value texts (pixels)", 1),
        row(WoodDensity, "Holzdichte (kg/m³)", "wood density (kg/m³)", 1),
        row(MaxFraction, "größter Nenner der Zollbrüche", "largest denominator of inch fractions", 1),
        spin(CsvSeparation, "Trennzeichen (Zeichencode, 256 = eigenes)", "separator (character code, 256 = own character)", 2),
        row(CsvSepChar, "eigenes Trennzeichen", "own separator", 2),
        row(CsvQuoteTexts, "Texte in Anführungszeichen", "quote the texts", 2),
        row(CsvQuoteOpen, "Anführungszeichen vorn", "opening quote", 2),
        row(CsvQuoteClose, "Anführungszeichen hinten", "closing quote", 2),
        row(CsvFileExt, "Endung der Exportdateien", "extension of export files", 2),
        choice(NumberSeparation, "Dezimalzeichen", "decimal mark", 2,
               {{"nach Sprache", "by language"}, {"Komma", "comma"}, {"Punkt", "point"}}),
        row(ExportPhase, "Phase exportieren", "export the phase", 2),
        choice(ExportResolution, "Auflösung", "resolution", 2,
               {{"jeder 30. Punkt", "every 30th point"}, {"jeder 15. Punkt", "every 15th point"},
                {"jeder 10. Punkt", "every 10th point"}, {"jeder 6. Punkt", "every 6th point"},
                {"jeder 5. Punkt", "every 5th point"}, {"jeder 4. Punkt", "every 4th point"},
                {"jeder 3. Punkt", "every 3rd point"}, {"jeder 2. Punkt", "every 2nd point"},
                {"jeder Punkt", "every point"}}),
        choice(keys::ExportLowerFrequency, "untere Frequenz", "lower frequency", 2,
               {{"2 Hz", "2 Hz"}, {"5 Hz", "5 Hz"}, {"10 Hz", "10 Hz"}, {"20 Hz", "20 Hz"}, {"50 Hz", "50 Hz"},
                {"100 Hz", "100 Hz"}}),
        choice(ExportUpperFrequency, "obere Frequenz", "upper frequency", 2,
               {{"10 kHz", "10 kHz"}, {"20 kHz", "20 kHz"}, {"40 kHz", "40 kHz"}, {"50 kHz", "50 kHz"},
                {"100 kHz", "100 kHz"}}),
    };
}

// Indexed by the selection in ComboBoxDir, so both caption lists must keep this order. Index 3,
// "folder", is the own folder, and ComboBoxDirChange relies on that number.
const char* const kDirModes[4] = {"win", "app", "tmp", "folder"};

std::string intText(int v) { return std::to_string(v); }

// The range is compared as double, before any conversion to int, so a long number such as
// 99999999999 fails against 0 to 255 instead of overflowing. Once this returns true, the callers
// can convert the text to int without loss.
bool validInt(const std::string& text, int lo, int hi) {
    if (!IsIntegerText(text)) return false;
    const double v = ParseNumber(text);
    return v >= lo && v <= hi;
}

}  // namespace

// The order matters: the captions are written into the controls and end in validate, which reads
// nearly all of them, so the controls must exist first. The handlers come last, so filling the
// controls here cannot reach them.
Toptions::Toptions() : Form("options"), entries_(entryRows()) {
    createControls();
    SetCaptionsGerman();
    connectHandlers();
}

void Toptions::createControls() {
    setClientSize(640, 520);
    setBorderStyle(platform::FormBorder::Dialog);
    PageControl1 = make<PageControl>(nullptr, "PageControl1");
    PageControl1->setBounds(8, 8, 624, 460);
    // The captions stay empty until setPageCaptions fills them in the current language.
    for (int p = 0; p < 5; ++p) PageControl1->addPage("TabSheet" + std::to_string(p + 1), "");
    // Counts the table rows placed on each page. The counts are used again after the loop to put
    // the fixed controls below the last table row.
    int row[5] = {0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // A reference, not a copy: the loop stores the pointers to the new controls in the entry,
        // and the other methods find them there.
        Entry& e = entries_[i];
        Control* page = PageControl1->page(e.page);
        // The counter is raised after use, so the rows of a page start at 12, 38, 64 and so on.
        const int y = 12 + row[e.page]++ * 26;
        const std::string name = std::string(e.section) + "_" + e.key;
        // A check box carries its own caption, so its label stays null; the caption methods take a
        // null label as the sign to caption the input itself.
        if (e.kind == Entry::Bool) {
            auto* box = make<CheckBox>(page, "CheckBox_" + name);
            box->setBounds(12, y, 590, 20);
            e.input = box;
        } else {
            e.label = make<Label>(page, "Label_" + name);
            e.label->setBounds(12, y + 3, 380, 18);
            // Tested before the edit is made, because a row with choices is of kind Int as well.
            // Its list replaces the edit, and arrows are not considered for it.
            if (!e.choices.empty()) {
                auto* box = make<ComboBox>(page, "ComboBox_" + name);
                box->setStyle(ComboStyle::DropDownList);
                box->setBounds(400, y, 160, 22);
                e.input = box;
                continue;
            }
            auto* edit = make<Edit>(page, "Edit_" + name);
            // A number edit ends at 400 + 80 = 480, which leaves one pixel before the arrows at
            // 481.
            edit->setBounds(400, y, e.kind == Entry::Text ? 200 : 80, 22);
            e.input = edit;
            if (e.spin) {
                e.arrows = make<UpDown>(page, "UpDown_" + name);
                e.arrows->setBounds(481, y, 17, 22);
                // These are the limits validate checks the edit against, so stepping with the
                // arrows cannot leave the valid range.
                e.arrows->setMin(e.minValue);
                e.arrows->setMax(e.maxValue);
            }
        }
    }
    Control* general = PageControl1->page(0);
    LabelSprache = make<Label>(general, "LabelSprache");
    // Page 0 has 14 table rows, so the language row starts at 12 + 14 * 26 = 376 and its label
    // three pixels lower.
    LabelSprache->setBounds(12, 12 + row[0] * 26 + 3, 380, 18);
    ComboBoxSprache = make<ComboBox>(general, "ComboBoxSprache");
    ComboBoxSprache->setStyle(ComboStyle::DropDownList);
    ComboBoxSprache->setItems({"deutsch", "english"});
    ComboBoxSprache->setBounds(400, 12 + row[0] * 26, 120, 22);

    Control* colours = PageControl1->page(3);
    // ColorEdits is filled row by row, red, green, blue, so the edit for row k and part c is at k
    // * 3 + c: green of the third row is 2 * 3 + 1 = 7. The settings keys count the rows from 1,
    // hence k + 1.
    for (int k = 0; k < 6; ++k) {
        const int y = 12 + k * 34;
        auto* label = make<Label>(colours, "LabelColor" + std::to_string(k + 1));
        label->setBounds(12, y + 3, 120, 18);
        ColorLabels.push_back(label);
        for (int c = 0; c < 3; ++c) {
            auto* edit = make<Edit>(colours, std::string("Edit") + keys::CompareColor(k + 1, c).name);
            edit->setBounds(140 + c * 60, y, 50, 22);
            ColorEdits.push_back(edit);
        }
        auto* shape = make<Shape>(colours, "ShapeColor" + std::to_string(k + 1));
        shape->setBounds(330, y, 40, 22);
        ColorShapes.push_back(shape);
        auto* button = make<Button>(colours, "ButtonColor" + std::to_string(k + 1));
        button->setBounds(380, y, 30, 22);
        button->setCaption("...");
        // The six buttons share one handler, which learns its row from this tag.
        button->setTag(k);
        ColorButtons.push_back(button);
    }

    Control* files = PageControl1->page(4);
    // With the two table rows of page 4 this is 12 + 52 + 14 = 78; the 14 sets the location
    // controls apart from the rows above.
    const int top = 12 + row[4] * 26 + 14;
    LabelDir = make<Label>(files, "LabelDir");
    LabelDir->setBounds(12, top + 3, 380, 18);
    ComboBoxDir = make<ComboBox>(files, "ComboBoxDir");
    ComboBoxDir->setStyle(ComboStyle::DropDownList);
    ComboBoxDir->setBounds(400, top, 200, 22);
    LabelIniFolder = make<Label>(files, "LabelIniFolder");
    LabelIniFolder->setBounds(12, top + 31, 380, 18);
    EditIniFolder = make<Edit>(files, "EditIniFolder");
    EditIniFolder->setBounds(400, top + 28, 200, 22);
    LabelIniFile = make<Label>(files, "LabelIniFile");
    LabelIniFile->setBounds(12, top + 59, 380, 18);
    EditIniFile = make<Edit>(files, "EditIniFile");
    EditIniFile->setBounds(400, top + 56, 200, 22);

    ButtonOK = make<Button>(nullptr, "ButtonOK");
    ButtonOK->setBounds(372, 480, 80, 28);
    ButtonOK->setDefault(true);
    ButtonCancel = make<Button>(nullptr, "ButtonCancel");
    ButtonCancel->setBounds(460, 480, 80, 28);
    ButtonCancel->setCancel(true);
    ButtonDefaults = make<Button>(nullptr, "ButtonDefaults");
    ButtonDefaults->setBounds(8, 480, 140, 28);
}

void Toptions::connectHandlers() {
    OnShow = handler(this, &Toptions::FormShow);
    for (Entry& e : entries_) {
        // The cast gives null for check boxes and lists, which cannot hold an invalid value and so
        // need no check on change.
        if (auto* edit = dynamic_cast<Edit*>(e.input)) edit->OnChange = handler(this, &Toptions::InputChange);
        // A lambda instead of handler(), because this event also passes the button that was
        // pressed.
        if (e.arrows) e.arrows->OnClick = [this](Control& sender, UpDownButton button) { SpinClick(sender, button); };
    }
    for (Edit* edit : ColorEdits) edit->OnChange = handler(this, &Toptions::InputChange);
    for (Button* b : ColorButtons) b->OnClick = handler(this, &Toptions::ColorButtonClick);
    // The file name is not a row of the table, so the loop above does not reach it although
    // validate checks it.
    EditIniFile->OnChange = handler(this, &Toptions::InputChange);
    ComboBoxDir->OnChange = handler(this, &Toptions::ComboBoxDirChange);
    ButtonOK->OnClick = handler(this, &Toptions::ButtonOKClick);
    ButtonCancel->OnClick = handler(this, &Toptions::ButtonCancelClick);
    ButtonDefaults->OnClick = handler(this, &Toptions::ButtonDefaultsClick);
}

// Works at any time after createControls, and FormShow runs it again at every showing in German.
// Its English twin must set the same controls, or texts of the other language would remain.
void Toptions::SetCaptionsGerman() {
    setCaption("Optionen");
    setPageCaptions({"Allgemein", "Fenster", "Export", "Farben", "Dateien"});
    // A row with a label shows its text there, a check box shows it itself. In a list the item
    // texts change too, while their order and so their stored numbers stay.
    for (Entry& e : entries_) {
        (e.label ? static_cast<Control*>(e.label) : e.input)->setCaption(e.german);
        if (auto* box = dynamic_cast<ComboBox*>(e.input)) {
            // Kept and set again after the items are replaced, so that a change of language does
            // not lose the choice.
            const int index = box->itemIndex();
            std::vector<std::string> items;
            for (const auto& c : e.choices) items.push_back(c.first);
            box->setItems(items);
            box->setItemIndex(index);
        }
    }
    LabelSprache->setCaption("Sprache");
    for (int k = 0; k < 6; ++k) ColorLabels[std::size_t(k)]->setCaption("Vergleich " + std::to_string(k + 1) + " (R G B)");
    LabelDir->setCaption("Ordner der Einstellungsdatei");
    // Same order as kDirModes. The selection itself comes from loadValues, which FormShow calls
    // after the captions.
    ComboBoxDir->setItems({"Konfigurationsordner", "Programmordner", "temporärer Ordner", "eigener Ordner"});
    LabelIniFolder->setCaption("Pfad des eigenen Ordners");
    LabelIniFile->setCaption("Name der Einstellungsdatei");
    ButtonOK->setCaption("OK");
    ButtonCancel->setCaption("Abbrechen");
    ButtonDefaults->setCaption("Standardwerte");
    // Last, because setPageCaptions has already run validate with the previous english_.
    // applyHints sets the new language and validates again, so OK's hint ends up in the right one.
    applyHints(false);
}

// Mirrors SetCaptionsGerman with the second text of each choice pair.
void Toptions::SetCaptionsEnglish() {
    setCaption("Options");
    setPageCaptions({"General", "Windows", "Export", "Colours", "Files"});
    for (Entry& e : entries_) {
        (e.label ? static_cast<Control*>(e.label) : e.input)->setCaption(e.english);
        if (auto* box = dynamic_cast<ComboBox*>(e.input)) {
            const int index = box->itemIndex();
            std::vector<std::string> items;
            for (const auto& c : e.choices) items.push_back(c.second);
            box->setItems(items);
            box->setItemIndex(index);
        }
    }
    LabelSprache->setCaption("language");
    for (int k = 0; k < 6; ++k) ColorLabels[std::size_t(k)]->setCaption("compare " + std::to_string(k + 1) + " (R G B)");
    LabelDir->setCaption("folder of the settings file");
    ComboBoxDir->setItems({"configuration folder", "program folder", "temporary folder", "own folder"});
    LabelIniFolder->setCaption("path of the own folder");
    LabelIniFile->setCaption("name of the settings file");
    ButtonOK->setCaption("OK");
    ButtonCancel->setCaption("Cancel");
    ButtonDefaults->setCaption("defaults");
    applyHints(true);
}

// The language is read first because it selects the captions. loadValues comes last, as the
// captions refill the lists whose selections it sets; it also discards whatever was typed before
// an earlier Cancel.
void Toptions::FormShow(Control&) {
    readLanguage();
    if (isEnglish())
        SetCaptionsEnglish();
    else
        SetCaptionsGerman();
    setColor(WindowColor(keys::WindowColorKey.read(SettingsStore())));
    loadValues();
}

// Follows the kind of input: a check box by the row's kind, then a list by its control type, and
// the remaining rows are edits.
void Toptions::loadValues() {
    const IniFile ini = SettingsStore();
    for (Entry& e : entries_) {
        if (e.kind == Entry::Bool) {
            static_cast<CheckBox*>(e.input)->setChecked(ini.readBool(e.section, e.key, e.defaultText() == "1"));
        } else if (auto* box = dynamic_cast<ComboBox*>(e.input)) {
            // A stored value outside the list shows the default.
            int value = ini.readInteger(e.section, e.key, e.defaultNumber);
            if (value < e.minValue || value > e.maxValue) value = e.defaultNumber;
            // The reverse of the sum in saveValues: with a smallest value of 1, a stored 3 selects
            // index 2.
            box->setItemIndex(value - e.minValue);
        } else {
            // Numbers are read as text too, so an unusable stored value appears as it stands and
            // validate marks it red, instead of being replaced unseen.
            static_cast<Edit*>(e.input)->setText(ini.readString(e.section, e.key, e.defaultText()));
        }
    }
    // Whatever is stored other than "english" selects German.
    ComboBoxSprache->setItemIndex(keys::Language.read(ini) == "english" ? 1 : 0);
    for (int k = 0; k < 6; ++k)
        for (int c = 0; c < 3; ++c) {
            // Unlike the number edits of the table, a stored colour part outside its range is
            // pulled to the nearest limit before it is shown.
            const keys::IntKey key = keys::CompareColor(k + 1, c);
            ColorEdits[std::size_t(k * 3 + c)]->setText(intText(ClampInt(key.read(ini), key.minValue, key.maxValue)));
        }
    const SettingsLocation location = LocateSettingsFile();
    // Starts at the own folder, so a mode that is none of the first three is shown as that one
    // too.
    int mode = 3;
    for (int m = 0; m < 3; ++m)
        if (location.dirMode == kDirModes[m]) mode = m;
    ComboBoxDir->setItemIndex(mode);
    EditIniFolder->setText(location.folder);
    EditIniFile->setText(location.fileName);
    // Called directly to bring the own folder's edit in line with the mode just selected.
    ComboBoxDirChange(*ComboBoxDir);
    // Checks once more when all fields are filled, since a check during the filling may have seen
    // old and new values side by side.
    validate();
}

void Toptions::ComboBoxDirChange(Control&) {
    const bool own = ComboBoxDir->itemIndex() == 3;
    EditIniFolder->setEnabled(own);
    EditIniFolder->setReadOnly(!own);
    LabelIniFolder->setEnabled(own);
    EditIniFolder->setShowHint(true);
    // The hint explains the greyed edit and is empty when the edit can be used. It depends on
    // english_, which is why applyHints calls this method after a change of language.
    EditIniFolder->setHint(own ? std::string() : english_ ? "used only with \"own folder\""
                                                          : "nur bei „eigener Ordner“ benutzt");
}

void Toptions::applyHints(bool english) {
    // Each number edit states its range; the file name what it may hold; OK why it is greyed.
    english_ = english;
    rules_.clear();
    // The hints below hold the addresses of elements of rules_, so the vector must not move while
    // it grows. One place per entry plus one for the colours is enough for every push_back that
    // follows.
    rules_.reserve(entries_.size() + 1);
    std::vector<frame::RangeHint> hints;
    for (Entry& e : entries_) {
        auto* edit = dynamic_cast<Edit*>(e.input);
        // Lists are Int rows without an edit; they offer only valid values and need no range hint.
        if (e.kind != Entry::Int || !edit) continue;
        rules_.push_back({.valid = frame::between(e.minValue, e.maxValue)});
        hints.push_back({edit, &rules_.back()});
    }
    rules_.push_back({.valid = frame::between(0, 255)});
    // All colour edits point to the one rule just added, 0 to 255.
    for (Edit* edit : ColorEdits) hints.push_back({edit, &rules_.back()});
    frame::applyRangeHints(hints, english);
    for (const frame::RangeHint& h : hints) h.control->setShowHint(true);
    EditIniFile->setHint(english ? "a file name without a folder (no \"/\")" : "ein Dateiname ohne Ordner (kein \"/\")");
    EditIniFile->setShowHint(true);
    ButtonOK->setShowHint(true);
    ComboBoxDirChange(*ComboBoxDir);
    validate();
}

// Checks everything anew at each call and does not stop at the first bad field, so all of them are
// marked at once. Besides returning the result it sets the field colours, the page captions, the
// colour samples and the OK button.
bool Toptions::validate() {
    bool ok = true;
    std::vector<bool> pageValid(5, true);
    for (Entry& e : entries_) {
        if (e.kind != Entry::Int) continue;
        auto* edit = dynamic_cast<Edit*>(e.input);
        if (!edit) continue;   // a list holds only valid values
        const bool valid = validInt(edit->text(), e.minValue, e.maxValue);
        edit->setColor(valid ? colors::Window : colors::Red);
        // The arrows follow the typed number: after typing 44 the next click steps on from 44, not
        // from the position of the last click.
        if (valid && e.arrows) e.arrows->setPosition(int(ParseNumber(edit->text())));
        ok = ok && valid;
        if (!valid) pageValid[std::size_t(e.page)] = false;
    }
    for (int k = 0; k < 6; ++k) {
        // The three parts are judged together, because the sample can show a colour only when the
        // whole row is valid.
        int rgbValue[3] = {0, 0, 0};
        bool rowValid = true;
        for (int c = 0; c < 3; ++c) {
            Edit* edit = ColorEdits[std::size_t(k * 3 + c)];
            // The limits repeat those of the shared colour rule in applyHints; a change must be
            // made in both places or the hint would state a wrong range.
            const bool valid = validInt(edit->text(), 0, 255);
            edit->setColor(valid ? colors::Window : colors::Red);
            if (valid) rgbValue[c] = int(ParseNumber(edit->text()));
            rowValid = rowValid && valid;
        }
        ok = ok && rowValid;
        if (!rowValid) pageValid[3] = false;
        Brush b;
        // A row with a bad part shows the neutral button colour instead of a mixture with a zero
        // in it.
        b.color = rowValid ? rgb(rgbValue[0], rgbValue[1], rgbValue[2]) : colors::BtnFace;
        ColorShapes[std::size_t(k)]->setBrush(b);
    }
    const std::string file = EditIniFile->text();
    // saveValues appends the name to the folder as it stands, so a "/" would lead into another
    // folder, and "." or ".." would name a folder instead of a file.
    const bool fileValid = !file.empty() && file.find('/') == std::string::npos && file != "." && file != "..";
    EditIniFile->setColor(fileValid ? colors::Window : colors::Red);
    ok = ok && fileValid;
    if (!fileValid) pageValid[4] = false;
    // Built from the plain captions in pageCaptions_, never from the shown ones, so " (!)" cannot
    // pile up and vanishes once the page is valid.
    for (std::size_t p = 0; p < pageCaptions_.size() && p < pageValid.size(); ++p)
        PageControl1->page(int(p))->setCaption(pageCaptions_[p] + (pageValid[p] ? "" : " (!)"));
    ButtonOK->setEnabled(ok);
    ButtonOK->setHint(ok ? std::string()
                         : english_ ? "disabled: check the fields marked red, on the pages marked (!)"
                                    : "gesperrt: rot markierte Felder prüfen, auf den mit (!) markierten Seiten");
    return ok;
}

void Toptions::InputChange(Control&) { validate(); }

void Toptions::setPageCaptions(const std::vector<std::string>& captions) {
    // The plain captions must be stored before validate runs, which adds the marks to them again.
    pageCaptions_ = captions;
    for (std::size_t p = 0; p < captions.size(); ++p) PageControl1->page(int(p))->setCaption(captions[p]);
    validate();
}

// Finds the row by the address of its arrows; rows without arrows hold null and cannot match. This
// is the opposite way to validate, which moves the arrows to the typed number.
void Toptions::SpinClick(Control& sender, UpDownButton) {
    for (Entry& e : entries_)
        if (e.arrows == &sender) static_cast<Edit*>(e.input)->setText(intText(e.arrows->position()));
}

void Toptions::ColorButtonClick(Control& sender) {
    const int k = sender.tag();
    Edit* r = ColorEdits[std::size_t(k * 3)];
    Edit* g = ColorEdits[std::size_t(k * 3 + 1)];
    Edit* b = ColorEdits[std::size_t(k * 3 + 2)];
    const Color initial = rgb(int(ParseNumber(r->text())), int(ParseNumber(g->text())), int(ParseNumber(b->text())));
    // An empty result leaves the three edits as they were.
    if (auto chosen = services().colorDialog(initial)) {
        r->setText(intText(redOf(*chosen)));
        g->setText(intText(greenOf(*chosen)));
        b->setText(intText(blueOf(*chosen)));
    }
}

// Returns false before anything is written when an input is invalid. A changed location is settled
// before the values are written, and a failed copy leaves by an IniFileError.
bool Toptions::saveValues() {
    if (!validate()) return false;
    // Where the settings go first: a new location takes the current file along.
    SettingsLocation location = LocateSettingsFile();
    // Without a selection the first mode, "win", is taken, so the index into kDirModes is valid.
    const int mode = ComboBoxDir->itemIndex() < 0 ? 0 : ComboBoxDir->itemIndex();
    SettingsLocation wanted = location;
    wanted.dirMode = kDirModes[mode];
    wanted.folder = EditIniFolder->text();
    wanted.fileName = EditIniFile->text();
    // Folder and name are joined without a separator, so settingsFolderFor has to deliver the
    // folder with its closing one.
    wanted.settingsFile = settingsFolderFor(wanted.dirMode, wanted.folder) + wanted.fileName;
    // Mode and folder are compared as well as the path: two modes can lead to the same file, and
    // the new choice must still be remembered.
    if (wanted.settingsFile != AppSettings.SettingsFile || wanted.dirMode != location.dirMode ||
        wanted.folder != location.folder) {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::create_directories(fs::path(wanted.settingsFile).parent_path(), ec);
        // A file already at the new place is not overwritten by the copy. It stays, and the values
        // from this window are then written into it.
        if (!fs::exists(wanted.settingsFile, ec) && fs::exists(AppSettings.SettingsFile, ec))
            fs::copy_file(AppSettings.SettingsFile, wanted.settingsFile, ec);
        // Thrown before the new location is stored or applied, so the old one remains in force.
        if (ec) throw IniFileError("cannot copy the settings to " + wanted.settingsFile + ": " + ec.message());
        WriteSettingsLocation(wanted);
        ApplySettingsLocation(wanted);
    }
    // Opened only now, after a changed location has been applied, so that the values go to the new
    // place.
    IniFile ini = SettingsStore();
    // The list is tested before the Int kind, because rows with choices are Int too and their
    // input is no Edit. A list without a selection, index -1, is stored as the smallest value.
    for (const Entry& e : entries_) {
        if (e.kind == Entry::Bool)
            ini.writeBool(e.section, e.key, static_cast<CheckBox*>(e.input)->checked());
        else if (auto* box = dynamic_cast<ComboBox*>(e.input))
            ini.writeInteger(e.section, e.key, e.minValue + std::max(0, box->itemIndex()));
        else if (e.kind == Entry::Int)
            ini.writeInteger(e.section, e.key, int(ParseNumber(static_cast<Edit*>(e.input)->text())));
        else
            ini.writeString(e.section, e.key, static_cast<Edit*>(e.input)->text());
    }
    for (int k = 0; k < 6; ++k)
        for (int c = 0; c < 3; ++c)
            keys::CompareColor(k + 1, c).write(ini, int(ParseNumber(ColorEdits[std::size_t(k * 3 + c)]->text())));
    keys::Language.write(ini, ComboBoxSprache->itemIndex() == 1 ? "english" : "deutsch");
    // The running program works with its own copy of the settings, so they are read again once
    // everything is written.
    ReadAppSettings();
    ReadCsvSettings();
    return true;
}

void Toptions::ButtonOKClick(Control&) {
    // Must be taken before saveValues, which may change the language, or the comparison at the end
    // would find no difference.
    const bool wasEnglish = isEnglish();
    // With invalid input the window stays open and the marks show what to correct.
    if (!saveValues()) return;
    hide();
    if (Form1) {
        Form1->applyOptions();
        Form1->RefreshMainPanel(AppSettings.CurrentPanel);
        Form1->invalidate();
    }
    if (isEnglish() != wasEnglish) frame::applyLanguageToEveryWindow();
}

// Nothing has to be undone: the settings are written only in saveValues, and the next showing
// loads the stored values again.
void Toptions::ButtonCancelClick(Control&) { hide(); }

// Changes only the controls; the defaults reach the settings file with OK, and Cancel still drops
// them. The language and the location of the settings file are left alone.
void Toptions::ButtonDefaultsClick(Control&) {
    for (Entry& e : entries_) {
        if (e.kind == Entry::Bool)
            static_cast<CheckBox*>(e.input)->setChecked(e.defaultText() == "1");
        else if (auto* box = dynamic_cast<ComboBox*>(e.input))
            box->setItemIndex(e.defaultNumber - e.minValue);
        else
            static_cast<Edit*>(e.input)->setText(e.defaultText());
    }
    for (int k = 0; k < 6; ++k)
        for (int c = 0; c < 3; ++c)
            ColorEdits[std::size_t(k * 3 + c)]->setText(intText(keys::CompareColor(k + 1, c).defaultValue));
}
