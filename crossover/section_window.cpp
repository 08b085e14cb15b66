/*
 * Builds the controls of a crossover section window and carries its shared behaviour: simulation,
 * chart repainting, schematic, publishing and files. The create functions fill the control
 * pointers first; connectHandlers and the wire functions then attach events to them. Work that
 * depends on the concrete window goes out through the callbacks in steps_, which must be set
 * before a handler runs. Before a result is published, saved or exported, steps_.simulate runs
 * again, and response_ then carries that result to the writer. Two flags link separate calls:
 * updated_ records a manual update since the window was shown, and lastWriteOk_ the outcome of the
 * last text file.
 */
#include "crossover/section_window.h"

#include <filesystem>

#include "core/config_file.h"
#include "core/folders.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "core/version.h"
#include "crossover/section_chart.h"
#include "crossover/section_publish.h"
#include "frame/chart_style.h"
#include "frame/file_choice.h"

using namespace platform;

namespace crossover {

// Creates no controls and calls no step: the pointers in the controls record are filled later by
// the create functions, so nothing here may dereference them.
SectionWindow::SectionWindow(Form& form, frame::WindowFrame& frame, SectionControls& controls, int branch,
                             SectionCurves& curves, SectionResponse& response)
    : form_(form), frame_(frame), c_(controls), branch_(branch), curves_(curves), response_(response) {}

// ---- controls -------------------------------------------------------------------

void SectionWindow::createOptionBoxes(int top, const std::array<OptionBoxPlace, 6>& boxes, const char* caption) {
    // The group box must exist before the loop below, which passes it as the parent of the six
    // check boxes. Its lower edge is also where ladderChartFrame lets the chart area begin.
    c_.GroupBox1 = form_.make<GroupBox>(nullptr, "GroupBox1");
    c_.GroupBox1->setBounds(8, top, 552, 41);
    if (caption) c_.GroupBox1->setCaption(caption);
    // Pointers to the fields let the loop store each new box in its own member. The order is a
    // contract with the rest of the class: index 0 to 4 are equalizer, attenuator, impedance
    // correction, speaker impedance and speaker response, index 5 is the phase display.
    CheckBox** targets[6] = {&c_.CheckBox1, &c_.CheckBox2, &c_.CheckBox3, &c_.CheckBox4, &c_.CheckBox5, &c_.CheckBox6};
    for (std::size_t k = 0; k < 6; ++k) {
        *targets[k] = form_.checkBox(c_.GroupBox1, "CheckBox" + std::to_string(k + 1), boxes[k].left, 17,
                                     boxes[k].width, boxes[k].caption, k == 5);
    }
}

// ComboBox3 is the import list; its DropDown style goes with afterImport, which shows a text there
// while no item is selected. ComboBox2 is the export list read by exportListChange and starts
// hidden.
void SectionWindow::createLists(int importLeft, int importTop, int importWidth) {
    c_.ComboBox3 = form_.comboBox(nullptr, "ComboBox3", importLeft, importTop, importWidth, {}, -1, ComboStyle::DropDown);
    c_.ComboBox3->setDropDownCount(13);
    c_.ComboBox2 = form_.comboBox(nullptr, "ComboBox2", 430, 104, 100, {}, -1);
    c_.ComboBox2->setVisible(false);
}

// A second way to close the window beside SpeedButton1, marked as the form's cancel button.
void SectionWindow::createCancelButton(int top, const char* caption) {
    c_.Button1 = form_.make<Button>(nullptr, "Button1");
    c_.Button1->setBounds(20, top, 75, 25);
    c_.Button1->setCaption(caption);
    c_.Button1->setCancel(true);
}

// The field, name and glyph in each row must stay together, because connectHandlers binds the
// handlers by field: swapping two fields would put a glyph on a button that does something else.
void SectionWindow::createButtonRow() {
    const Form::ButtonPlace row[] = {
        {&c_.SpeedButton1, "SpeedButton1", Glyph::Close}, {&c_.SpeedButton2, "SpeedButton2", Glyph::Update},
        {&c_.SpeedButton3, "SpeedButton3", Glyph::Print}, {&c_.SpeedButton4, "SpeedButton4", Glyph::Help},
        {&c_.SpeedButton5, "SpeedButton5", Glyph::Save},  {&c_.SpeedButton6, "SpeedButton6", Glyph::Open},
        {&c_.SpeedButton7, "SpeedButton7", Glyph::Right},
    };
    form_.buttonRow(row, 8, 100);
}

void SectionWindow::createSchematic(int paintLeft, int paintTop, int paintWidth, int paintHeight, int imageLeft,
                                    int imageTop, int imageWidth, int imageHeight,
                                    void (*drawPicture)(Canvas&, int, int)) {
    // The paint box shows the live schematic and is drawn again on each paint; the image holds a
    // fixed picture of the circuit. A click switches between them.
    c_.PaintBox1 = form_.make<PaintBox>(nullptr, "PaintBox1");
    c_.PaintBox1->setBounds(paintLeft, paintTop, paintWidth, paintHeight);
    c_.PaintBox1->setCursor(Cursor::Hand);
    c_.Image1 = form_.make<Image>(nullptr, "Image1");
    c_.Image1->setBounds(imageLeft, imageTop, imageWidth, imageHeight);
    c_.Image1->setCursor(Cursor::Hand);
    // The bitmap needs its size before drawPicture fills it. The picture is drawn only this once,
    // directly on the bitmap's canvas, so the image is told afterwards that its content changed.
    c_.Image1->picture().setSize(imageWidth, imageHeight);
    drawPicture(c_.Image1->picture().canvas(), imageWidth, imageHeight);
    c_.Image1->pictureChanged();
    c_.Image1->setVisible(false);
}

// Dereferences the option boxes, the buttons, the paint box and the image, so it runs after the
// functions that create them. CheckBox1 to CheckBox5 are left to wireOptionBoxes.
void SectionWindow::connectHandlers() {
    form_.OnResize = handler(this, &SectionWindow::FormResize);
    c_.CheckBox6->OnClick = handler(this, &SectionWindow::CheckBox6Click);
    c_.GroupBox1->OnClick = handler(this, &SectionWindow::GroupBox1Click);
    c_.PaintBox1->OnClick = handler(this, &SectionWindow::PaintBox1Click);
    c_.PaintBox1->OnPaint = handler(this, &SectionWindow::PaintBox1Paint);
    c_.Image1->OnClick = handler(this, &SectionWindow::Image1Click);
    c_.SpeedButton1->OnClick = handler(this, &SectionWindow::SpeedButton1Click);
    c_.Button1->OnClick = handler(this, &SectionWindow::Button1Click);
    c_.SpeedButton2->OnClick = handler(this, &SectionWindow::SpeedButton2Click);
    c_.SpeedButton3->OnClick = handler(this, &SectionWindow::SpeedButton3Click);
    c_.SpeedButton4->OnClick = handler(this, &SectionWindow::SpeedButton4Click);
    c_.SpeedButton5->OnClick = handler(this, &SectionWindow::SpeedButton5Click);
    c_.SpeedButton6->OnClick = handler(this, &SectionWindow::SpeedButton6Click);
    c_.SpeedButton7->OnClick = handler(this, &SectionWindow::SpeedButton7Click);
}

// Ties each edit field to the number behind it. The handlers copy the pointers and the callback,
// so the span itself may be temporary, but the edits and the values pointed to must outlive the
// handlers.
void SectionWindow::wirePartEdits(std::span<const PartEdit> parts, const std::function<void()>& changed) {
    for (const PartEdit& p : parts) {
        p.edit->OnChange = [edit = p.edit, value = p.value, changed](Control&) {
            // Text that is no number, an unfinished entry for instance, is stored as -1, so later
            // code can tell it from a real value. A null value pointer is allowed: the field then
            // only reports that it changed.
            if (value) *value = IsNumberText(edit->text()) ? ParseNumber(edit->text()) : -1;
            changed();
        };
    }
}

// Only the direction of the click is passed on; the position offered by the control is ignored, so
// the step function alone decides the next value.
void SectionWindow::wireSteppers(std::span<const PartStepper> steppers) {
    for (const PartStepper& s : steppers)
        s.upDown->OnChangingEx = [step = s.step](Control&, bool&, int, UpDownDirection d) { step(d); };
}

// CheckBox6 is missing on purpose: it only switches the phase display, so its own handler redraws
// without a new simulation.
void SectionWindow::wireOptionBoxes(const std::function<void()>& changed) {
    for (CheckBox* box : {c_.CheckBox1, c_.CheckBox2, c_.CheckBox3, c_.CheckBox4, c_.CheckBox5})
        box->OnClick = [changed](Control&) { changed(); };
}

void SectionWindow::createLadderOptionsAndSchematic(void (*drawPicture)(Canvas&, int, int)) {
    // The captions of the middle boxes follow from the caption table.
    createOptionBoxes(134,
                      {{{8, 52, "EQ"},
                        {62, 64, "R1/R2"},
                        {128, 92, "Imp.Korr"},
                        {222, 110, "LS Imp.gang"},
                        {334, 120, "LS-Frequ.gang"},
                        {470, 70, "Phase °"}}},
                      "Simulation");
    // The picture covers the schematic completely: it spans 566 to 877 across and 30 to 163 down,
    // the paint box 570 to 870 and 32 to 132. Keep it so when moving either, or parts of the
    // schematic show beside the picture.
    createSchematic(570, 32, 300, 100, 566, 30, 311, 133, drawPicture);
}

// Adds to buttonTexts the texts of the ladder windows. In each row the German text stands before
// the English one, first for the caption, then for the longer explanation. CheckBox6 ends up with
// two rows, its explanation from buttonTexts and its caption from here.
std::vector<frame::WindowText> SectionWindow::ladderTexts(Label* estimate) const {
    std::vector<frame::WindowText> texts = buttonTexts();
    texts.insert(texts.end(), {
        {c_.CheckBox3, "Imp.Korr", "Imp.corr", nullptr, nullptr},
        {c_.CheckBox4, "LS Imp.gang", "spkr imp.", nullptr, nullptr},
        {c_.CheckBox5, "LS-Frequ.gang", "spkr resp.", nullptr, nullptr},
        {c_.CheckBox6, "Phase °", "phase °", nullptr, nullptr},
        {estimate, nullptr, nullptr,
         "Versuch Resonanzfrequenz und Güte aus Simulationsergebnis zu errechnen (nur ohne Simulationsoptionen)",
         "attempt to calculate resonance frequency and quality from simulation result (only without options)"},
    });
    return texts;
}

std::vector<frame::WindowText> SectionWindow::buttonTexts() const {
    return {
        {c_.SpeedButton1, nullptr, nullptr, "Fenster schließen", "close window"},
        {c_.SpeedButton2, nullptr, nullptr, "Daten und Simulation aktualisieren", "update data and graphics"},
        {c_.SpeedButton3, nullptr, nullptr, "Drucken", "print"},
        {c_.SpeedButton4, nullptr, nullptr, "Hilfe", "help"},
        {c_.SpeedButton5, nullptr, nullptr, "Konfiguration in Datei speichern oder exportieren",
         "save configuration or export to file"},
        {c_.SpeedButton6, nullptr, nullptr, "Konfiguration aus Datei laden", "load configuration from file"},
        {c_.SpeedButton7, nullptr, nullptr, "Ergebnis für andere Module (RAM) exportieren",
         "export result for other modules (RAM)"},
        {c_.CheckBox6, nullptr, nullptr, "zeige Phasenverlauf in Simulation", "show phase response in simulation"},
    };
}

// ---- the shared handlers ------------------------------------------------------------

void SectionWindow::FormResize(Control&) { redraw(); }
// The response already holds the phase, so switching its display needs a redraw but no simulation.
void SectionWindow::CheckBox6Click(Control&) { redraw(true); }
void SectionWindow::GroupBox1Click(Control&) { updateOptions(); }

// While the picture is visible it lies over the paint box, so drawing the schematic would be
// wasted.
void SectionWindow::PaintBox1Paint(Control&) {
    if (!c_.Image1->visible()) steps_.drawSchematic();
}

void SectionWindow::PaintBox1Click(Control&) { c_.Image1->setVisible(!c_.Image1->visible()); }

// Once the picture is hidden the schematic is drawn at once, because PaintBox1Paint skipped it as
// long as the picture was visible.
void SectionWindow::Image1Click(Control&) {
    c_.Image1->setVisible(!c_.Image1->visible());
    if (!c_.Image1->visible()) steps_.drawSchematic();
}

void SectionWindow::SpeedButton1Click(Control&) { form_.close(); }
void SectionWindow::Button1Click(Control&) { form_.close(); }

void SectionWindow::SpeedButton2Click(Control&) {
    // Options whose source has gone are unticked first, so that the simulation does not count on
    // them.
    updateOptions();
    // With AutoFilterSim off this is the one way to a simulation of the parts shown.
    updated_ = true;
    // updated_ has to be set before this call: a paint that finds it false with automatic drawing
    // off puts the notice in the chart's place.
    simulateAndDraw(true);
}

void SectionWindow::SpeedButton3Click(Control&) { frame_.runPrint({}); }
void SectionWindow::SpeedButton4Click(Control&) { frame_.help(); }

void SectionWindow::SpeedButton5Click(Control&) {
    frame_.runSaveDialog([this] { steps_.writeConfig(frame_.saveDialog.fileName); },
                         [this](const std::string& name) { steps_.writeTextFile(name); });
}

void SectionWindow::SpeedButton6Click(Control&) {
    FileDialogRequest& dialog = frame_.openDialog;
    if (frame::chooseFileToRead(dialog, {.title = {"Korvalde-Konfigurationsdatei öffnen", "open Korvalde Configuration file"}}))
        steps_.readConfig(dialog.fileName);
}

void SectionWindow::SpeedButton7Click(Control&) {
    // The question appears only if the setting asks for it and this branch already holds a
    // published section; a first export goes through without one.
    if (AppSettings.AskBeforeOWfsim && sectionPublished(branch_) &&
        !frame_.confirm(isEnglish() ? "Overwrite existing simulation?" : "Vorhandene Simulation überschreiben?")) {
        return;
    }
    steps_.publish();
    // An invalid design only clears the branch's marks: the user must not believe it went over.
    if (!sectionPublished(branch_))
        frame::tell("No valid design: nothing passed to the total crossover (check the fields marked red)",
                    "Kein gültiger Entwurf: nichts an die Gesamtweiche übergeben (rot markierte Felder prüfen)");
}

// Item 0 publishes to the shared records, item 1 writes a text file; any other index, including -1
// for no selection, does nothing.
void SectionWindow::exportListChange(const char* fileName) {
    const int item = c_.ComboBox2->itemIndex();
    if (item == 0) {
        steps_.publish();
        return;
    }
    if (item != 1) return;
    FileDialogRequest& dialog = frame_.saveDialog;
    dialog.title = "export simulation";
    // With a null name the dialog keeps the file name it already holds.
    if (fileName) dialog.fileName = fileName;
    if (!frame::chooseFileToWrite(dialog)) return;
    const std::string& name = dialog.fileName;
    // This overload of exists reports trouble through ec instead of throwing, so a path that
    // cannot be queried does not end the handler with an exception.
    std::error_code ec;
    if (std::filesystem::exists(name, ec) && !frame_.confirm("überschreibe / overwrite " + name + " ?")) {
        showMessage("Datei nicht überschrieben / file not replaced");
        return;
    }
    // The step returns no result; finishTextFile leaves it in lastWriteOk_. Clearing the flag
    // first keeps the success of an earlier export from being reported for this one.
    lastWriteOk_ = false;
    steps_.writeTextFile(name);
    if (lastWriteOk_)
        messageDlg(isEnglish() ? "file export successful" : "Dateiexport erfolgreich", MsgKind::Information,
                   MsgButtons::Ok, frame_.helpContext());
}

// ---- steps of the window's own handlers ---------------------------------------------------

void SectionWindow::beginShowing() {
    frame_.beginShowing();
    // Each showing starts as not yet updated, so with automatic drawing off the notice in paint
    // returns until the update button is pressed.
    updated_ = false;
    {
        // The inner block ends the life of the settings store before the dialog and language steps
        // follow.
        const IniFile ini = SettingsStore();
        frame_.readActivationOptions(ini);
        ReadCsvSettings(ini);
    }
    frame_.openDialog.filter = frame::kConfigFilterBothCases;
    frame_.openDialog.defaultExt = "kvlcfg";
    steps_.applyLanguage();
}

// Refreshes just the activation options; unlike beginShowing it leaves updated_ and the CSV
// settings alone.
void SectionWindow::readActivationOptions() {
    const IniFile ini = SettingsStore();
    frame_.readActivationOptions(ini);
}

void SectionWindow::paint(const std::function<void()>& extra) {
    // The scope object needs its name: an unnamed temporary would be destroyed at the end of this
    // statement instead of lasting for the whole paint.
    const frame::WindowFrame::PaintScope scope(frame_);
    frame_.paintBasics();
    steps_.applyLanguage();
    updateOptions();
    extra();
    // The chart comes after updateOptions and the window's extra drawing, so it sees option boxes
    // that match the current sources.
    frame_.drawChartInPaint(steps_.drawChart);
    if (!frame_.autoDraw() && !updated_) {
        // Nothing is simulated until the update button: say so where the chart will be.
        frame::drawChartReason(form_.canvas(), steps_.chartFrame(),
                               isEnglish() ? "Automatic simulation is off: press the update button"
                                                 : "Automatische Simulation ist aus: Aktualisieren drücken");
    }
}

// Lets a window hold back the simulation by passing false while its parts are not complete. With
// automatic drawing off a change is not simulated until the update button is pressed.
void SectionWindow::partChanged(bool partsReady) {
    if (frame_.autoDraw() && partsReady) simulateAndDraw();
}

void SectionWindow::simulateAndDraw(bool always) {
    steps_.simulate();
    redraw(always);
}

void SectionWindow::redraw(bool always) { frame_.repaintWithChart(steps_.drawChart, always); }

// Simulates again before handing over, so that response_ belongs to the current fields and options
// even if automatic drawing is off and the chart is older.
void SectionWindow::publish(const std::array<double, 12>& parts) {
    steps_.simulate();
    publishSection(branch_, parts, checkedOptions(), response_);
}

// The third argument is the lower edge of the option box: with the ladder layout 134 + 41 = 175,
// so moving the box moves the chart area with it.
frame::ChartFrame SectionWindow::ladderChartFrame() const {
    return sectionChartFrame(form_.clientWidth(), form_.clientHeight(), c_.GroupBox1->top() + c_.GroupBox1->height(),
                             frame::chartMarginsFromSettings());
}

SectionOptions SectionWindow::checkedOptions() const {
    SectionOptions o;
    o.eq = c_.CheckBox1->checked();
    o.pad = c_.CheckBox2->checked();
    o.impCorr = c_.CheckBox3->checked();
    o.speakerImpedance = c_.CheckBox4->checked();
    o.speakerResponse = c_.CheckBox5->checked();
    return o;
}

// A source that disappears unticks and disables its box; one that appears only enables it, and the
// user has to tick it. So an option never switches itself on. Runs in each paint as well, which
// picks up sources that changed elsewhere.
void SectionWindow::updateOptions() {
    const SectionOptions sources = optionSources(branch_, curves_);
    CheckBox* boxes[5] = {c_.CheckBox1, c_.CheckBox2, c_.CheckBox3, c_.CheckBox4, c_.CheckBox5};
    const bool present[5] = {sources.eq, sources.pad, sources.impCorr, sources.speakerImpedance,
                             sources.speakerResponse};
    // Relies on both arrays above listing the options in the same order.
    for (int k = 0; k < 5; ++k) {
        if (!present[k]) boxes[k]->setChecked(false);
        boxes[k]->setEnabled(present[k]);
    }
}

// Handles the outcome of an import of the speaker's response (CheckBox5) or impedance (CheckBox4).
// Success only makes the box available and does not tick it; failure unticks and disables it.
void SectionWindow::afterImport(bool imported, bool response) {
    CheckBox* box = response ? c_.CheckBox5 : c_.CheckBox4;
    if (!imported) box->setChecked(false);
    box->setEnabled(imported);
    // A failed choice does not stay in the list as if its curve were in use.
    if (!imported) {
        c_.ComboBox3->setItemIndex(-1);
        c_.ComboBox3->setText(isEnglish() ? "import" : "Import");
    }
    form_.repaint();
}

Canvas& SectionWindow::schematicCanvas() {
    Canvas& c = c_.PaintBox1->canvas();
    // The symbols are drawn with a clear brush and would otherwise pile up on the previous
    // schematic. For order 0 the draw functions return at once, and this leaves the box blank.
    c.clear(form_.color(), c_.PaintBox1->width(), c_.PaintBox1->height());
    return c;
}

// Reads the exchange records at each call, so the schematic follows the latest equalizer and
// attenuator export of this branch. branch_ must be a valid, non-negative index into them.
HighPassSchematicOptions SectionWindow::schematicOptions() const {
    const std::size_t b = std::size_t(branch_);
    HighPassSchematicOptions options;
    options.checked = checkedOptions();
    // The draw functions compare this number with margins: 2 is above 1.9 and gives the coil only,
    // 3 is also above 2.9 and gives coil and capacitor, 1 is below 1.1 and gives the capacitor
    // only.
    options.eqVariant = CrossoverExchange.EqExport[b].Parts[0];
    options.padShunt = CrossoverExchange.PadExport[b].PadHasShunt != False32;
    return options;
}

// ---- files ------------------------------------------------------------------------------

void SectionWindow::writeConfig(const std::string& fileName, int order, int preset, double z,
                                const std::function<void(IniText&, const char*)>& windowKeys) {
    // The curve keys follow the parts as displayed.
    steps_.simulate();
    const char* section = frame_.row().configSection;
    // The curve is saved only for a real design. The small limit on z rejects zero and also the -1
    // that wirePartEdits stores for unreadable text: order 4 with z = 8 and a finished run writes
    // the curve, z = -1 does not.
    const bool curve = order > 0 && z > 1e-11 && response_.finished();
    // The row rewrites the section whole: curve keys of an earlier save must not outlive their design.
    frame_.writeConfig(fileName, [&](IniText& t) {
        t.setInt(section, "order", order);
        t.setInt(section, "preset", preset);
        windowKeys(t, section);
        // Of these keys readLadderConfig takes back only ShowPhase.
        const frame::KeyRow options[] = {{c_.CheckBox6, "ShowPhase", "0"}, {c_.CheckBox1, "UseEQ", "0"},
                                         {c_.CheckBox2, "UsePad", "0"},    {c_.CheckBox3, "UseImpCor", "0"},
                                         {c_.CheckBox4, "UseLSZ", "0"},    {c_.CheckBox5, "UseLSSPL", "0"}};
        frame::writeKeys(options, t, section);
        if (curve) writeCurveKeys(t, section, response_);
    });
}

// The order of the rows matters: readLadderConfig reads the first two, impedance and cut
// frequency, before it selects the preset, and the rest after it. A new key belongs behind them.
std::array<frame::KeyRow, 9> SectionWindow::ladderConfigKeys(const std::array<Edit*, 9>& e,
                                                             const std::array<const char*, 4>& partKeys) {
    return {{{e[0], "imp", ""},
             {e[1], "fcut", ""},
             {e[2], partKeys[0], "0"},
             {e[3], partKeys[1], "0"},
             {e[4], partKeys[2], "0"},
             {e[5], partKeys[3], "0"},
             {e[6], "coil1R", "0"},
             {e[7], "coil2R", "0"},
             {e[8], "impL", "0"}}};
}

void SectionWindow::writeLadderConfig(const std::string& fileName, int order, int preset, double z,
                                      std::span<const frame::KeyRow> keys) {
    // The lambda copies the span, not the rows, so the caller's array must live until the call
    // returns.
    writeConfig(fileName, order, preset, z,
                [keys](IniText& t, const char* section) { frame::writeKeys(keys, t, section); });
}

// Needs at least two keys, because first(2) on a shorter span is undefined. A file without data
// for this module is refused before any field changes.
void SectionWindow::readLadderConfig(const std::string& fileName, ComboBox& presetList, int presetCount,
                                     std::span<const frame::KeyRow> keys) {
    const char* section = frame_.row().configSection;
    const IniFile ini(fileName);
    if (!configFound(ini)) return;
    // The cut frequency before the list, the parts after it: each change recomputes what follows.
    frame::readKeys(keys.first(2), ini, section);
    // A missing preset reads as -1 and, like a number outside the list, leaves the selection
    // alone: with a presetCount of 5 only 0 to 4 are taken.
    const int preset = ini.readInteger(section, "preset", -1);
    if (preset >= 0 && preset < presetCount) presetList.setItemIndex(preset);
    frame::readKeys(keys.subspan(2), ini, section);
    c_.CheckBox6->setChecked(ini.readBool(section, "ShowPhase", true));
}

// A section counts as present only if its "key" entry is 1; a missing entry reads as 0. The user
// is told here, so callers simply return on false.
bool SectionWindow::configFound(const IniFile& ini) const {
    if (ini.readString(frame_.row().configSection, "key", "0") == "1") return true;
    frame::tell("no data found for this module", "Keine Daten für dieses Modul gefunden");
    return false;
}

// Starts the builder for both kinds of text file and reports through exportVariant which one the
// dialog's filter selected.
FilterFileBuilder SectionWindow::startTextFile(bool& exportVariant) {
    // The table follows the parts as displayed.
    steps_.simulate();
    FilterExportSettings settings;
    {
        const IniFile ini = SettingsStore();
        settings = readFilterExportSettings(ini);
    }
    // Only the second filter selects the other style; each remaining index counts as the export
    // variant.
    exportVariant = frame_.saveDialog.filterIndex != 2;
    return FilterFileBuilder(simulationTextStyle(exportVariant), settings);
}

// Writes the head rows of a ladder section, with the parts in the caller's order, and leaves
// option rows, table and saving to finishTextFile.
void SectionWindow::writeLadderTextFile(const std::string& fileName, const char* title, int order, double z,
                                        double le, std::span<const std::pair<const char*, double>> parts,
                                        const OptionRowStyle& rows, bool warnProtectedFolder) {
    bool exportVariant = true;
    FilterFileBuilder file = startTextFile(exportVariant);
    file.addTitle(title);
    file.addWholeRow("Ordnung / order", order);
    file.addFixedRow("LS imped. (ohm)", z, 1);
    file.addPartRow("LS imped. (uH)", le);
    for (const auto& [name, value] : parts) file.addPartRow(name, value);
    finishTextFile(file, fileName, order > 0 && response_.finished(), rows, warnProtectedFolder);
}

// Common end of a text file. The option rows go in before the table, and the result stays in
// lastWriteOk_ for exportListChange.
void SectionWindow::finishTextFile(FilterFileBuilder& file, const std::string& fileName, bool valid,
                                   const OptionRowStyle& rows, bool warnProtectedFolder) {
    file.addOptionRows(branch_, checkedOptions(), rows);
    // An invalid design has no curve: no rows that a reader could take for a valid section.
    file.addTable(response_, valid);
    // The warning comes before the attempt to write, so it is given even if writing then fails.
    if (warnProtectedFolder) WarnIfProtectedFolder(fileName);
    lastWriteOk_ = frame::writeTextFileReported(fileName, file.lines());
}

}  // namespace crossover
