/*
 * Edits the program's settings in a five-page dialog built mostly from one table, whose rows give
 * the ini section and key, the kind, default, range, captions and page of a setting. Each showing
 * picks the language and reloads the controls from the settings store, so edits left by a
 * cancelled session are dropped. Validation colours bad fields red and blocks OK while any remain.
 * OK first settles where the settings file lives, then writes the values there, rereads them into
 * the shared settings and updates the main window. Language, comparison colours and file location
 * have their own controls outside the table.
 */
#include "shell/options.h"

#include <filesystem>

#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "core/window_color.h"
#include "platform/ini_file.h"
#include "platform/services.h"
#include "shell/main_window.h"
#include "shell/settings_location.h"

using namespace platform;

Toptions* options = nullptr;

namespace {

using E = Toptions::Entry;

// The pages: 0 general, 1 charts and windows, 2 export, 3 colours, 4 files and folders.
const E kEntries[] = {
    {"Options", "AutoBoxSim", E::Bool, "1", 0, 0, "Boxsimulation bei jeder Eingabe zeichnen", "draw box simulations at every input", 0},
    {"Options", "AutoFilterSim", E::Bool, "1", 0, 0, "Filtersimulation bei jeder Eingabe zeichnen", "draw filter simulations at every input", 0},
    {"Options", "AutohousingSim", E::Bool, "1", 0, 0, "Gehäusezeichnung bei jeder Eingabe", "draw enclosures at every input", 0},
    {"Options", "SaveBox", E::Bool, "0", 0, 0, "Einstellungen der Boxfenster speichern", "save the settings of the box windows", 0},
    {"Options", "SaveFilter", E::Bool, "0", 0, 0, "Einstellungen der Filterfenster speichern", "save the settings of the filter windows", 0},
    {"Options", "SaveHousings", E::Bool, "0", 0, 0, "Einstellungen der Gehäusefenster speichern", "save the settings of the enclosure windows", 0},
    {"Options", "AskBeforeOWmess", E::Bool, "1", 0, 0, "vor Überschreiben von Messungen fragen", "ask before measurements are overwritten", 0},
    {"Options", "AskBeforeOWbsim", E::Bool, "1", 0, 0, "vor Überschreiben von Boxsimulationen fragen", "ask before box simulations are overwritten", 0},
    {"Options", "AskBeforeOWfsim", E::Bool, "1", 0, 0, "vor Überschreiben von Filtersimulationen fragen", "ask before filter simulations are overwritten", 0},
    {"Options", "AskBeforeOWRCf", E::Bool, "1", 0, 0, "vor Ändern der Filterkette fragen", "ask before the filter chain is changed", 0},
    {"Options", "NoCheckEnd", E::Bool, "0", 0, 0, "beim Beenden nicht nachfragen", "do not ask when the program ends", 0},
    {"Options", "AboutAtStart", E::Bool, "0", 0, 0, "Info-Fenster beim Start zeigen", "show the about window at start", 0},
    {"Options", "SuppressFolderWarning", E::Bool, "0", 0, 0, "keine Warnung bei Systemordnern", "no warning for system folders", 0},
    {"Options", "UseOnlineHelp", E::Bool, "1", 0, 0, "Online-Hilfe benutzen", "use the online help", 0},
    {"Options", "OnlineHelpHost", E::Text, "", 0, 0, "Adresse der Online-Hilfe", "address of the online help", 4},
    {"Options", "defaultinitdir", E::Text, "", 0, 0, "Startordner der Dateidialoge", "initial folder of the file dialogs", 4},
    {"Options", "color", E::Int, "0", 0, 2, "Fensterfarbe (0 Standard, 1 weiß, 2 Desktop)", "window colour (0 standard, 1 white, 2 desktop)", 1},
    {"Options", "spaceside", E::Int, "20", 0, 300, "Diagrammrand seitlich (Pixel)", "chart margin at the sides (pixels)", 1},
    {"Options", "spacebottom", E::Int, "25", 0, 300, "Diagrammrand unten (Pixel)", "chart margin at the bottom (pixels)", 1},
    {"Options", "spacetext", E::Int, "20", 0, 300, "Abstand der Frequenztexte (Pixel)", "distance of the frequency texts (pixels)", 1},
    {"Options", "spacetextside", E::Int, "3", 0, 300, "Abstand der Werttexte (Pixel)", "distance of the value texts (pixels)", 1},
    {"Options", "holzdichte", E::Int, "680", 100, 3000, "Holzdichte (kg/m³)", "wood density (kg/m³)", 1},
    {"unitcalc", "maxfraction", E::Int, "12", 2, 144, "größter Nenner der Zollbrüche", "largest denominator of inch fractions", 1},
    {"Options", "CSV_separation", E::Int, "9", 0, 256, "Trennzeichen (Code, 256 = eigenes)", "separator (code, 256 = own character)", 2},
    {"Options", "CSV_sep_char", E::Text, ":", 0, 0, "eigenes Trennzeichen", "own separator", 2},
    {"Options", "CSV_OCR", E::Bool, "0", 0, 0, "Texte in Anführungszeichen", "quote the texts", 2},
    {"Options", "CSV_char", E::Text, "\"", 0, 0, "Anführungszeichen vorn", "opening quote", 2},
    {"Options", "CSV_char2", E::Text, "", 0, 0, "Anführungszeichen hinten", "closing quote", 2},
    {"Options", "CSV_fileext", E::Text, "txt", 0, 0, "Endung der Exportdateien", "extension of export files", 2},
    {"Filterexport", "nrseparation", E::Int, "2", 0, 2, "Dezimalzeichen (0 Sprache, 1 Komma, 2 Punkt)", "decimal mark (0 language, 1 comma, 2 point)", 2},
    {"Filterexport", "phase", E::Bool, "1", 0, 0, "Phase exportieren", "export the phase", 2},
    {"Filterexport", "svpd", E::Int, "8", 0, 8, "Auflösung (0 grob .. 8 jeder Punkt)", "resolution (0 coarse .. 8 every point)", 2},
    {"Filterexport", "sfu", E::Int, "2", 0, 5, "untere Frequenz (0: 2 Hz .. 5: 100 Hz)", "lower frequency (0: 2 Hz .. 5: 100 Hz)", 2},
    {"Filterexport", "sfo", E::Int, "1", 0, 4, "obere Frequenz (0: 10 kHz .. 4: 100 kHz)", "upper frequency (0: 10 kHz .. 4: 100 kHz)", 2},
};

// One row per comparison curve, in the order of kColorKeys; the second row, {0, 0, 255}, is blue.
// These values serve both for missing keys and for the defaults button.
const int kDefaultColors[6][3] = {{0, 0, 0}, {0, 0, 255}, {255, 0, 0}, {128, 128, 128}, {0, 255, 0}, {0, 128, 0}};
// Joined with a row number counted from 1 to form the ini keys, such as "Red1" or "Blue6".
const char* const kColorKeys[3] = {"Red", "Green", "Blue"};
// The position is the item index in ComboBoxDir, so both caption methods must list the folders in
// this order.
const char* const kDirModes[4] = {"win", "app", "tmp", "folder"};

std::string intText(int v) { return std::to_string(v); }

// The text must have integer form before it is parsed. The limits are compared as double, so a
// very long row of digits is refused here and does not reach the int conversions that follow a
// successful check.
bool validInt(const std::string& text, int lo, int hi) {
    if (!IsIntegerText(text)) return false;
    const double v = ParseNumber(text);
    return v >= lo && v <= hi;
}

}  // namespace

// The form works on its own copy of the table because each entry also stores pointers to the
// controls made for it. createControls has to run first: the captions and handlers reach the
// controls through those pointers.
Toptions::Toptions() : Form("options"), entries_(std::begin(kEntries), std::end(kEntries)) {
    createControls();
    SetCaptionsGerman();
    connectHandlers();
}

void Toptions::createControls() {
    setClientSize(640, 520);
    PageControl1 = make<PageControl>(nullptr, "PageControl1");
    PageControl1->setBounds(8, 8, 624, 460);
    for (int p = 0; p < 5; ++p) PageControl1->addPage("TabSheet" + std::to_string(p + 1), "");
    int row[5] = {0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        Control* page = PageControl1->page(e.page);
        // Each page counts its own rows, 26 pixels apart, so table order is screen order within a
        // page. The third row of a page lies at 12 + 2 * 26 = 64.
        const int y = 12 + row[e.page]++ * 26;
        // The section is part of the control name, which keeps equal keys from different sections
        // apart: "phase" becomes "Filterexport_phase".
        const std::string name = std::string(e.section) + "_" + e.key;
        // A check box shows its own caption, so e.label stays null for these entries. The caption
        // methods use that to choose which control to label.
        if (e.kind == Entry::Bool) {
            auto* box = make<CheckBox>(page, "CheckBox_" + name);
            box->setBounds(12, y, 590, 20);
            e.input = box;
        } else {
            e.label = make<Label>(page, "Label_" + name);
            e.label->setBounds(12, y + 3, 380, 18);
            auto* edit = make<Edit>(page, "Edit_" + name);
            edit->setBounds(400, y, e.kind == Entry::Text ? 200 : 80, 22);
            e.input = edit;
        }
    }
    Control* general = PageControl1->page(0);
    LabelSprache = make<Label>(general, "LabelSprache");
    // The row counter of page 0 now stands after its last table entry, so the language row follows
    // directly: 14 entries put it at 12 + 14 * 26 = 376. Adding an entry to that page moves it
    // down.
    LabelSprache->setBounds(12, 12 + row[0] * 26 + 3, 380, 18);
    ComboBoxSprache = make<ComboBox>(general, "ComboBoxSprache");
    ComboBoxSprache->setStyle(ComboStyle::DropDownList);
    // Index 0 is German and 1 English; loading and saving rely on this order.
    ComboBoxSprache->setItems({"deutsch", "english"});
    ComboBoxSprache->setBounds(400, 12 + row[0] * 26, 120, 22);

    Control* colours = PageControl1->page(3);
    // The edits go into one flat list, three per row, so colour part c of row k is element k * 3 +
    // c. Green in the third row (k = 2, c = 1) is element 7.
    for (int k = 0; k < 6; ++k) {
        const int y = 12 + k * 34;
        auto* label = make<Label>(colours, "LabelColor" + std::to_string(k + 1));
        label->setBounds(12, y + 3, 120, 18);
        ColorLabels.push_back(label);
        for (int c = 0; c < 3; ++c) {
            auto* edit = make<Edit>(colours, std::string("Edit") + kColorKeys[c] + std::to_string(k + 1));
            edit->setBounds(140 + c * 60, y, 50, 22);
            ColorEdits.push_back(edit);
        }
        auto* shape = make<Shape>(colours, "ShapeColor" + std::to_string(k + 1));
        shape->setBounds(330, y, 40, 22);
        ColorShapes.push_back(shape);
        auto* button = make<Button>(colours, "ButtonColor" + std::to_string(k + 1));
        button->setBounds(380, y, 30, 22);
        button->setCaption("...");
        // The tag tells ColorButtonClick which row of three fields to read and fill.
        button->setTag(k);
        ColorButtons.push_back(button);
    }

    Control* files = PageControl1->page(4);
    // The location controls start below the table rows of page 4 with a gap of 14 pixels; two rows
    // give 12 + 52 + 14 = 78.
    const int top = 12 + row[4] * 26 + 14;
    LabelDir = make<Label>(files, "LabelDir");
    LabelDir->setBounds(12, top + 3, 380, 18);
    ComboBoxDir = make<ComboBox>(files, "ComboBoxDir");
    ComboBoxDir->setStyle(ComboStyle::DropDownList);
    ComboBoxDir->setBounds(400, top, 200, 22);
    EditIniFolder = make<Edit>(files, "EditIniFolder");
    EditIniFolder->setBounds(400, top + 28, 200, 22);
    LabelIniFile = make<Label>(files, "LabelIniFile");
    LabelIniFile->setBounds(12, top + 59, 380, 18);
    EditIniFile = make<Edit>(files, "EditIniFile");
    EditIniFile->setBounds(400, top + 56, 200, 22);

    ButtonOK = make<Button>(nullptr, "ButtonOK");
    ButtonOK->setBounds(372, 480, 80, 28);
    // Enter triggers the default button, and Escape the one marked as cancel below.
    ButtonOK->setDefault(true);
    ButtonCancel = make<Button>(nullptr, "ButtonCancel");
    ButtonCancel->setBounds(460, 480, 80, 28);
    ButtonCancel->setCancel(true);
    ButtonDefaults = make<Button>(nullptr, "ButtonDefaults");
    ButtonDefaults->setBounds(8, 480, 140, 28);
}

void Toptions::connectHandlers() {
    OnShow = handler(this, &Toptions::FormShow);
    // The cast picks out the edit fields. Check boxes get no handler, since neither of their
    // states can be invalid.
    for (Entry& e : entries_)
        if (auto* edit = dynamic_cast<Edit*>(e.input)) edit->OnChange = handler(this, &Toptions::InputChange);
    for (Edit* edit : ColorEdits) edit->OnChange = handler(this, &Toptions::InputChange);
    for (Button* b : ColorButtons) b->OnClick = handler(this, &Toptions::ColorButtonClick);
    EditIniFile->OnChange = handler(this, &Toptions::InputChange);
    ButtonOK->OnClick = handler(this, &Toptions::ButtonOKClick);
    ButtonCancel->OnClick = handler(this, &Toptions::ButtonCancelClick);
    ButtonDefaults->OnClick = handler(this, &Toptions::ButtonDefaultsClick);
}

void Toptions::SetCaptionsGerman() {
    setCaption("Optionen");
    const char* pages[] = {"Allgemein", "Fenster", "Export", "Farben", "Dateien"};
    for (int p = 0; p < 5; ++p) PageControl1->page(p)->setCaption(pages[p]);
    // A text or number entry is captioned through its label, a check box through itself. The cast
    // gives both branches of the choice the same pointer type.
    for (Entry& e : entries_) (e.label ? static_cast<Control*>(e.label) : e.input)->setCaption(e.german);
    LabelSprache->setCaption("Sprache");
    for (int k = 0; k < 6; ++k) ColorLabels[std::size_t(k)]->setCaption("Vergleich " + std::to_string(k + 1) + " (R G B)");
    LabelDir->setCaption("Ordner der Einstellungsdatei");
    // The folder list is language dependent and is replaced as a whole, so its selection has to be
    // set afterwards; FormShow does so by calling loadValues last.
    ComboBoxDir->setItems({"Konfigurationsordner", "Programmordner", "temporärer Ordner", "eigener Ordner"});
    LabelIniFile->setCaption("Name der Einstellungsdatei");
    ButtonOK->setCaption("OK");
    ButtonCancel->setCaption("Abbrechen");
    ButtonDefaults->setCaption("Standardwerte");
}

// Counterpart of SetCaptionsGerman: it must cover the same controls, or a switch of language would
// leave some of them in the old one. The items of ComboBoxDir keep the same order.
void Toptions::SetCaptionsEnglish() {
    setCaption("Options");
    const char* pages[] = {"General", "Windows", "Export", "Colours", "Files"};
    for (int p = 0; p < 5; ++p) PageControl1->page(p)->setCaption(pages[p]);
    for (Entry& e : entries_) (e.label ? static_cast<Control*>(e.label) : e.input)->setCaption(e.english);
    LabelSprache->setCaption("language");
    for (int k = 0; k < 6; ++k) ColorLabels[std::size_t(k)]->setCaption("compare " + std::to_string(k + 1) + " (R G B)");
    LabelDir->setCaption("folder of the settings file");
    ComboBoxDir->setItems({"configuration folder", "program folder", "temporary folder", "own folder"});
    LabelIniFile->setCaption("name of the settings file");
    ButtonOK->setCaption("OK");
    ButtonCancel->setCaption("Cancel");
    ButtonDefaults->setCaption("defaults");
}

// The language is read before isEnglish is asked, and the captions are set before the values are
// loaded.
void Toptions::FormShow(Control&) {
    readLanguage();
    if (isEnglish())
        SetCaptionsEnglish();
    else
        SetCaptionsGerman();
    setColor(WindowColor(SettingsStore().readInteger("Options", "color", 0)));
    loadValues();
}

void Toptions::loadValues() {
    const IniFile ini = SettingsStore();
    // Numbers are loaded as plain text and not forced into range. A stored spaceside of 500, above
    // its limit of 300, stays visible and is marked red by validate.
    for (Entry& e : entries_) {
        if (e.kind == Entry::Bool)
            static_cast<CheckBox*>(e.input)->setChecked(ini.readBool(e.section, e.key, std::string(e.defaultValue) == "1"));
        else
            static_cast<Edit*>(e.input)->setText(ini.readString(e.section, e.key, e.defaultValue));
    }
    // Any stored word other than "english" selects German.
    ComboBoxSprache->setItemIndex(ini.readString("Info", "Sprache", "deutsch") == "english" ? 1 : 0);
    for (int k = 0; k < 6; ++k)
        for (int c = 0; c < 3; ++c) {
            // Colour parts, unlike the table entries, are clamped on loading: a stored 300 appears
            // as 255 and -5 as 0.
            const int v = ini.readInteger("CompareColor", kColorKeys[c] + std::to_string(k + 1), kDefaultColors[k][c]);
            ColorEdits[std::size_t(k * 3 + c)]->setText(intText(ClampInt(v, 0, 255)));
        }
    const SettingsLocation location = LocateSettingsFile();
    // Own folder is the fallback when the stored mode matches none of the first three names.
    int mode = 3;
    for (int m = 0; m < 3; ++m)
        if (location.dirMode == kDirModes[m]) mode = m;
    ComboBoxDir->setItemIndex(mode);
    EditIniFolder->setText(location.folder);
    EditIniFile->setText(location.fileName);
    // Run once more after everything is filled in, so that the field colours, the previews and the
    // OK button reflect the complete set of values.
    validate();
}

// Goes through all fields even after a failure, so that every bad one turns red at once and not
// one after the other. Of the table entries only whole numbers are checked; texts are accepted as
// they are.
bool Toptions::validate() {
    bool ok = true;
    for (Entry& e : entries_) {
        if (e.kind != Entry::Int) continue;
        auto* edit = static_cast<Edit*>(e.input);
        const bool valid = validInt(edit->text(), e.minValue, e.maxValue);
        edit->setColor(valid ? colors::Window : colors::Red);
        ok = ok && valid;
    }
    for (int k = 0; k < 6; ++k) {
        int rgbValue[3] = {0, 0, 0};
        bool rowValid = true;
        for (int c = 0; c < 3; ++c) {
            Edit* edit = ColorEdits[std::size_t(k * 3 + c)];
            const bool valid = validInt(edit->text(), 0, 255);
            edit->setColor(valid ? colors::Window : colors::Red);
            // Only a part that passed the check is converted. If any of the three fails, the
            // preview takes the button face colour and shows no misleading mixture.
            if (valid) rgbValue[c] = int(ParseNumber(edit->text()));
            rowValid = rowValid && valid;
        }
        ok = ok && rowValid;
        Brush b;
        b.color = rowValid ? rgb(rgbValue[0], rgbValue[1], rgbValue[2]) : colors::BtnFace;
        ColorShapes[std::size_t(k)]->setBrush(b);
    }
    const std::string file = EditIniFile->text();
    // The name is appended to a folder to form the path, so it must be a bare file name: "my.ini"
    // passes, while an empty text, "sub/my.ini", "." and ".." are refused.
    const bool fileValid = !file.empty() && file.find('/') == std::string::npos && file != "." && file != "..";
    EditIniFile->setColor(fileValid ? colors::Window : colors::Red);
    ok = ok && fileValid;
    ButtonOK->setEnabled(ok);
    return ok;
}

void Toptions::InputChange(Control&) { validate(); }

void Toptions::ColorButtonClick(Control& sender) {
    const int k = sender.tag();
    Edit* r = ColorEdits[std::size_t(k * 3)];
    Edit* g = ColorEdits[std::size_t(k * 3 + 1)];
    Edit* b = ColorEdits[std::size_t(k * 3 + 2)];
    const Color initial = rgb(int(ParseNumber(r->text())), int(ParseNumber(g->text())), int(ParseNumber(b->text())));
    // A cancelled colour dialog returns no value and leaves the three fields alone.
    if (auto chosen = services().colorDialog(initial)) {
        r->setText(intText(redOf(*chosen)));
        g->setText(intText(greenOf(*chosen)));
        b->setText(intText(blueOf(*chosen)));
    }
}

// Returns false, with nothing written, when a field is invalid. Otherwise the location is settled
// before any value is stored, because the values have to end up in the file at the new place.
bool Toptions::saveValues() {
    if (!validate()) return false;
    // Where the settings go first: a new location takes the current file along.
    SettingsLocation location = LocateSettingsFile();
    // An index below 0 means that no item is selected; the first mode is used then, which keeps
    // the array access in range.
    const int mode = ComboBoxDir->itemIndex() < 0 ? 0 : ComboBoxDir->itemIndex();
    // Starts from the current location, so fields this dialog does not edit are carried over.
    SettingsLocation wanted = location;
    wanted.dirMode = kDirModes[mode];
    wanted.folder = EditIniFolder->text();
    wanted.fileName = EditIniFile->text();
    // Folder and name are joined without a separator, so settingsFolderFor has to return a folder
    // text that already ends in one.
    wanted.settingsFile = settingsFolderFor(wanted.dirMode, wanted.folder) + wanted.fileName;
    // The path alone is not enough: two modes can lead to the same file, and the new choice of
    // mode or folder must still be recorded.
    if (wanted.settingsFile != AppSettings.SettingsFile || wanted.dirMode != location.dirMode ||
        wanted.folder != location.folder) {
        namespace fs = std::filesystem;
        // With an error code the file system calls report a failure here instead of throwing
        // exceptions of their own.
        std::error_code ec;
        fs::create_directories(fs::path(wanted.settingsFile).parent_path(), ec);
        // A file already at the target is kept and not replaced by a copy. When the copy is made,
        // it also brings along keys that have no control in this dialog.
        if (!fs::exists(wanted.settingsFile, ec) && fs::exists(AppSettings.SettingsFile, ec))
            fs::copy_file(AppSettings.SettingsFile, wanted.settingsFile, ec);
        // Thrown before the new location is recorded, so after a failed copy the program still
        // points to its previous settings file.
        if (ec) throw IniFileError("cannot copy the settings to " + wanted.settingsFile + ": " + ec.message());
        WriteSettingsLocation(wanted);
        ApplySettingsLocation(wanted);
    }
    // Opened only after a new location has been applied; a store opened earlier could still belong
    // to the old file.
    IniFile ini = SettingsStore();
    // The number conversions rely on the validate call at the top: by now each number is known to
    // be an integer within its limits.
    for (const Entry& e : entries_) {
        if (e.kind == Entry::Bool)
            ini.writeBool(e.section, e.key, static_cast<CheckBox*>(e.input)->checked());
        else if (e.kind == Entry::Int)
            ini.writeInteger(e.section, e.key, int(ParseNumber(static_cast<Edit*>(e.input)->text())));
        else
            ini.writeString(e.section, e.key, static_cast<Edit*>(e.input)->text());
    }
    for (int k = 0; k < 6; ++k)
        for (int c = 0; c < 3; ++c)
            ini.writeInteger("CompareColor", kColorKeys[c] + std::to_string(k + 1),
                             int(ParseNumber(ColorEdits[std::size_t(k * 3 + c)]->text())));
    // The language is stored as a word, not as an index, and is compared as a word when it is
    // loaded.
    ini.writeString("Info", "Sprache", ComboBoxSprache->itemIndex() == 1 ? "english" : "deutsch");
    // The shared settings are read back from the store, not copied from the controls, so the
    // running program uses what was actually written.
    ReadAppSettings();
    ReadCsvSettings();
    return true;
}

void Toptions::ButtonOKClick(Control&) {
    // If saving is refused, the dialog stays open with the bad fields marked.
    if (!saveValues()) return;
    hide();
    // The main window may not exist, hence the test. The settings were reread in saveValues, so
    // applyOptions and the refresh already see the new values. Passing the current panel gets past
    // the early return in RefreshMainPanel.
    if (Form1) {
        Form1->applyOptions();
        Form1->RefreshMainPanel(AppSettings.CurrentPanel);
        Form1->invalidate();
    }
}

// Nothing needs to be undone, because edits stay in the controls until OK is pressed.
void Toptions::ButtonCancelClick(Control&) { hide(); }

// Fills in the defaults on screen only; the store changes when OK is pressed. Language and file
// location are left as they are, so this button cannot move the settings file.
void Toptions::ButtonDefaultsClick(Control&) {
    for (Entry& e : entries_) {
        if (e.kind == Entry::Bool)
            static_cast<CheckBox*>(e.input)->setChecked(std::string(e.defaultValue) == "1");
        else
            static_cast<Edit*>(e.input)->setText(e.defaultValue);
    }
    for (int k = 0; k < 6; ++k)
        for (int c = 0; c < 3; ++c) ColorEdits[std::size_t(k * 3 + c)]->setText(intText(kDefaultColors[k][c]));
}
