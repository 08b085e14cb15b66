/*
 * Runs the tabbed calculator window: it takes the texts of the edits, passes them to functions of
 * the calc namespace and writes the returned texts, colours and hints back into the controls.
 * connectHandlers ties the inputs of a group to its computing method, and showInLanguage runs
 * those methods again for a showing or a change of language. Writing a result into an edit can
 * raise that edit's own OnChange, so the methods rely on a repeated run giving the same texts, or
 * on a handler that ignores fields which are results at the moment.
 */
#include "calculator/calculator_window.h"

#include "calculator/adc_resolution.h"
#include "calculator/dmx_rgbw.h"
#include "calculator/levels_sound.h"
#include "calculator/unit_conversion.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "core/shared_records.h"
#include "platform/services.h"

using namespace platform;

Tunitcalc* unitcalc = nullptr;

namespace {

/// No settings section; only the RMS tab keeps a configuration section. The
/// window keeps the button face: it reads no colour.
const frame::WindowRow kUnitcalcRow{.settingsSection = "",
                                    .family = frame::kNoFamily,
                                    .configSection = "calcRMS",
                                    .help = {"#Unit_converter", "#Umrechner", "", 24},
                                    .saveName = "RMS",
                                    .saveKinds = frame::SaveKinds::ConfigOnly,
                                    .print = frame::PrintKind::WindowOnly,
                                    .asksAboutDriver = false,
                                    .onPaint = frame::kLanguage | frame::kWoodDensity | frame::kOnlineHelp,
                                    .onShow = frame::kInitDir,
                                    .configDialogs = true,
                                    .configFilter = "Korvalde-Konfiguration (*.kvlcfg)|*.kvlcfg"};

// Page index of the RMS tab in TabbedNotebook1. FormPaint and UpdateRmsButtons compare with it, so
// it must follow when pages are inserted or moved before that tab.
constexpr int kRmsTab = 9;

/// The index of the checked one of `radios`; 0 when none is.
template <std::size_t N>
int checkedIndex(const std::array<RadioButton*, N>& radios) {
    // Callers cast the index straight to a unit or mode enum, so a radio array must stand in the
    // order of its enumerators. With no button checked the result 0 selects the first unit instead
    // of reporting an error.
    for (std::size_t i = 0; i < N; ++i)
        if (radios[i]->checked()) return int(i);
    return 0;
}

template <std::size_t N>
std::array<std::string, N> textsOf(const std::array<Edit*, N>& edits) {
    // The texts keep the positions of the edits, and the calc functions take them by position.
    // Reordering an edit array therefore changes which quantity a text is read as.
    std::array<std::string, N> texts;
    for (std::size_t i = 0; i < N; ++i) texts[i] = edits[i]->text();
    return texts;
}

template <std::size_t N>
void showTexts(const std::array<Label*, N>& labels, const std::array<std::string, N>& texts) {
    // Label i gets text i. The shared N makes the compiler reject a result whose number of texts
    // differs from the number of labels.
    for (std::size_t i = 0; i < N; ++i) labels[i]->setCaption(texts[i]);
}

/// A number edit coloured by `rule`: red for a text that is no number.
void colourBy(Edit& edit, const frame::RangeRule& rule) {
    // The number test comes first so that ParseNumber runs on number texts only; the rule then
    // judges the value.
    edit.setColor(IsNumberText(edit.text()) ? rule.colour(ParseNumber(edit.text())) : colors::Red);
}

/// The edit's text for a conversion: coloured by `rule`, and empty (nothing to convert) while red.
std::string convertedText(Edit& edit, const frame::RangeRule& rule) {
    // The colour just set carries the verdict: a rule that answers red makes the conversion see an
    // empty text, while any other colour lets the typed text through.
    colourBy(edit, rule);
    return edit.color() == colors::Red ? std::string() : edit.text();
}

/// The factor of a unit label: "Hz" 1, "kHz" 1000, "MHz" 1000000.
double unitFactor(const Label& unit) {
    // The caption of the unit label is the only place where the chosen unit is kept, so these
    // strings must match the ones the double click in connectHandlers writes. Any other caption
    // counts as Hz.
    if (unit.caption() == "kHz") return 1000;
    if (unit.caption() == "MHz") return 1e6;
    return 1;
}

/// A given quantity of the Q tab: a frequency or bandwidth above 0 up to
/// 1 GHz in the unit of its factor, Q and d above 0 up to 1000.
frame::RangeRule qRule(int quantity, double factor) {
    // Quantities 0 to 3 carry a unit and 4 upwards are the plain numbers Q and d. The limit of 1e9
    // is in Hz, and the factor goes along so that a number typed in kHz or MHz can be scaled
    // before it is compared.
    if (quantity >= 4) return {frame::aboveUpTo(0, 1000)};
    return {frame::aboveUpTo(0, 1e9), {}, factor == 1e6 ? "MHz" : factor == 1000 ? "kHz" : "Hz", factor};
}

}  // namespace

Tunitcalc::Tunitcalc() : Form("unitcalc"), Frame(*this, kUnitcalcRow) {
    // A change of language: what a showing shows, in the new language.
    // The waveform is drawn again when it was (a showing leaves it empty until the next computation).
    Frame.languageStep.set([this] {
        // Taken before showInLanguage runs, because the showing drops the waveform and the flag
        // could then no longer tell that one had been drawn.
        const bool drawn = RmsValid;
        showInLanguage();
        if (drawn) CalcRms();
    });
    setCaption("Umrechner");
    createFrame();
    setHelpContext(Frame.helpContext());
    connectHandlers();
}

void Tunitcalc::connectHandlers() {
    OnShow = handler(this, &Tunitcalc::FormShow);
    OnPaint = handler(this, &Tunitcalc::FormPaint);
    OnActivate = handler(this, &Tunitcalc::FormActivate);
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton3, SpeedButton4, nullptr, nullptr}, Button1, {});
    Button8->OnClick = handler(this, &Tunitcalc::Button8Click);
    TabbedNotebook1->OnChange = handler(this, &Tunitcalc::TabbedNotebook1Click);
    // Each group recomputes at every change of its inputs and click of its units.
    const auto recompute = [](const std::function<void()>& compute, std::initializer_list<Control*> controls) {
        // An Edit reports through OnChange, whereas radio buttons and check boxes report through
        // OnClick; the cast picks the right event. The inner lambdas copy compute, since they stay
        // in the controls long after the reference passed to this helper is gone.
        for (Control* c : controls) {
            if (auto* e = dynamic_cast<Edit*>(c))
                e->OnChange = [compute](Control&) { compute(); };
            else
                c->OnClick = [compute](Control&) { compute(); };
        }
    };
    recompute([this] { ConvertLength(); }, {Edit1, Edit2});
    // Every length unit first gets the plain handler, which resets the additional field to 0 and
    // locks it. Entries 5 and 6 are replaced just below, because feet and inches accept a second
    // input.
    for (RadioButton* r : laenge)
        r->OnClick = [this](Control&) {
            Edit2->setText("0");
            Edit2->setEnabled(false);
            ConvertLength();
        };
    // These two assignments must stay behind the loop. Placed before it, they would be
    // overwritten, and choosing feet or inches would clear and lock Edit2 instead of opening it.
    laenge[5]->OnClick = handler(this, &Tunitcalc::laenge5Click);
    laenge[6]->OnClick = handler(this, &Tunitcalc::laenge6Click);
    recompute([this] { ConvertArea(); }, {Edit3});
    for (RadioButton* r : flaeche) recompute([this] { ConvertArea(); }, {r});
    recompute([this] { ConvertVolume(); }, {Edit5});
    for (RadioButton* r : volu) recompute([this] { ConvertVolume(); }, {r});

    recompute([this] { ConvertLevel(); }, {Edit9});
    for (RadioButton* r : Pegel) recompute([this] { ConvertLevel(); }, {r});
    recompute([this] { ConvertDbu(); }, {Edit14, Edit15, Edit16});
    for (RadioButton* r : dBu) recompute([this] { ConvertDbu(); }, {r});
    for (Edit* e : {Edit17, Edit18, Edit19, Edit20})
        e->OnChange = [this, e](Control&) {
            // The edit is recorded before the computation because CalcAcVoltage asks AcTyped which
            // of two conflicting values was typed last.
            AcTyped.typed(*e);
            CalcAcVoltage();
        };
    for (RadioButton* r : Volt) recompute([this] { CalcAcVoltage(); }, {r});
    Button4->OnClick = handler(this, &Tunitcalc::Button4Click);
    Button5->OnClick = handler(this, &Tunitcalc::Button5Click);
    Button6->OnClick = handler(this, &Tunitcalc::Button6Click);
    Button7->OnClick = handler(this, &Tunitcalc::Button7Click);

    recompute([this] { ConvertFrequency(); }, {Edit10, Edit11});
    for (RadioButton* r : frequencyUnits) recompute([this] { ConvertFrequency(); }, {r});
    recompute([this] { ConvertRuntime(); }, {Edit12, Edit13});
    for (RadioButton* r : runtime) recompute([this] { ConvertRuntime(); }, {r});
    recompute([this] { CalcLineArray(); }, {lineArrayEdits[0], lineArrayEdits[1], lineArrayEdits[2], Edit24});
    for (RadioButton* r : RadioButtonLA) recompute([this] { CalcLineArray(); }, {r});
    ScrollBar2->OnChange = handler(this, &Tunitcalc::ScrollBar2Change);
    ComboBox1->OnClick = handler(this, &Tunitcalc::ComboBox1Click);
    ComboBox2->OnClick = handler(this, &Tunitcalc::ComboBox2Click);
    Label50->OnDblClick = handler(this, &Tunitcalc::Label50DblClick);
    LabelLA0->OnDblClick = handler(this, &Tunitcalc::LabelLA0DblClick);

    ScrollBar5->OnChange = handler(this, &Tunitcalc::ScrollBar5Change);
    // A field solves only while it is given: the solver's own writes into the results end there.
    for (Edit* e : qEdits)
        e->OnChange = [this, e](Control&) {
            if (!e->enabled()) return;
            // Recorded before solving, so that SolveQ can mark the value typed last when the given
            // two yield no band.
            QTyped.typed(*e);
            SolveQ();
        };
    // A double click steps the unit from Hz to kHz to MHz and back to Hz. The number in a given
    // field is not converted: a typed 2 beside Hz means 2 kHz after one step. Computed fields are
    // written again in the new unit by SolveQ.
    for (Label* unit : qUnits)
        unit->OnDblClick = [this, unit](Control&) {
            const std::string& u = unit->caption();
            unit->setCaption(u == "Hz" ? "kHz" : u == "kHz" ? "MHz" : "Hz");
            SolveQ();
        };

    recompute([this] { ConvertMass(); }, {Edit4, Edit42});
    for (RadioButton* r : masse) recompute([this] { ConvertMass(); }, {r});
    Label68->OnDblClick = handler(this, &Tunitcalc::Label68DblClick);
    recompute([this] { ConvertTemperature(); }, {Edit28});
    for (RadioButton* r : RadioTemp) recompute([this] { ConvertTemperature(); }, {r});

    // Changes of the points go through RecalcInterpolation and not to one fixed method, so the
    // result keeps matching the checked method button.
    for (Edit* e : EditX) recompute([this] { RecalcInterpolation(); }, {e});
    for (Edit* e : EditY) recompute([this] { RecalcInterpolation(); }, {e});
    recompute([this] { RecalcInterpolation(); }, {EditXi});
    inpol_l->OnClick = handler(this, &Tunitcalc::inpol_lClick);
    inpol_q->OnClick = handler(this, &Tunitcalc::inpol_qClick);
    inpol_k->OnClick = handler(this, &Tunitcalc::inpol_kClick);
    inpol_log->OnClick = handler(this, &Tunitcalc::inpol_logClick);
    for (CheckBox* c : CheckBoxX) recompute([this] { CalcMeans(); }, {c});

    recompute([this] { CalcBeatTimes(); },
              {Edit25, Edit26, Edit27, RadioButtonBPM1, RadioButtonBPM2, RadioButtonBPM3});
    recompute([this] { FillNoteTable(); }, {EditKammerton, CheckBox5});
    Button2->OnClick = handler(this, &Tunitcalc::Button2Click);
    Timer1->OnTimer = handler(this, &Tunitcalc::Timer1Timer);
    Image3->OnClick = handler(this, &Tunitcalc::Image3Click);
    SpeedButtonTapok->OnClick = handler(this, &Tunitcalc::SpeedButtonTapokClick);

    // Either scroll bar changes the bank table first and then the conversion, in the direction the
    // radio buttons select. The side being typed in stays as it is and the other side is computed
    // from it.
    for (ScrollBar* bar : {ScrollBar12, ScrollBar13})
        bar->OnChange = [this](Control&) {
            CalcDmxBanks();
            if (RadioButtonDMX1->checked())
                BankToDmxAddress();
            else
                DmxAddressToBank();
        };
    ComboBox6->OnChange = handler(this, &Tunitcalc::ComboBox6Change);
    RadioButtonDMX1->OnClick = handler(this, &Tunitcalc::RadioButtonDMX1Click);
    RadioButtonDMX2->OnClick = handler(this, &Tunitcalc::RadioButtonDMX2Click);
    // The check of the radio button breaks a loop: DmxAddressToBank writes into these two edits,
    // and without the check that write would start the opposite conversion. Edit39 below has the
    // mirrored check for the same reason.
    for (Edit* e : {Edit37, Edit38})
        e->OnChange = [this](Control&) {
            if (RadioButtonDMX1->checked()) BankToDmxAddress();
        };
    Edit39->OnChange = [this](Control&) {
        if (RadioButtonDMX2->checked()) DmxAddressToBank();
    };
    for (ScrollBar* bar : colourBars) bar->OnChange = [this](Control&) { MixRgbw(); };
    recompute([this] { MixRgbw(); }, {CheckBox1});
    colourLabels[3]->OnClick = handler(this, &Tunitcalc::Label108Click);
    Label110->OnDblClick = handler(this, &Tunitcalc::Label110DblClick);

    adcedit1->OnChange = handler(this, &Tunitcalc::adcedit1Change);
    // adcedit4 belongs in this list although CalcAdcSnr writes it: a new bit count changes the
    // highest code there, and that change carries on from here into CalcAdcValue.
    recompute([this] { CalcAdcValue(); }, {adcedit3, adcedit4, adcedit7, adcedit8});
    adcedit5->OnChange = handler(this, &Tunitcalc::adcedit5Change);
    adcedit6->OnChange = handler(this, &Tunitcalc::adcedit6Change);
    ADCRadioButton1->OnClick = handler(this, &Tunitcalc::ADCRadioButton1Click);
    ADCRadioButton2->OnClick = handler(this, &Tunitcalc::ADCRadioButton2Click);
    connectFileSizeHandlers();
    connectRmsHandlers();
    connectDipHandlers();
}

// ---- the frame -------------------------------------------------------------------------

void Tunitcalc::FormShow(Control&) {
    Frame.reReadOnShow();
    showInLanguage();
}

void Tunitcalc::showInLanguage() {
    // The steps before applyLanguage set up texts that depend on the language, and the
    // computations after it write results. In this order a result has the last word on a label
    // that the language step may also have touched.
    SetGridHeaders();
    FillNoteTable();
    MixRgbw();
    fillMediaLists();
    const bool english = isEnglish();
    Button8->setCaption(english ? "cable calculation" : "Kabel-Berechnung");
    Button8->setHint(english ? "opens the cable calculation in its own window"
                             : "öffnet die Kabel-Berechnung in ihrem eigenen Fenster");
    frame::applyLanguage(*this);
    ConvertMass();
    ConvertLength();
    ConvertArea();
    ConvertVolume();
    ConvertLevel();
    // The checked method, not always the linear one: a showing must not put
    // the linear result beside the quadratic method's button.
    RecalcInterpolation();
    ConvertFrequency();
    ConvertRuntime();
    ConvertDbu();
    CalcAcVoltage();
    CalcLineArray();
    CalcBeatTimes();
    ConvertTemperature();
    CalcAdcValue();
    SolveQ();
    CalcPcmRate();
    CalcFileSize();
    CalcPictureSize();
    CalcAdcSnr();
    SetupQVariant();
    // PresetPwm runs at the first showing and not again. Later showings renew the RMS texts only
    // when the language differs from the one shown last, which is why ShownLanguage may be stored
    // only after this comparison.
    if (!FirstShowDone) {
        PresetPwm();
        FirstShowDone = true;
    } else if (AppSettings.Language != ShownLanguage) {
        ShowRmsTexts();
    }
    ShownLanguage = AppSettings.Language;
    CalcDmxBanks();
}

void Tunitcalc::FormPaint(Control&) {
    frame::WindowFrame::PaintScope scope(Frame);
    Frame.reReadOnPaint();
    // Read again at each paint, so a changed setting is picked up without reopening the window.
    // Nothing is converted here; ConvertLength uses the new value at its next run.
    MaxFraction = keys::MaxFraction.readInRange(SettingsStore());
    if (TabbedNotebook1->activePageIndex() == kRmsTab) DrawWaveform();
}

void Tunitcalc::Button8Click(Control&) {
    // The cable window is looked up by its form name. If no such form is found, the click does
    // nothing.
    if (Form* cables = application().findForm("cables")) cables->show();
}

void Tunitcalc::TabbedNotebook1Click(Control&) { UpdateRmsButtons(); }

void Tunitcalc::UpdateRmsButtons() {
    // The three buttons follow the active page: enabled on the RMS tab, disabled on the others.
    // This has to run after every change of page, which the notebook's OnChange takes care of.
    const bool rms = TabbedNotebook1->activePageIndex() == kRmsTab;
    for (SpeedButton* b : {SpeedButton2, SpeedButton5, SpeedButton11}) b->setEnabled(rms);
}

void Tunitcalc::copyToClipboard(const std::string& text) {
    services().setClipboardText(text);
    frame::tell("copied \"" + text + "\" to clipboard", "\"" + text + "\" in Zwischenablage kopiert");
}

void Tunitcalc::fillMediaLists() {
    const bool english = isEnglish();
    const std::string wood = formatFixed(AppSettings.holzdichte, 0);
    // The order of the items is a contract with ComboBox1Click and ComboBox2Click, which go by
    // index: 0 to 3 are air at 0 to 30 °C, 4 is water and 5 is wood. Both languages must keep the
    // same order.
    const std::vector<std::string> items =
        english ? std::vector<std::string>{"331: air 0°C", "338: air 10°C", "343: air 20°C", "349: air 30°C",
                                           "1460: water 15°C", "wood (" + wood + "kg/m³)"}
                : std::vector<std::string>{"331: Luft 0°C", "338: Luft 10°C", "343: Luft 20°C", "349: Luft 30°C",
                                           "1460: Wasser 15°C", "Holz (" + wood + "kg/m³)"};
    for (ComboBox* c : {ComboBox1, ComboBox2}) {
        c->setItems(items);
        c->setPlaceholder(english ? "medium" : "Medium");
    }
}

// ---- tab 0: length, area, volume -------------------------------------------------------

void Tunitcalc::ConvertLength() {
    // Guards the setting before it is used: values from 2 to 144 pass, and anything else, such as
    // 0 or 200, falls back to 12.
    if (MaxFraction < 2 || MaxFraction > 144) MaxFraction = 12;
    const auto unit = calc::LengthUnit(checkedIndex(laenge));
    colourBy(*Edit1, calc::kLengthRule);
    // What Edit2 means depends on the unit: additional inches for feet, a fraction for inches, and
    // nothing otherwise. It is judged by the matching rule, and in the last case its colour is
    // reset so that no red remains from an earlier unit.
    if (unit == calc::LengthUnit::FootInch) {
        const frame::RangeHint hint[] = {{Edit2, &calc::kAddedInchesRule,
                                          {"Die optionale Eingabe der Inches zum Foot-Wert",
                                           "optional input of additional inches to the foot value"}}};
        frame::applyRangeHints(hint, isEnglish());
        colourBy(*Edit2, calc::kAddedInchesRule);
    } else if (unit == calc::LengthUnit::InchFraction) {
        // The form of the text is checked first, so ParseFraction is called on fraction texts
        // only. A negative fraction is refused as well.
        const bool fraction = calc::IsFractionText(Edit2->text()) && calc::ParseFraction(Edit2->text()) >= 0;
        Edit2->setColor(fraction ? colors::Window : colors::Red);
    } else {
        Edit2->setColor(colors::Window);
    }
    // The texts go in as typed, even when an edit has just turned red. ConvertArea and
    // ConvertVolume differ: they hand over an empty text in that case.
    const calc::LengthTexts t = calc::ConvertLength(unit, Edit1->text(), Edit2->text(), MaxFraction);
    showTexts(lengthLabels, t.labels);
}

void Tunitcalc::laenge5Click(Control&) {
    // Unlike the plain unit handlers this one keeps the text of Edit2. The hint is set here
    // because the same field takes inches for one unit and a fraction for the other.
    Edit2->setEnabled(true);
    Edit2->setHint(isEnglish() ? "optional input of additional inches to the foot value"
                               : "Die optionale Eingabe der Inches zum Foot-Wert");
    ConvertLength();
}

void Tunitcalc::laenge6Click(Control&) {
    Edit2->setHint(isEnglish() ? "optional input of fraction e.g. \"3/4\" additional to inches"
                               : "optionale Eingabe eines zusätzliches Bruches z.B. \"3/4\" der Inches");
    Edit2->setEnabled(true);
    ConvertLength();
}

void Tunitcalc::ConvertArea() {
    showTexts(areaLabels,
              calc::ConvertArea(calc::AreaUnit(checkedIndex(flaeche)), convertedText(*Edit3, calc::kQuantityRule)));
}

void Tunitcalc::ConvertVolume() {
    showTexts(volumeLabels,
              calc::ConvertVolume(calc::VolumeUnit(checkedIndex(volu)), convertedText(*Edit5, calc::kQuantityRule)));
}

// ---- tab 4: mass and temperature --------------------------------------------------------

void Tunitcalc::ConvertMass() {
    // Both inputs pass through convertedText, so a red mass or a red gravity value reaches the
    // conversion as an empty text.
    showTexts(massLabels, calc::ConvertMass(calc::MassUnit(checkedIndex(masse)), convertedText(*Edit4, calc::kQuantityRule),
                                            convertedText(*Edit42, calc::kGravityRule)));
}

// Puts back the usual gravitational acceleration, written with the local decimal mark. The change
// of Edit42 then runs ConvertMass.
void Tunitcalc::Label68DblClick(Control&) { Edit42->setText(LocalizeDecimalMark("9.81", 0)); }

void Tunitcalc::ConvertTemperature() {
    const auto scale = calc::TemperatureScale(checkedIndex(RadioTemp));
    // The permitted range depends on the chosen scale, so colour and hint are taken anew at each
    // run; a number that fits one scale may be out of range in another.
    const frame::RangeRule& rule = calc::temperatureRule(scale);
    colourBy(*Edit28, rule);
    const frame::RangeHint hint[] = {{Edit28, &rule}};
    frame::applyRangeHints(hint, isEnglish());
    showTexts(temperatureLabels, calc::ConvertTemperature(scale, Edit28->text()));
}

// ---- tab 1: levels and voltages -------------------------------------------------------------

void Tunitcalc::ConvertLevel() {
    const auto unit = calc::LevelUnit(checkedIndex(Pegel));
    // The rule belongs to the selected unit. Changing the unit can therefore turn an unchanged
    // number red, and its hint has to be replaced along with it.
    const frame::RangeRule& rule = calc::levelRule(unit);
    colourBy(*Edit9, rule);
    const frame::RangeHint hint[] = {{Edit9, &rule}};
    frame::applyRangeHints(hint, isEnglish());
    showTexts(levelLabels, calc::ConvertLevel(unit, Edit9->text(), isEnglish()));
}

void Tunitcalc::ConvertDbu() {
    const auto unit = calc::DbuUnit(checkedIndex(dBu));
    // The two terminations share one fixed rule, whereas the rule for Edit14 changes with the unit
    // of the input.
    colourBy(*Edit15, calc::kTerminationRule);
    colourBy(*Edit16, calc::kTerminationRule);
    const frame::RangeRule& rule = calc::dbuInputRule(unit);
    colourBy(*Edit14, rule);
    const frame::RangeHint hint[] = {{Edit14, &rule}};
    frame::applyRangeHints(hint, isEnglish());
    showTexts(LabeldBu, calc::ConvertDbu(unit, Edit14->text(), Edit15->text(), Edit16->text()));
}

void Tunitcalc::CalcAcVoltage() {
    // The order is RMS, peak, peak-to-peak and crest factor, and it must agree with kRms, kPeak,
    // kPeakPeak and kCrest, which index the texts and values of the result below.
    const std::array<Edit*, 4> edits{Edit17, Edit18, Edit19, Edit20};
    const auto mode = calc::AcMode(checkedIndex(Volt));
    const calc::AcVoltage r = calc::CalcAcVoltage(mode, textsOf(edits));
    // Writing an edit computes once more from the same inputs; its text then stays.
    for (std::size_t i = 0; i < 4; ++i)
        if (r.texts[i]) edits[i]->setText(*r.texts[i]);
    // The given two by their ranges; a computed one holds a result or "?", never red.
    for (std::size_t i = 0; i < 4; ++i) {
        // A filled entry in r.texts marks a computed quantity and an empty one a given quantity,
        // so the same optional decides both which edit is written and how it is coloured.
        if (r.texts[i])
            edits[i]->setColor(colors::Window);
        else
            colourBy(*edits[i], i == calc::kCrest ? calc::kCrestRule : calc::kVoltageRule);
    }
    // The peak is never below the RMS value: the one of the two typed last says so.
    const bool english = isEnglish();
    // An edit that is already red for its own range makes the pair rule count as met, so the
    // message about the pair appears only for two values that are each valid. With 10 as RMS value
    // a peak of 10 fails, because it must be greater, while a peak-to-peak value of 20 is just
    // enough.
    const auto inRange = [&](Edit* e) { return e->color() != colors::Red; };
    if (mode == calc::AcMode::RmsPeak)
        frame::applyEditRule(AcTyped, {Edit17, Edit18},
                             !inRange(Edit17) || !inRange(Edit18) || r.values[calc::kPeak] > r.values[calc::kRms],
                             {"Us über Ueff", "Up above Urms"}, english);
    if (mode == calc::AcMode::RmsPeakPeak)
        frame::applyEditRule(AcTyped, {Edit17, Edit19},
                             !inRange(Edit17) || !inRange(Edit19) ||
                                 r.values[calc::kPeakPeak] >= 2 * r.values[calc::kRms],
                             {"Uss mindestens 2 x Ueff", "Upp at least 2 x Urms"}, english);
    // The remaining modes have no pair to compare. Passing a rule that is met for the three edits
    // keeps a complaint from an earlier mode from staying in force.
    if (mode != calc::AcMode::RmsPeak && mode != calc::AcMode::RmsPeakPeak)
        frame::applyEditRule(AcTyped, {Edit17, Edit18, Edit19}, true, {}, english);
}

void Tunitcalc::Button4Click(Control&) {
    // With the fourth or fifth mode the crest factor is a result and would be computed over. The
    // first mode is therefore selected before the value is written, which is the square root of 2,
    // the crest factor of a sine.
    if (Volt[3]->checked() || Volt[4]->checked()) Volt[0]->setChecked(true);
    Edit20->setText(LocalizeDecimalMark("1.41421", 0));
}

void Tunitcalc::Button5Click(Control&) {
    // The copy happens only for a number, so an unusable termination is not carried over into the
    // other field. Button6Click does the same in the other direction.
    if (IsNumberText(Edit15->text())) Edit16->setText(Edit15->text());
}

void Tunitcalc::Button6Click(Control&) {
    if (IsNumberText(Edit16->text())) Edit15->setText(Edit16->text());
}

void Tunitcalc::Button7Click(Control&) {
    // Only the modes that take Urms as input.
    if (!(Volt[0]->checked() || Volt[3]->checked() || Volt[4]->checked())) return;
    // With volts as the input unit the voltage is the typed text itself. Otherwise it is read back
    // from a result label, the third for percent and the second for the other units, and cut at
    // the blank so that the unit does not reach Edit17.
    const auto unit = calc::DbuUnit(checkedIndex(dBu));
    if (unit == calc::DbuUnit::V)
        Edit17->setText(Edit14->text());
    else
        Edit17->setText(calc::TextBeforeBlank(LabeldBu[unit == calc::DbuUnit::Percent ? 2 : 1]->caption()));
}

// ---- tab 2: frequency, run time, line array --------------------------------------------------

void Tunitcalc::ConvertFrequency() {
    colourBy(*Edit10, calc::kPositiveRule);
    colourBy(*Edit11, calc::kSoundSpeedRule);
    showTexts(frequencyLabels,
              calc::ConvertFrequency(calc::FrequencyUnit(checkedIndex(frequencyUnits)), Edit10->text(), Edit11->text()));
}

void Tunitcalc::ScrollBar2Change(Control&) {
    const int t = ScrollBar2->position();
    Label52->setCaption("T= " + std::to_string(t) + "°C");
    // Writing the speed into Edit11 is what starts ConvertFrequency; the scroll bar has no other
    // link to the result.
    Edit11->setText(localFixed(calc::AirSoundSpeed(t), 1));
}

void Tunitcalc::ComboBox1Click(Control&) {
    // The air items move the scroll bar, so that temperature, its label and the speed agree: item
    // 2 sets 20 °C. Water and wood write the speed directly and leave the temperature alone.
    // Without a selection the speed for air at 20 °C is used.
    const int i = ComboBox1->itemIndex();
    if (i >= 0 && i <= 3)
        ScrollBar2->setPosition(10 * i);
    else if (i == 4)
        Edit11->setText("1460");
    else if (i == 5)
        Edit11->setText(calc::WoodSoundSpeed(AppSettings.holzdichte));
    else
        Edit11->setText("343");
}

void Tunitcalc::ComboBox2Click(Control&) {
    // The speeds stand at the same indices as the items from fillMediaLists. Wood has no fixed
    // entry, because its speed is computed from the density in the settings.
    const char* const speeds[] = {"331", "338", "343", "349", "1460"};
    const int i = ComboBox2->itemIndex();
    if (i >= 0 && i <= 4)
        Edit13->setText(speeds[i]);
    else if (i == 5)
        Edit13->setText(calc::WoodSoundSpeed(AppSettings.holzdichte));
    else
        Edit13->setText("343");
}

// Takes the speed of sound over from the frequency group; the change of Edit13 then runs
// ConvertRuntime. The label of the line array does the same for Edit24.
void Tunitcalc::Label50DblClick(Control&) { Edit13->setText(Edit11->text()); }

void Tunitcalc::LabelLA0DblClick(Control&) { Edit24->setText(Edit11->text()); }

void Tunitcalc::ConvertRuntime() {
    colourBy(*Edit12, calc::kPositiveRule);
    colourBy(*Edit13, calc::kSoundSpeedRule);
    Label51->setCaption(
        calc::ConvertRuntime(calc::RuntimeUnit(checkedIndex(runtime)), Edit12->text(), Edit13->text(), isEnglish()));
}

void Tunitcalc::CalcLineArray() {
    colourBy(*Edit24, calc::kSoundSpeedRule);
    // The checked button names the quantity to compute. Its edit is locked and kept neutral in
    // colour, while the other two are inputs and are judged by their own rules.
    const int wanted = checkedIndex(RadioButtonLA);
    for (int i = 0; i < 3; ++i) {
        lineArrayEdits[i]->setEnabled(i != wanted);
        if (i == wanted)
            lineArrayEdits[i]->setColor(colors::Window);
        else
            colourBy(*lineArrayEdits[i], calc::kLineArrayRules[i]);
    }
    // All three texts are passed, the old result included, and wanted tells which one to replace.
    // This write raises the edit's OnChange and runs the method once more with the same inputs.
    lineArrayEdits[wanted]->setText(
        calc::CalcLineArray(calc::LineArrayWanted(wanted), textsOf(lineArrayEdits), Edit24->text()));
}

// ---- tab 3: Q, bandwidth, band edges ------------------------------------------------------------

void Tunitcalc::SetupQVariant() {
    const int variant = ScrollBar5->position();
    // A variant names exactly two quantities as given. Their edits are enabled and the rest
    // locked, and the OnChange handler in connectHandlers uses that enabled state to tell typing
    // from results.
    const auto given = calc::QGiven(variant);
    for (int i = 0; i < calc::kQuantities; ++i) {
        const bool isGiven = i == given[0] || i == given[1];
        qCaptions[i]->setEnabled(isGiven);
        qEdits[i]->setEnabled(isGiven);
    }
    LabelQ_Var->setCaption(calc::QVariantLine(variant, isEnglish()));
}

void Tunitcalc::ScrollBar5Change(Control&) {
    // The fields must be switched first: a value filled in below counts as typed only if its edit
    // is already enabled.
    SetupQVariant();
    // A "?" the old variant left is no value: the given fields take the last band solved.
    const auto given = calc::QGiven(ScrollBar5->position());
    // Only a field showing "?" is refilled, so a usable number stays. Before the first solved band
    // QSolved is empty, and then the "?" remains and SolveQ marks it red.
    for (int i : given)
        if (qEdits[std::size_t(i)]->text() == "?" && !QSolved[std::size_t(i)].empty())
            qEdits[std::size_t(i)]->setText(QSolved[std::size_t(i)]);
    SolveQ();
}

void Tunitcalc::SolveQ() {
    const int variant = ScrollBar5->position();
    const auto given = calc::QGiven(variant);
    std::array<double, 4> factors{};
    // Four quantities have a unit label. Q and d have none, which is why the code below uses a
    // factor of 1 from index 4 on.
    for (int i = 0; i < 4; ++i) factors[i] = unitFactor(*qUnits[i]);
    // The given two red outside their ranges, which their hints state; the computed ones never.
    bool givenValid = true;
    for (int g : given) {
        const frame::RangeRule rule = qRule(g, g < 4 ? factors[std::size_t(g)] : 1);
        const frame::RangeHint hint[] = {{qEdits[std::size_t(g)], &rule}};
        frame::applyRangeHints(hint, isEnglish());
        const std::string& text = qEdits[std::size_t(g)]->text();
        // The range is checked after scaling: 500 beside MHz is 5e8 Hz and passes, while 2000
        // beside MHz is 2e9 Hz and exceeds the limit of 1e9.
        const bool valid = IsNumberText(text) && rule.contains(ParseNumber(text) * rule.unitValue);
        qEdits[std::size_t(g)]->setColor(valid ? colors::Window : colors::Red);
        givenValid = givenValid && valid;
    }
    // The solver is called only when both given values are in range. An empty solution thus means
    // either a bad input or two good values that fit no band, and the check of givenValid below
    // keeps these cases apart.
    const auto solution = givenValid ? calc::SolveQ(variant, textsOf(qEdits), factors) : std::nullopt;
    // Two values in their ranges that give no band: the one typed last is red and says why.
    if (givenValid)
        frame::applyEditRule(QTyped, {qEdits[std::size_t(given[0])], qEdits[std::size_t(given[1])]},
                             solution.has_value(),
                             {"kein Band aus diesen Werten (f1 < fm < f2)", "no band from these values (f1 < fm < f2)"},
                             isEnglish());
    for (int i = 0; i < calc::kQuantities; ++i) {
        if (i == given[0] || i == given[1]) continue;
        // The frequencies and the bandwidth come back in Hz and are divided by the factor of their
        // label: 1500 beside kHz is shown as 1.5 with three decimals. Without a solution every
        // computed field shows "?".
        qEdits[i]->setText(solution ? localFixed(solution->values[i] / (i < 4 ? factors[i] : 1), 3) : "?");
        qEdits[i]->setColor(colors::Window);
    }
    const std::string line = isEnglish() ? "bandwidth in octaves = " : "Bandbreite in Oktaven = ";
    LabelQ_oct->setCaption(line + (solution ? localFixed(calc::OctavesOfQ(solution->values[calc::kQ]), 3) : "?"));
    // Stored only after success, so a failed attempt leaves the last good band in place for
    // ScrollBar5Change to fall back on.
    if (solution)
        for (std::size_t i = 0; i < qEdits.size(); ++i) QSolved[i] = qEdits[i]->text();
}

// ---- tab 5: interpolation and means ----------------------------------------------------------------

calc::InterpolationTexts Tunitcalc::interpolationTexts() const {
    // Collects all the points, including those locked for the current method; each interpolation
    // picks what it needs.
    calc::InterpolationTexts t;
    t.x = textsOf(EditX);
    t.y = textsOf(EditY);
    t.xi = EditXi->text();
    return t;
}

void Tunitcalc::showInterpolated(const calc::Interpolated& result) {
    EditYi->setText(result.yi);
    Label41->setCaption(result.label);
    // A result without a hint leaves the label's previous hint standing.
    if (result.hint) Label41->setHint(*result.hint);
}

void Tunitcalc::InterpolateLinear() { showInterpolated(calc::InterpolateLinear(interpolationTexts())); }
void Tunitcalc::InterpolateQuadratic() { showInterpolated(calc::InterpolateQuadratic(interpolationTexts())); }
void Tunitcalc::InterpolateCubic() { showInterpolated(calc::InterpolateCubic(interpolationTexts())); }
void Tunitcalc::InterpolateLog() { showInterpolated(calc::InterpolateLog(interpolationTexts())); }

void Tunitcalc::CalcMeans() { showTexts(meanLabels, calc::CalcMeans(EditX[0]->text(), EditX[1]->text(), isEnglish())); }

void Tunitcalc::RecalcInterpolation() {
    // Runs the method whose button is checked. The means are computed in any case, since they
    // depend on the first two x values and not on the method.
    if (inpol_l->checked())
        InterpolateLinear();
    else if (inpol_log->checked())
        InterpolateLog();
    else if (inpol_q->checked())
        InterpolateQuadratic();
    else if (inpol_k->checked())
        InterpolateCubic();
    CalcMeans();
}

void Tunitcalc::enablePoints(bool third, bool fourth) {
    // The casts give the list one common element type, as edits and labels could not otherwise
    // stand in the same initializer list. Linear and logarithmic interpolation lock both extra
    // points, quadratic opens the third and cubic both.
    for (Control* c : {static_cast<Control*>(EditX[2]), static_cast<Control*>(EditY[2]),
                       static_cast<Control*>(LabelX[2]), static_cast<Control*>(LabelY[2])})
        c->setEnabled(third);
    for (Control* c : {static_cast<Control*>(EditX[3]), static_cast<Control*>(EditY[3]),
                       static_cast<Control*>(LabelX[3]), static_cast<Control*>(LabelY[3])})
        c->setEnabled(fourth);
}

void Tunitcalc::inpol_lClick(Control&) {
    enablePoints(false, false);
    InterpolateLinear();
}

void Tunitcalc::inpol_logClick(Control&) {
    enablePoints(false, false);
    InterpolateLog();
}

void Tunitcalc::inpol_qClick(Control&) {
    enablePoints(true, false);
    InterpolateQuadratic();
}

void Tunitcalc::inpol_kClick(Control&) {
    enablePoints(true, true);
    InterpolateCubic();
}

// ---- tab 6: music tempo and notes ------------------------------------------------------

void Tunitcalc::CalcBeatTimes() {
    // With neither of the other two buttons checked the input is beats per minute, which also
    // covers the case that none is checked.
    const calc::TempoMode mode = RadioButtonBPM2->checked()   ? calc::TempoMode::Bps
                                 : RadioButtonBPM3->checked() ? calc::TempoMode::BeatTime
                                                              : calc::TempoMode::Bpm;
    const std::array<Edit*, 3> edits = {Edit25, Edit26, Edit27};
    // The mode is used as an index, so the edits must stand in the order Bpm, Bps, BeatTime.
    Edit* given = edits[std::size_t(mode)];
    const calc::BeatTimes t = calc::CalcBeatTimes(mode, given->text());
    // The colours of all three are reset before the given one is judged; otherwise a field that
    // was red as an input would stay red after becoming a result.
    for (Edit* e : edits) {
        e->setEnabled(e == given);
        e->setColor(colors::Window);
    }
    if (t.level == calc::TempoLevel::Doubtful) given->setColor(colors::Yellow);
    if (t.level == calc::TempoLevel::Invalid) given->setColor(colors::Red);
    // The given edit keeps its text; writing the others runs this again with the same texts.
    if (given != Edit25) Edit25->setText(t.bpm);
    if (given != Edit26) Edit26->setText(t.bps);
    if (given != Edit27) Edit27->setText(t.beatMs);
    showTexts(noteDurations, t.durations);
}

void Tunitcalc::FillNoteTable() {
    // Every header whole within the grid beside its scroll bar.
    const int widths[] = {27, 52, 52, 72};
    for (int c = 0; c < 4; ++c) StringGrid3->setColWidth(c, widths[c]);
    const bool english = isEnglish();
    const char* const header[] = {"#", "Note en", english ? "Note ge" : "Note de", "f (Hz)"};
    for (int c = 0; c < 4; ++c) StringGrid3->setCell(c, 0, header[c]);
    // A text that is no number goes on as -1, so that one range check settles both cases. An
    // invalid pitch still fills the table with note names and puts "?" in place of the
    // frequencies.
    const double a = IsNumberText(EditKammerton->text()) ? ParseNumber(EditKammerton->text()) : -1;
    const bool valid = calc::kConcertPitchRule.contains(a);
    EditKammerton->setColor(valid ? colors::Window : colors::Red);
    for (int r = 1; r <= calc::kNoteCount; ++r) {
        // Without a valid pitch always ascending.
        const int i = (!valid || CheckBox5->checked()) ? r : calc::kNoteCount + 1 - r;
        StringGrid3->setCell(0, r, std::to_string(i));
        StringGrid3->setCell(1, r, calc::NoteNameEnglish(i));
        StringGrid3->setCell(2, r, calc::NoteNameGerman(i));
        StringGrid3->setCell(3, r, valid ? calc::NoteFrequencyText(calc::NoteFrequency(a, i)) : "?");
    }
}

void Tunitcalc::TapBeat() {
    // When tap() returns true, the display switches to a running measurement: the timer starts,
    // the stop mark appears and the take-over button is locked, so that no half-finished tempo can
    // be adopted. Other taps leave the display unchanged.
    if (Tap.tap()) {
        Label134->setCaption("Start");
        SpeedButtonTapok->setEnabled(false);
        Image3->setVisible(true);
        Timer1->setTimerEnabled(true);
    }
}

void Tunitcalc::FinishTap() {
    // Both ways to end a measurement arrive here, the timer and a click on the stop mark. The
    // take-over button is enabled only if the result is usable.
    const calc::TapTempo::Result result = Tap.finish();
    Label134->setCaption(result.text);
    Timer1->setTimerEnabled(false);
    Image3->setVisible(false);
    SpeedButtonTapok->setEnabled(result.usable);
}

void Tunitcalc::Button2Click(Control&) { TapBeat(); }

void Tunitcalc::Timer1Timer(Control&) {
    if (Tap.tick()) FinishTap();
}

void Tunitcalc::Image3Click(Control&) { FinishTap(); }

void Tunitcalc::SpeedButtonTapokClick(Control&) {
    // The tapped tempo must go into a field that is an input at the moment. In beat time mode that
    // is Edit27, which gets the period without decimals.
    if (RadioButtonBPM3->checked()) {
        Edit27->setText(formatFixed(Tap.period, 0));
        return;
    }
    // Beats per second would make Edit25 a result that the next computation overwrites, so the
    // mode changes to beats per minute before the tempo is written.
    if (RadioButtonBPM2->checked()) RadioButtonBPM1->setChecked(true);
    Edit25->setText(LocalizeDecimalMark(formatFixed(Tap.bpm, 1), 0));
}

// ---- tab 8: ADC resolution ---------------------------------------------------------------

void Tunitcalc::CalcAdcSnr() {
    const bool english = isEnglish();
    const calc::AdcSnr snr = calc::CalcAdcSnr(adcedit1->text(), english);
    // Bits outside 1 to 32 are red, as the hint says; the ratio keeps its words with "?".
    const bool valid = snr.maxCode != "?";
    adcedit1->setColor(valid ? colors::Window : colors::Red);
    // This write goes on to CalcAdcValue through the OnChange of adcedit4. With invalid bits the
    // "?" is passed along in the same way.
    adcedit4->setText(snr.maxCode);
    Label101->setCaption(valid ? snr.snrText : english ? "S/N ratio ? dB" : "Rauschabstand ? dB");
}

void Tunitcalc::CalcAdcValue() {
    const bool voltageGiven = ADCRadioButton1->checked();
    const calc::AdcValue v = calc::CalcAdcValue({.upperMv = adcedit3->text(),
                                                 .lowerMv = adcedit7->text(),
                                                 .maxCode = adcedit4->text(),
                                                 .minCode = adcedit8->text(),
                                                 .voltageMv = adcedit5->text(),
                                                 .code = adcedit6->text(),
                                                 .voltageGiven = voltageGiven});
    Gauge1->setProgress(v.gaugePercent);
    (voltageGiven ? adcedit6 : adcedit5)->setText(v.computed);
    Label99->setCaption(v.lsbText);
    Label100->setCaption(v.hexText);
}

void Tunitcalc::adcedit1Change(Control&) { CalcAdcSnr(); }

void Tunitcalc::adcedit5Change(Control&) {
    if (ADCRadioButton1->checked()) CalcAdcValue();
}

void Tunitcalc::adcedit6Change(Control&) {
    if (ADCRadioButton2->checked()) CalcAdcValue();
}

void Tunitcalc::ADCRadioButton1Click(Control&) {
    // Exactly one of the two edits is open for typing, the one whose quantity is given. Then the
    // value is computed at once, so the other field matches the new direction.
    if (ADCRadioButton1->checked()) {
        adcedit5->setEnabled(true);
        adcedit6->setEnabled(false);
    }
    CalcAdcValue();
}

void Tunitcalc::ADCRadioButton2Click(Control&) {
    if (ADCRadioButton2->checked()) {
        adcedit5->setEnabled(false);
        adcedit6->setEnabled(true);
    }
    CalcAdcValue();
}

// ---- tab 10: DMX banks and RGBW colour ------------------------------------------------------

void Tunitcalc::CalcDmxBanks() {
    const bool english = isEnglish();
    const int ch = ScrollBar12->position();
    const int top = ScrollBar13->position();
    Label113->setCaption((english ? "channels per bank " : "Kanäle pro Bank ") + std::to_string(ch));
    Label114->setCaption((english ? "highest DMX address: " : "höchster DMX-Kanal: ") + std::to_string(top));
    const std::vector<calc::DmxBank> banks = calc::CalcDmxBanks(ch, top);
    Label119->setCaption((english ? "max. banks " : "maximale Bankanzahl ") + std::to_string(banks.size()));
    // The extra row is the header. Bank numbers serve directly as row indices, so 32 banks need 33
    // rows, numbered 0 to 32.
    StringGrid2->setRowCount(int(banks.size()) + 1);
    for (const calc::DmxBank& b : banks) {
        StringGrid2->setCell(0, b.number, std::to_string(b.number));
        StringGrid2->setCell(1, b.number, "B" + std::to_string(b.number));
        StringGrid2->setCell(2, b.number, std::to_string(b.start));
        StringGrid2->setCell(3, b.number, std::to_string(b.end));
        StringGrid2->setCell(4, b.number, std::to_string(b.width));
    }
}

namespace {

int smallIntegerOr(const std::string& text, int fallback) {
    // The test protects std::stoi, which throws on a text without a number or one too large for an
    // int. Empty fields and the "?" written by the conversions therefore end up as the fallback.
    return IsSmallIntegerText(text) ? std::stoi(text) : fallback;
}

}  // namespace

void Tunitcalc::DmxAddressToBank() {
    const int address = smallIntegerOr(Edit39->text(), -1);
    // Only the channels per bank enter the conversion. The highest address plays no part in the
    // result; it merely turns the field yellow when the typed address lies above it.
    const std::optional<calc::BankChannel> bc = calc::DmxAddressToBank(address, ScrollBar12->position());
    if (!bc) {
        Edit37->setText("?");
        Edit38->setText("?");
        return;
    }
    Edit37->setText(std::to_string(bc->bank));
    Edit38->setText(std::to_string(bc->channel));
    Edit39->setColor(address > ScrollBar13->position() ? colors::Yellow : colors::Window);
}

void Tunitcalc::BankToDmxAddress() {
    // A bank or channel that is no small integer is passed as -1. If the conversion yields
    // nothing, the address shows "?" and the colours stay as they were.
    const std::optional<int> address = calc::BankToDmxAddress(
        smallIntegerOr(Edit37->text(), -1), smallIntegerOr(Edit38->text(), -1), ScrollBar12->position());
    if (!address) {
        Edit39->setText("?");
        return;
    }
    Edit39->setText(std::to_string(*address));
    // The inputs are coloured here and not the result, because the typed bank and channel are what
    // the user has to change when the address goes beyond the highest one.
    const Color c = *address > ScrollBar13->position() ? colors::Yellow : colors::Window;
    Edit37->setColor(c);
    Edit38->setColor(c);
}

void Tunitcalc::ComboBox6Change(Control&) {
    static const int presets[][2] = {{16, 192}, {16, 512}, {20, 512}, {32, 512}, {40, 512}};
    const int i = ComboBox6->itemIndex();
    // An index outside the table, such as no selection, takes the first pair. The pairs are
    // channels per bank and highest address, in the order of the items in ComboBox6.
    const int* p = (i >= 0 && i < 5) ? presets[i] : presets[0];
    ScrollBar12->setPosition(p[0]);
    ScrollBar13->setPosition(p[1]);
}

void Tunitcalc::RadioButtonDMX1Click(Control&) {
    // Chooses the side that takes input; nothing is computed here. The opposite handler swaps the
    // three edits, and the OnChange handlers consult the same radio buttons.
    Edit37->setEnabled(true);
    Edit38->setEnabled(true);
    Edit39->setEnabled(false);
}

void Tunitcalc::RadioButtonDMX2Click(Control&) {
    Edit37->setEnabled(false);
    Edit38->setEnabled(false);
    Edit39->setEnabled(true);
}

void Tunitcalc::MixRgbw() {
    const bool english = isEnglish();
    const char* const names[][2] = {{"R (rot): ", "R (red): "},
                                    {"G (grün): ", "G (green): "},
                                    {"B (blau): ", "B (blue): "},
                                    {"W (weiß): ", "W (white): "}};
    // The bool serves as a column index, false for German and true for English, so the German text
    // must come first in each pair. The rows follow the bars in the order red, green, blue, white.
    for (int i = 0; i < 4; ++i)
        colourLabels[i]->setCaption(names[i][english] + std::to_string(colourBars[i]->position()));
    const calc::RgbwMix m = calc::MixRgbw(colourBars[0]->position(), colourBars[1]->position(),
                                          colourBars[2]->position(), colourBars[3]->position(), CheckBox1->checked(),
                                          english);
    Label109->setCaption(m.rgbText);
    Label110->setCaption(m.htmlText);
    Panel2->setColor(Color(m.colour));
}

void Tunitcalc::Label108Click(Control&) { CheckBox1->setChecked(!CheckBox1->checked()); }

// Skips six characters of lead text and copies the next seven, the length of a colour in the form
// #RRGGBB. The caption must keep that layout, and substr throws if it is shorter than six
// characters.
void Tunitcalc::Label110DblClick(Control&) { services().setClipboardText(Label110->caption().substr(6, 7)); }
