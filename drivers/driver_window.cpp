/*
 * Runs the driver window: edits for the texts of one driver, a group box with the derived values,
 * and buttons to accept, save and load. A change in an input edit leads to CalcDriver, which reads
 * all inputs, checks them, and stores the outcome in check_ and derived_. Colours, derived values
 * and button states are drawn from these two, and accepting or saving uses check_.driver.
 * CurrentDriver changes only in acceptDriver, which then passes the driver on to the settings and
 * the other windows. The controls must exist before captions, handlers or the check touch them.
 */
#include "drivers/driver_window.h"

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/links_help.h"
#include "core/main_panel.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "drivers/driver_file.h"
#include "frame/file_choice.h"
#include "frame/driver_file_save.h"
#include "frame/start_texts.h"
#include "frame/window_texts.h"
#include "platform/ini_file.h"
#include "platform/services.h"

using namespace platform;

TChassisform* Chassisform = nullptr;

namespace {

// Geometry: labels on the left, edits beside them, units behind the edits;
// the derived values in a group box on the right, the buttons below.
constexpr int kLabelLeft = 12;
constexpr int kLabelWidth = 180;
constexpr int kEditLeft = 196;
constexpr int kNumberWidth = 90;
constexpr int kTextWidth = 180;
// Starts 6 pixels behind the number edits, at 196 + 90 + 6 = 292.
constexpr int kUnitLeft = kEditLeft + kNumberWidth + 6;
constexpr int kRowHeight = 22;

// A text in both languages; a null pair marks a field that has no label.
struct CaptionPair {
    const char* german;
    const char* english;
};

// Captions of the input labels, by field (nullptr: the field has none of its own).
constexpr std::array<CaptionPair, kDriverFieldCount> kFieldCaptions{{
    {"Hersteller", "manufacturer"},
    {"Bezeichnung", "name"},
    {"Kommentar", "comment"},
    {"Größe", "size"},
    {"Gesamtgüte Qts", "total Q Qts"},
    {"elektr. Güte Qes", "electrical Q Qes"},
    {"mech. Güte Qms", "mechanical Q Qms"},
    {"Äquivalentvolumen Vas", "equivalent volume Vas"},
    {"Resonanzfrequenz fs", "resonance frequency fs"},
    {"Gleichstromwiderstand Re", "DC resistance Re"},
    {"Membrandurchmesser", "membrane diameter"},
    {"Eigenvolumen VLs", "displacement VLs"},
    {"Induktivität Le", "inductance Le"},
    {"RMS-Nennleistung", "RMS power"},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"Herstellerlink", "manuf. link"},
    {"Datenblattlink", "datasheet link"},
}};

// Units behind the edits (both languages); the Q values have none.
constexpr std::array<const char*, kDriverFieldCount> kFieldUnits{
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "l", "Hz", "Ohm", "cm", "l", "µH", "W",
    nullptr, nullptr, nullptr, nullptr,
};

// The derived values: captions, unit and shown decimals.
struct DerivedRow {
    CaptionPair caption;
    const char* unit;
    // The same decimals that writeDriverFile uses for these values; the two lists are kept
    // separately, so change them together.
    int decimals;
};
// Row i belongs to the derived edit i and DerivedLabel[i]. createControls, captionTable and
// showDerivedValues all go by this index, so a reordering has to be made in each of them.
constexpr std::array<DerivedRow, 10> kDerivedRows{{
    {{"Nennimpedanz Z", "nominal impedance Z"}, "Ohm", 1},
    {{"Membranfläche Sd", "membrane area Sd"}, "cm²", 1},
    {{"Kennschalldruck SPL", "sensitivity SPL"}, "dB/1W1m", 1},
    {{"Wirkungsgrad", "efficiency"}, "%", 2},
    {{"Bandbreiteprodukt EBP", "bandwidth product EBP"}, "Hz", 1},
    {{"Wandlerfaktor BL", "force factor BL"}, "T·m", 2},
    {{"Membranmasse Mms", "moving mass Mms"}, "g", 2},
    {{"Nachgiebigkeit Cms", "compliance Cms"}, "mm/N", 3},
    {{"mech. Verluste Rms", "mech. resistance Rms"}, "kg/s", 2},
    {{"elektr. Kapazität Cmes", "electr. capacitance Cmes"}, "µF", 1},
}};

/// The driver window's row of the window frame: no settings section, its
/// own driver files instead of configuration files, no print button.
const frame::WindowRow kDriverRow{"", frame::kBoxFamily, "", {"Thiele-Small_parameters", "Thiele-Small-Parameter", "", 0},
                                  "chassis.kvl", frame::SaveKinds::ConfigOnly, frame::PrintKind::None};

constexpr const char* kDriverFilter = "*.kvl|*.kvl";

// Valid fields leave the switch and get the ordinary window colour.
Color stateColor(FieldState s) {
    switch (s) {
    case FieldState::Invalid: return colors::Red;
    case FieldState::Doubtful: return colors::Yellow;
    case FieldState::Valid: break;
    }
    return colors::Window;
}

/// A number text of a field as the window shows it: the language's mark.
std::string shownNumber(const std::string& pointText) { return LocalizeDecimalMark(pointText, 0); }

// Read from the settings each time a dialog is prepared, so a changed folder takes effect without
// reopening the window.
std::string initialFolder() { return keys::DefaultInitDir.read(SettingsStore()); }

}  // namespace

TChassisform::TChassisform() : Form("Chassisform"), Frame(*this, kDriverRow) {
    // A change of language: the captions, the driver's numbers the window wrote and the derived values.
    Frame.languageStep.set(frame::captionsStep(*this, [this] {
        // This step is only stored here. It uses the edits, so it must not run before
        // createControls has made them.
        const DriverEntry shown = entryOfDriver(CurrentDriver);
        for (std::size_t i = 0; i < fieldEdit_.size(); ++i)
            if (isNumberField(DriverField(i))) frame::localizeWrittenNumber(*fieldEdit_[i], shown.text[i]);
        CalcDriver();
        showDerivedValues();
    }));
    // The order matters: the caption table and the handlers use the control pointers that
    // createControls sets.
    createControls();
    SetCaptionsGerman();
    connectHandlers();
    // A volume computed elsewhere arrives as text in Edit8, and the edit's change handler then
    // checks the whole entry again.
    ReceiveHandOver = frame::driverVolumeToDriverWindow.provide(
        [this](const frame::DriverOwnVolume& v) { Edit8->setText(v.text); });
    ReceiveCurrentDriver = frame::currentDriverToDriverWindow.provide([this] {
        // A hidden window can ignore the news, because FormShow loads CurrentDriver anyway.
        if (!visible()) return;
        showEntry(entryOfDriver(CurrentDriver));
        CalcDriver();
    });
    // Brings colours, derived values and buttons in step with the still empty edits.
    CalcDriver();
}

// ---------------------------------------------------------------- controls

void TChassisform::createControls() {
    setClientSize(692, 556);

    Edit1 = make<Edit>(nullptr, "Edit1");
    Edit2 = make<Edit>(nullptr, "Edit2");
    Edit3 = make<Edit>(nullptr, "Edit3");
    Edit4 = make<Edit>(nullptr, "Edit4");
    Edit5 = make<Edit>(nullptr, "Edit5");
    Edit6 = make<Edit>(nullptr, "Edit6");
    Edit7 = make<Edit>(nullptr, "Edit7");
    Edit8 = make<Edit>(nullptr, "Edit8");
    Edit9 = make<Edit>(nullptr, "Edit9");
    Edit10 = make<Edit>(nullptr, "Edit10");
    Edit11 = make<Edit>(nullptr, "Edit11");
    Edit12 = make<Edit>(nullptr, "Edit12");
    Edit13 = make<Edit>(nullptr, "Edit13");
    Edit14 = make<Edit>(nullptr, "Edit14");
    Edit15 = make<Edit>(nullptr, "Edit15");
    Edit16 = make<Edit>(nullptr, "Edit16");
    Edit17 = make<Edit>(nullptr, "Edit17");
    Edit18 = make<Edit>(nullptr, "Edit18");
    // Indexed by DriverField, not by the number in the name: Edit8 is the volume and therefore
    // stands after Edit12. Reading, showing and colouring all rely on this order.
    fieldEdit_ = {Edit1, Edit2, Edit3, Edit4, Edit5,  Edit6,  Edit7,  Edit9,  Edit10,
                  Edit11, Edit12, Edit8, Edit13, Edit14, Edit15, Edit16, Edit17, Edit18};

    Label1 = make<Label>(nullptr, "Label1");
    Label2 = make<Label>(nullptr, "Label2");
    Label3 = make<Label>(nullptr, "Label3");
    Label4 = make<Label>(nullptr, "Label4");
    Label5 = make<Label>(nullptr, "Label5");
    Label6 = make<Label>(nullptr, "Label6");
    Label7 = make<Label>(nullptr, "Label7");
    Label8 = make<Label>(nullptr, "Label8");
    Label9 = make<Label>(nullptr, "Label9");
    Label10 = make<Label>(nullptr, "Label10");
    Label11 = make<Label>(nullptr, "Label11");
    Label12 = make<Label>(nullptr, "Label12");
    Label13 = make<Label>(nullptr, "Label13");
    Label14 = make<Label>(nullptr, "Label14");
    Label15 = make<Label>(nullptr, "Label15");
    Label16 = make<Label>(nullptr, "Label16");
    // Same index as fieldEdit_. The two extra parameter fields have no label, as CheckBox2 is
    // their caption, so code that walks this array has to test for null.
    fieldLabel_ = {Label1,  Label2,  Label3,  Label4,  Label5,  Label6,  Label7,  Label8,  Label9,
                   Label10, Label11, Label14, Label12, Label13, nullptr, nullptr, Label15, Label16};
    CheckBox1 = make<CheckBox>(nullptr, "CheckBox1");
    CheckBox2 = make<CheckBox>(nullptr, "CheckBox2");

    // Rows of the left column, top to bottom, in tab order; a gap after the
    // names, after the Q values and before the extra parameter.
    int y = 12;
    int tab = 0;
    // Places label, edit and, where there is one, the unit of a field, then moves y down by 26.
    // The order of calls sets the tab order. It dereferences the label, so it cannot be used for
    // the extra parameter fields.
    const auto row = [&](DriverField f, int width) {
        fieldLabel_[std::size_t(f)]->setBounds(kLabelLeft, y + 3, kLabelWidth, 16);
        fieldEdit_[std::size_t(f)]->setBounds(kEditLeft, y, width, 21);
        fieldEdit_[std::size_t(f)]->setTabOrder(++tab);
        if (const char* unit = kFieldUnits[std::size_t(f)]) {
            auto* label = make<Label>(nullptr, std::string("LabelUnit") + driverFieldKey(f));
            label->setBounds(kUnitLeft, y + 3, 40, 16);
            label->setCaption(unit);
        }
        y += kRowHeight + 4;
    };
    for (DriverField f : {FieldManufactor, FieldName, FieldComment, FieldSizetext}) row(f, kTextWidth);
    y += 10;
    for (DriverField f : {FieldQts, FieldQes, FieldQms}) row(f, kNumberWidth);
    CheckBox1->setBounds(kEditLeft, y, 180, 20);
    CheckBox1->setTabOrder(++tab);
    y += kRowHeight + 10;
    for (DriverField f : {FieldVas, Fieldfs, FieldRe, FieldDia, FieldVol, FieldLe, FieldRMSpower}) row(f, kNumberWidth);
    y += 10;
    // Laid out by hand because two edits share the row. The second ends at 196 + 116 + 64 = 376,
    // flush with the text edits above.
    CheckBox2->setBounds(kLabelLeft, y, kLabelWidth, 20);
    Edit15->setBounds(kEditLeft, y, 110, 21);
    Edit16->setBounds(kEditLeft + 116, y, 64, 21);
    for (Control* c : std::initializer_list<Control*>{CheckBox2, Edit15, Edit16}) c->setTabOrder(++tab);
    // Matches the unchecked CheckBox2; from then on CheckBox2Click keeps the two in step.
    Edit15->setEnabled(false);
    Edit16->setEnabled(false);
    y += kRowHeight + 14;
    // 196 + 484 = 680 is also the right edge of the group box and of the last button. These rows
    // start at 464, well below the box, which ends at 308.
    for (DriverField f : {FieldManulink, FieldDatalink}) row(f, 484);

    // The hand shows that this label reacts to the mouse: a double click opens the displacement
    // window.
    Label14->setCursor(Cursor::Hand);

    // The derived values.
    GroupBox1 = make<GroupBox>(nullptr, "GroupBox1");
    GroupBox1->setBounds(388, 8, 292, 300);
    // Addresses of the members, so that the loop can create each edit and store it in its own
    // member. The order is that of kDerivedRows.
    const std::array<Edit**, 10> derivedEdits{&Edit19, &Edit20, &Edit21, &Edit22, &Edit23,
                                              &Edit24, &Edit25, &Edit26, &Edit27, &Edit28};
    for (std::size_t i = 0; i < derivedEdits.size(); ++i) {
        // The last row starts at 24 + 9 x 27 = 267 and ends at 288, inside the box height of 300.
        const int top = 24 + int(i) * 27;
        // Names go on from the input controls: Label17 to Label26 here, Edit19 to Edit28 below.
        auto* label = make<Label>(GroupBox1, "Label" + std::to_string(17 + i));
        label->setBounds(10, top + 3, 150, 16);
        DerivedLabel[i] = label;
        Edit* edit = make<Edit>(GroupBox1, "Edit" + std::to_string(19 + i));
        edit->setBounds(162, top, 60, 21);
        // Read-only and in the button colour, since these hold results. They are not part of
        // fieldEdit_, so writing them does not start another check.
        edit->setReadOnly(true);
        edit->setColor(colors::BtnFace);
        edit->setAlignment(Alignment::Right);
        *derivedEdits[i] = edit;
        auto* unit = make<Label>(GroupBox1, "LabelUnit" + std::to_string(19 + i));
        unit->setBounds(228, top + 3, 60, 16);
        unit->setCaption(kDerivedRows[i].unit);
    }

    // Equals the y reached after the last row. The number is fixed, so another row above needs
    // this and the client height of 556 (516 + 28 + 12) raised as well.
    const int buttonsTop = 516;
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(12, buttonsTop, 110, 28);
    // The Enter key accepts the driver, and Escape closes the window through Button5.
    Button1->setDefault(true);
    Button2 = make<Button>(nullptr, "Button2");
    Button2->setBounds(128, buttonsTop, 110, 28);
    Button3 = make<Button>(nullptr, "Button3");
    Button3->setBounds(244, buttonsTop, 110, 28);
    Button4 = make<Button>(nullptr, "Button4");
    Button4->setBounds(464, buttonsTop, 104, 28);
    Button5 = make<Button>(nullptr, "Button5");
    Button5->setBounds(576, buttonsTop, 104, 28);
    Button5->setCancel(true);
    for (Button* b : {Button1, Button2, Button3, Button4, Button5}) b->setTabOrder(++tab);
}

void TChassisform::connectHandlers() {
    OnShow = handler(this, &TChassisform::FormShow);
    OnActivate = handler(this, &TChassisform::FormActivate);
    OnPaint = handler(this, &TChassisform::FormPaint);
    // Includes Edit5, which CalcDriver writes itself; the comparison made there ends the
    // recursion.
    for (Edit* e : fieldEdit_) e->OnChange = handler(this, &TChassisform::EditChange);
    CheckBox1->OnClick = handler(this, &TChassisform::CheckBox1Click);
    CheckBox2->OnClick = handler(this, &TChassisform::CheckBox2Click);
    Label14->OnDblClick = handler(this, &TChassisform::Label14DblClick);
    Button1->OnClick = handler(this, &TChassisform::Button1Click);
    Button2->OnClick = handler(this, &TChassisform::Button2Click);
    Button3->OnClick = handler(this, &TChassisform::Button3Click);
    Button4->OnClick = handler(this, &TChassisform::Button4Click);
    Button5->OnClick = handler(this, &TChassisform::Button5Click);
}

// ---------------------------------------------------------------- captions

std::vector<frame::WindowText> TChassisform::captionTable() {
    // Built afresh on each call because the rows hold control pointers, so createControls has to
    // come first. A null text marks what a row does not supply: Edit8 and Label14 bring only a
    // hint here.
    std::vector<frame::WindowText> table = {
        {this, "Chassisdaten (Thiele-Small-Parameter)", "driver data (Thiele-Small parameters)", nullptr, nullptr},
        {CheckBox1, "Qts aus Qes und Qms", "Qts from Qes and Qms", nullptr, nullptr},
        {CheckBox2, "Zusatzparameter", "extra parameter", nullptr, nullptr},
        {Edit8, nullptr, nullptr, "2 relevante Nachkommastellen", "2 relevant decimals"},
        {Label14, nullptr, nullptr, "Doppelklick: Eigenvolumen berechnen", "double click: calculate the displacement"},
        {GroupBox1, "abgeleitete Werte", "derived values", nullptr, nullptr},
        {Button1, "&Übernehmen", "&Accept", "Werte übernehmen", "accept and use values"},
        {Button2, "&Speichern ...", "&Save ...", nullptr, nullptr},
        {Button3, "&Laden ...", "&Load ...", nullptr, nullptr},
        {Button4, "&Hilfe", "&Help", nullptr, nullptr},
        {Button5, "S&chließen", "&Close", "Fenster schließen ohne Werte zu übernehmen",
         "close window without accepting values"},
    };
    // The fields without a label are skipped, which also keeps their null captions out of the
    // table.
    for (std::size_t i = 0; i < fieldLabel_.size(); ++i)
        if (fieldLabel_[i])
            table.push_back({fieldLabel_[i], kFieldCaptions[i].german, kFieldCaptions[i].english, nullptr, nullptr});
    for (std::size_t i = 0; i < kDerivedRows.size(); ++i)
        table.push_back({DerivedLabel[i], kDerivedRows[i].caption.german, kDerivedRows[i].caption.english, nullptr,
                         nullptr});
    return table;
}

void TChassisform::SetCaptionsGerman() {
    // The help file is switched together with the captions so that both are in the same language.
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
}

void TChassisform::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
}

// ---------------------------------------------------------------- handlers

void TChassisform::applyOptions() {
    // The settings come first, since window colour and language are taken from them. This runs on
    // show, activation and every paint, so it leaves loading the driver to FormShow; otherwise an
    // entry in progress would be overwritten.
    ReadAppSettings();
    Frame.applyWindowColor();
    frame::applyLanguage(*this);
    // The derived values carry the language's decimal mark.
    showDerivedValues();
}

// Starts again from CurrentDriver, so input that was closed without accepting is dropped. The
// options are applied first because the numbers are shown with the language's decimal mark.
void TChassisform::FormShow(Control&) {
    applyOptions();
    showEntry(entryOfDriver(CurrentDriver));
    CalcDriver();
}

// Picks up settings that were changed while another window was in front.
void TChassisform::FormActivate(Control&) { applyOptions(); }

void TChassisform::FormPaint(Control&) { applyOptions(); }

// Any change checks all fields again, as they depend on each other: Qes, for one, affects Qts, the
// sensitivity and BL.
void TChassisform::EditChange(Control&) { CalcDriver(); }

void TChassisform::CheckBox1Click(Control&) {
    // While Qts is computed it cannot be typed. After switching back, the last computed text stays
    // in Edit5 as a starting value.
    Edit5->setReadOnly(CheckBox1->checked());
    CalcDriver();
}

void TChassisform::CheckBox2Click(Control&) {
    // The texts survive switching off and return with the next click; meanwhile the check leaves
    // them out of the driver.
    Edit15->setEnabled(CheckBox2->checked());
    Edit16->setEnabled(CheckBox2->checked());
    CalcDriver();
}

void TChassisform::Label14DblClick(Control&) {
    // Nothing happens when no form of that name is found.
    if (Form* displacement = application().findForm("displacement")) displacement->show();
}

void TChassisform::Button1Click(Control&) { acceptDriver(); }

void TChassisform::Button2Click(Control&) {
    FileDialogRequest request;
    request.filter = kDriverFilter;
    request.defaultExt = kDriverFileExtension;
    request.fileName = "chassis.kvl";
    request.initialDir = initialFolder();
    // Saves the driver as entered in the window, not CurrentDriver, and does not accept it. The
    // button is enabled only while the check is valid, so an entry with red fields does not get
    // here.
    frame::runDriverFileSave(request, Frame.helpContext(),
                             [this](const std::string& name) { writeDriverFile(name, check_.driver, isEnglish()); });
}

void TChassisform::Button3Click(Control&) {
    FileDialogRequest chosen;
    chosen.filter = kDriverFilter;
    chosen.defaultExt = kDriverFileExtension;
    chosen.initialDir = initialFolder();
    chosen.fileMustExist = true;
    // Without a chosen file nothing changes.
    if (!frame::chooseFileToRead(chosen, {.title = {"Korvalde-Datei öffnen", "open Korvalde file"}})) return;

    const DriverFileContent content = readDriverFile(chosen.fileName);
    // A refused file only brings a message; the edits and CurrentDriver keep their values.
    if (content.status != DriverFileStatus::Read) {
        messageDlg(driverFileProblemText(content, chosen.fileName), MsgKind::Warning, MsgButtons::Ok);
        return;
    }
    // Shows the checked driver rather than the raw texts, so an unused extra parameter is dropped
    // and Qts is the computed one where the flag asks for it.
    showEntry(entryOfDriver(content.check.driver));
    // The loaded driver is taken into use at once, without Button1. This relies on check_, which
    // the edits' change handlers have renewed while showEntry was writing.
    acceptDriver();
}

void TChassisform::Button4Click(Control&) { Frame.help(); }

// Closes without touching CurrentDriver; FormShow restores the edits next time.
void TChassisform::Button5Click(Control&) { close(); }

// ---------------------------------------------------------------- the driver

DriverEntry TChassisform::readEntry() const {
    DriverEntry entry;
    // Takes disabled edits along as well; the two flags tell the check which texts count.
    for (std::size_t i = 0; i < fieldEdit_.size(); ++i) entry.text[i] = fieldEdit_[i]->text();
    entry.useQesQms = CheckBox1->checked();
    entry.useXparameter = CheckBox2->checked();
    return entry;
}

void TChassisform::showEntry(const DriverEntry& entry) {
    // Every write runs the edit's own handler, so the window checks itself.
    CheckBox1->setChecked(entry.useQesQms);
    CheckBox2->setChecked(entry.useXparameter);
    // Number texts must come in with '.', as entryOfDriver writes them. With the flag set, the Qts
    // text written here does not last: the Qes and Qms that follow make CalcDriver compute it
    // again.
    for (std::size_t i = 0; i < fieldEdit_.size(); ++i) {
        const bool number = isNumberField(DriverField(i));
        fieldEdit_[i]->setText(number ? shownNumber(entry.text[i]) : entry.text[i]);
    }
}

// The one place where the window's state is renewed. With Qts computed, the call may run in two
// rounds: the first writes Edit5 and stops, the second, started by that write, finds the text in
// place and does the check.
void TChassisform::CalcDriver() {
    const DriverEntry entry = readEntry();
    if (entry.useQesQms) {
        // A text that is no number counts as 0, which gives a Qts of 0 and the text "?".
        const double qts = qtsFromQesQms(IsNumberText(entry[FieldQes]) ? ParseNumber(entry[FieldQes]) : 0,
                                         IsNumberText(entry[FieldQms]) ? ParseNumber(entry[FieldQms]) : 0);
        const std::string shown = qts > 0 ? shownNumber(formatFixed(qts, 3)) : "?";
        // Without this comparison each write would start the next one without end. Leaving after
        // the write is right because the nested call has already checked the newer entry.
        if (Edit5->text() != shown) {
            Edit5->setText(shown);   // its change handler checks the window again
            return;
        }
    }
    // Works on the unrounded Qts: Qes 0.4 and Qms 4 show 0.364 in Edit5, but the driver holds
    // 0.3636... The two results are set together, so they describe the same entry.
    check_ = checkDriverEntry(entry);
    derived_ = deriveDriverValues(check_.driver);
    for (std::size_t i = 0; i < fieldEdit_.size(); ++i) {
        Edit* edit = fieldEdit_[i];
        // Switched-off edits keep the plain colour, so an extra parameter that is not in use
        // raises no warning.
        edit->setColor(edit->enabled() ? stateColor(check_.state[i]) : colors::Window);
    }
    showDerivedValues();
    // Only red fields block the buttons; yellow ones are a hint.
    Button1->setEnabled(check_.valid());
    Button2->setEnabled(check_.valid());
}

// Formats the stored derived_ without computing again, so a change of language can call it alone.
// Both arrays follow the order of kDerivedRows.
void TChassisform::showDerivedValues() {
    const std::array<const std::optional<double>*, 10> values{
        &derived_.Z,   &derived_.Sd,  &derived_.SPL, &derived_.eff, &derived_.EBP,
        &derived_.BL,  &derived_.Mms, &derived_.Cms, &derived_.Rms, &derived_.Cmes};
    const std::array<Edit*, 10> edits{Edit19, Edit20, Edit21, Edit22, Edit23, Edit24, Edit25, Edit26, Edit27, Edit28};
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const std::optional<double>& v = *values[i];
        // An empty value becomes "?", so it cannot be mistaken for a computed zero.
        edits[i]->setText(v ? shownNumber(formatFixed(*v, kDerivedRows[i].decimals)) : "?");
    }
}

void TChassisform::handSensitivityToMaxSpl() {
    const TDriverParams& d = CurrentDriver;
    const double pi = 3.14159265358979323846;
    // The factor 0.001 turns litres into cubic metres. With fs 30 Hz, Vas 50 l and Qes 0.4 the
    // fraction is 0.0033, its logarithm -2.48, and the result about 87.2 dB.
    const double spl = 112 + 10 * std::log10(pi * pi * d.fs * d.fs * d.fs * (d.Vas * 0.001) / (d.Qes * 10088402));
    // A Qes or Vas of 0 makes the result infinite; such a value is not passed on.
    if (std::isfinite(spl)) frame::sensitivityToMaxSpl(spl);
}

void TChassisform::acceptDriver() {
    // Needed although Button1 is disabled for an invalid entry, because loading a file calls this
    // directly.
    if (!check_.valid()) return;
    // The check carries the derived nominal impedance and sensitivity, dia
    // rounded to 0.1 cm and the exact diameter beside it.
    CurrentDriver = check_.driver;
    // Reads CurrentDriver, so it has to follow the assignment.
    handSensitivityToMaxSpl();
    // A failed write is only reported. The new driver is already in use, and the announcement
    // below still goes out.
    try {
        writeCurrentDriverSettings();
    } catch (const IniFileError& e) {
        // The driver stays in use until the program ends.
        showMessage(e.what());
    }
    // Comes last, when CurrentDriver and, if the write succeeded, the settings hold the new
    // driver.
    announceMainPanel(MainPanel::Loudspeaker);
}
