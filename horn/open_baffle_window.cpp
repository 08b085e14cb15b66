/*
 * Runs the open baffle window, from its two inputs to the response drawn for the current driver.
 * The path edit gives the half path d and the second edit the series resistor; CalcOpenBaffle
 * turns them and CurrentDriver into the effective Q, the loss and the captions, and the redraw
 * that follows draws from these members. They are shared state, so a change has to be calculated
 * before it is drawn. Stored settings are read on the first activation after a showing and written
 * on closing.
 */
#include "horn/open_baffle_window.h"

#include "core/arithmetic.h"
#include "core/links_help.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/window_frame.h"

using namespace platform;
using frame::editValue;

Toffen* offen = nullptr;

namespace {

/// The series resistor, ohm: red outside, and above 10 x Re of the driver.
constexpr frame::Range kSeriesResistance = frame::between(0, 1000);

}  // namespace

// The order counts: the controls must exist before applyLanguage gives them texts, and the
// handlers are connected last, so that setting up the window does not run them.
Toffen::Toffen() : Form("offen"), Frame(*this, construction::kOffenRow) {
    Frame.languageStep.set(frame::captionsStep(*this));
    createControls();
    setPosition(platform::FormPosition::ScreenCenter);
    createButtons();
    setHelpContext(Frame.helpContext());
    SaveDialog1.fileName = "OpenBox";
    // The writers add the extension of the chosen filter themselves.
    SaveDialog1.defaultExt.clear();
    OpenDialog1.defaultExt.clear();
    OpenDialog1.filter =
        "Korvalde files (kvlcfg, txt)|*.kvlcfg;*.KVLCFG;*.txt;*.TXT|Korvalde config (*.kvlcfg)|*.kvlcfg;*.KVLCFG|"
        "Korvalde text (*.txt)|*.txt;*.TXT";
    frame::applyLanguage(*this);
    connectHandlers();
}

// ---- controls and geometry ----------------------------------------------------

void Toffen::createControls() {
    setClientSize(784, 511);
    // The path's substitute -200 cm gives the half path -1 m of a text that is no number.
    Inputs.add({.fields = {{.edit = &Edit1, .name = "Edit1", .left = 370, .top = 8, .width = 56, .label = &Label1,
                            .labelName = "Label1", .labelLeft = 8, .labelTop = 11,
                            .caption = {"kürzester Abstand zwischen Vorder- u. Rückseite der Membran",
                                        "shortest distance between front and back of speaker membrane"},
                            .unit = "cm", .defaultText = "100", .substitute = -200, .valid = frame::between(2, 1000),
                            .onChange = [this] { Edit1Change(*Edit1); }}}});
    Label2 = label(nullptr, "Label2", 430, 11, "cm");
    Label7 = label(nullptr, "Label7", 8, 35);
    Edit2 = edit(nullptr, "Edit2", 370, 32, 56, "0");
    Edit2->setShowHint(true);
    CheckBox2 = checkBox(nullptr, "CheckBox2", 470, 10, 190);
    CheckBox2->setShowHint(true);
    CheckBox1 = checkBox(nullptr, "CheckBox1", 470, 34, 190);
    CheckBox1->setShowHint(true);
    CheckBox1->setVisible(false);
    // The cancel button lies hidden under the export list.
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(686, 9, 20, 19);
    Button1->setCaption("-");
    Button1->setCancel(true);
    // A list, so that typing into it cannot start an export.
    exportbox = comboBox(nullptr, "exportbox", 684, 8, 92, {"# 1", "# 2", "# 3", "# 4", "# 5", "# 6"}, -1,
                         ComboStyle::DropDownList);
    exportbox->setPlaceholder("export");
    Label3 = label(nullptr, "Label3", 270, 58, "untere Grenzfrequ. der Abstimmung 170 Hz");
    Label3->setShowHint(true);
    Label4 = label(nullptr, "Label4", 270, 74, "Schalldruckverlust");
    Label5 = label(nullptr, "Label5", 560, 74, "Einbaugüte Qtc=");
    // Hidden at the start; changing the path or closing by a button hides it again, so a Qtc does
    // not outlive the path it belongs to.
    Label5->setVisible(false);
}

void Toffen::createButtons() {
    const ButtonPlace row[] = {
        {&SpeedButton1, "SpeedButton1", Glyph::Close}, {&SpeedButton2, "SpeedButton2", Glyph::Update},
        {&SpeedButton3, "SpeedButton3", Glyph::Print}, {&SpeedButton4, "SpeedButton4", Glyph::Help},
        {&SpeedButton5, "SpeedButton5", Glyph::Save},  {&SpeedButton6, "SpeedButton6", Glyph::Open},
        {&SpeedButton7, "SpeedButton7", Glyph::Web},
    };
    buttonRow(row, 8, 58);
}

// ---- captions -------------------------------------------------------------------

std::vector<frame::WindowText> Toffen::captionTable() {
    // Each entry holds the German and English caption, then the German and English hint. A null
    // pointer marks a text this table does not supply: the caption of Label3, for instance, is
    // composed in CalcOpenBaffle.
    std::vector<frame::WindowText> table = frame::standardButtonTexts(
        {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6});
    table.insert(table.end(), {
        {Label3, nullptr, nullptr, "fu der Schallwand unabhängig vom Chassis", "fu of the baffle, independent of the driver"},
        {Label7, "Serienwiderstand Rs in Ohm", "series resistance in ohms", nullptr, nullptr},
        {CheckBox2, "-3dB-Messpunkt anpassen", "variable -3dB point", "Marker bei Pegelreduzierung verschieben",
         "mark shift at level reduction"},
        {CheckBox1, "Lade TS-Parameter beim Import", "load TSPs with configuration", nullptr, nullptr},
        {exportbox, nullptr, nullptr, "Frequenzgang in einen Vergleichsplatz # 1 .. # 6 übernehmen",
         "store the response in a comparison slot # 1 .. # 6"},
    });
    return table;
}

// The resistor's hint needs its own call because it is put together from the permitted range and
// is not a fixed text of the table. The English counterpart takes the same steps, and a change to
// one belongs in the other.
void Toffen::SetCaptionsGerman() {
    frame::applyHelpFileName(false);
    frame::applyWindowTexts(captionTable(), false);
    Inputs.applyTexts(false);
    showResistanceHint(false);
}

void Toffen::SetCaptionsEnglish() {
    frame::applyHelpFileName(true);
    frame::applyWindowTexts(captionTable(), true);
    Inputs.applyTexts(true);
    showResistanceHint(true);
}

void Toffen::showResistanceHint(bool english) {
    // The unit is the language's, so it follows the range, with the driver's bound.
    Edit2->setHint(frame::rangeText(kSeriesResistance, {}, "", english) +
                   (english ? " ohms and up to 10 x Re" : " Ohm und bis 10 x Re"));
}

std::string Toffen::plainCaption() const {
    const std::string driver = CurrentDriver.manufactor + " " + CurrentDriver.name;
    return driver + (isEnglish() ? " in open box" : " im offenen Gehäuse");
}

// ---- handlers -------------------------------------------------------------------

void Toffen::connectHandlers() {
    OnCreate = handler(this, &Toffen::FormCreate);
    OnShow = handler(this, &Toffen::FormShow);
    OnActivate = handler(this, &Toffen::FormActivate);
    OnPaint = handler(this, &Toffen::FormPaint);
    OnResize = handler(this, &Toffen::FormResize);
    OnClose = handler(this, &Toffen::FormClose);
    OnMouseMove = handler(this, &Toffen::FormMouseMove);
    // Calculation comes first, because the drawing uses QtsEff and loss as CalcOpenBaffle leaves
    // them.
    Edit2->OnChange = [this](Control&) {
        CalcOpenBaffle();
        redraw(false);
    };
    CheckBox2->OnClick = handler(this, &Toffen::CheckBox2Click);
    exportbox->OnChange = handler(this, &Toffen::exportboxChange);
    SpeedButton1->OnClick = handler(this, &Toffen::SpeedButton1Click);
    SpeedButton2->OnClick = handler(this, &Toffen::SpeedButton2Click);
    // Only print and help are left to the frame. The null places belong to buttons that get their
    // own handlers here, so a button should appear in one of the two ways.
    Frame.wireStandardButtons({nullptr, nullptr, SpeedButton3, SpeedButton4, nullptr, nullptr}, nullptr, {});
    SpeedButton5->OnClick = handler(this, &Toffen::SpeedButton5Click);
    SpeedButton6->OnClick = handler(this, &Toffen::SpeedButton6Click);
    SpeedButton7->OnClick = handler(this, &Toffen::SpeedButton7Click);
    Button1->OnClick = handler(this, &Toffen::Button1Click);
}

// Half of the default path of 100 cm, in metres, so that d fits the text of Edit1 before any
// change has been made.
void Toffen::FormCreate(Control&) { d = 0.5; }

// The settings section comes back once per showing, so that what the user
// typed since is kept when the window becomes active again.
void Toffen::FormShow(Control&) { restorePending_ = true; }

void Toffen::FormActivate(Control&) {
    Frame.reReadOnActivate();
    // Set at each activation, since the language and the export extension may have changed in the
    // meantime.
    SaveDialog1.filter = frame::saveFilter(frame::SaveKinds::ConfigTextExport, CsvSettings.CSV_fileext, isEnglish());
    if (restorePending_) {
        // Cleared before the reading, so a further activation does not overwrite what has been
        // typed with the stored section.
        restorePending_ = false;
        Frame.restoreSettingsSection([this](const IniFile& ini) { ReadSettingsSection(ini); });
    }
    // Built anew here because the driver's name and the language are both part of the title.
    setCaption(plainCaption());
    redraw(false);
}

void Toffen::FormPaint(Control&) {
    frame::WindowFrame::PaintScope scope(Frame);
    Frame.reReadOnPaint();
    Frame.applyWindowColor();
    // Must come before the test of the hint: an empty hint after this call is taken as the sign
    // that the driver has no link.
    frame::showDriverLinkButton(*SpeedButton7);
    // A disabled link button says why it is disabled.
    if (SpeedButton7->hint().empty())
        SpeedButton7->setHint(isEnglish() ? "no data sheet or maker link with the driver"
                                          : "kein Datenblatt- oder Hersteller-Link beim Chassis");
    frame::applyLanguage(*this);
    scope.drawIfWanted([this] { DrawOpenResponse(); });
}

void Toffen::FormResize(Control&) { redraw(false); }

void Toffen::FormClose(Control&, CloseAction&) {
    // The section writer is handed to the frame, which makes closing the counterpart of the
    // restore in FormActivate.
    Frame.closeWindow([this](IniText& t) { WriteSettingsSection(t); });
}

// True is passed for the update button and the marker box, false after changed inputs, resizing
// and activation, where the frame decides whether a drawing is due.
void Toffen::redraw(bool always) { Frame.repaintAndDraw([this] { DrawOpenResponse(); }, always); }

void Toffen::Edit1Change(Control&) {
    // The value read in the next step comes from Inputs, so it has to be brought up to date first.
    Inputs.recompute(0);
    // The factor halves the path and turns centimetres into metres: 100 gives 0.5. The substitute
    // -200 gives -1, which fails the lower bound of d in the chart guards, so an unreadable path
    // is not taken for a real one.
    d = Inputs.value(*Edit1) * 0.005;
    CalcOpenBaffle();
    Label5->setVisible(false);
    redraw(false);
}

void Toffen::CheckBox2Click(Control&) { redraw(true); }

void Toffen::SpeedButton1Click(Control&) {
    Label5->setVisible(false);
    close();
}

void Toffen::Button1Click(Control&) {
    Label5->setVisible(false);
    close();
}

// The update button draws once; it asks for no drawing after the next change.
void Toffen::SpeedButton2Click(Control&) { redraw(true); }
void Toffen::SpeedButton7Click(Control&) { openDriverLink(CurrentDriver); }

// ---- calculation ------------------------------------------------------------------

horn::OpenBaffleModel Toffen::model() const { return {CurrentDriver.fs, QtsEff, d, loss}; }

// Judges the members as CalcOpenBaffle last left them. An unreadable resistor is held as -1 and an
// unreadable path as a negative d, and both fail here.
bool Toffen::chartGuardsHold() const {
    return horn::OpenChartGuardsHold(QtsEff, CurrentDriver.Vas, CurrentDriver.fs, Vb, d, Rs, CurrentDriver.Re);
}

// Brings captions and shared values in line with the two edits and the current driver. It relies
// on d having been set by the caller and does not draw.
void Toffen::CalcOpenBaffle() {
    const bool english = isEnglish();
    const TDriverParams& drv = CurrentDriver;
    // The cut frequency divides by d, so a path outside its range shows a dash instead of a
    // number.
    if (!Inputs.valid(*Edit1)) {
        Label3->setCaption("-");
    } else {
        // For d = 0.5 this is 340 / 2 = 170 Hz, with 0.500 m as the width in the same caption.
        const std::string f0 = formatFixed(horn::BaffleCutFrequency(d), 0);
        const std::string width = LocalizeDecimalMark(formatFixed(d, 3), 0);
        Label3->setCaption(english ? "lower cut tuning frequency " + f0 + " Hz, single baffle width " + width + " m"
                                   : "untere Grenzfrequ. der Abstimmung " + f0 + " Hz, einfache Schallwandbreite " +
                                         width + " m");
    }
    Rs = editValue(*Edit2, -1);
    // With an unreadable or negative resistor QtsEff and loss keep their earlier values. Rs itself
    // stays negative, which chartGuardsHold rejects.
    if (Rs >= 0) {
        QtsEff = horn::OpenEffectiveQts(drv, Rs);
        loss = horn::OpenLevelLoss(drv.Re, Rs);
    }
    // Two limits apply: the fixed range up to 1000 ohms and ten times the driver's Re. With Re = 6
    // a resistor of 61 turns red although it lies within the fixed range. The colour also decides
    // whether the loss is shown, so it has to be set before the caption.
    Edit2->setColor(Rs > 10 * drv.Re ? colors::Red : frame::rangeColour(Rs, kSeriesResistance, {}));
    // The loss of a red resistor is no number to build by.
    const std::string l = Edit2->color() == colors::Red ? "?" : formatFixed(loss, 1);
    Label4->setCaption(english ? "spl loss at higher frequ. " + l + " dB"
                               : "Schalldruckverlust bei höheren Frequ. " + PointToComma(l) + " dB");
    // A box of a hundred times Vas matches the chart's factor of 1 + 1 / 100 = 1.01; the two
    // belong together if either is changed.
    Vb = 100 * drv.Vas;
    // A Q from an earlier calculation no longer fits the changed inputs.
    QValue = 0;
}
