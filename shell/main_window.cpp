#include "shell/main_window.h"

#include <string>

#include "core/main_panel.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "core/window_color.h"
#include "shell/startup.h"
#include "platform/services.h"

using namespace platform;

TForm1* Form1 = nullptr;

namespace {

constexpr int kPanelLeft = 8;
constexpr int kPanelTop = 34;
constexpr int kPanelWidth = 804;
constexpr int kPanelHeight = 460;

}  // namespace

TForm1::TForm1() : Form("Form1") {
    createControls();
    createPanels();
    createMenu();
    SetCaptionsGerman();
    connectHandlers();
}

void TForm1::createControls() {
    setClientSize(820, 530);
    for (int i = 1; i <= 6; ++i) {
        auto* tab = make<Label>(nullptr, "LabelPanel" + std::to_string(i));
        tab->setBounds(kPanelLeft + (i - 1) * 134, 10, 130, 18);
        tab->setCursor(Cursor::Hand);
        tab->setTag(i);
        TabLabel[std::size_t(i)] = tab;
    }
    AutoPanel = make<CheckBox>(nullptr, "AutoPanel");
    AutoPanel->setBounds(kPanelLeft, 502, 140, 20);
    AutoPanel->setChecked(true);
}

void TForm1::createPanels() {
    const char* names[] = {"", "PanelMess", "PanelLS", "PanelBoxsim", "PanelFilter", "Panel_RCFilter", "PanelButtons"};
    for (int i = 1; i <= 6; ++i) {
        auto* panel = make<Panel>(nullptr, names[i]);
        panel->setBounds(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
        panel->setBevelOuter(Bevel::Lowered);
        panel->setVisible(false);
        PanelOf[std::size_t(i)] = panel;
    }
    PanelMess = PanelOf[1];
    PanelLS = PanelOf[2];
    PanelBoxsim = PanelOf[3];
    PanelFilter = PanelOf[4];
    Panel_RCFilter = PanelOf[5];
    PanelButtons = PanelOf[6];
    PanelLS->setWidth(400);

    // Panel 1: one row per measurement slot.
    for (int k = 1; k <= 6; ++k) {
        auto* button = make<SpeedButton>(PanelMess, "SpeedButtonmess" + std::to_string(k));
        button->setBounds(12, 16 + (k - 1) * 40, 26, 26);
        button->setGlyph(Glyph::Delete);
        button->setTag(k);
        SpeedButtonmess[std::size_t(k)] = button;
        auto* label = make<Label>(PanelMess, "LabelMess" + std::to_string(k));
        label->setBounds(48, 20 + (k - 1) * 40, 740, 18);
        LabelMess[std::size_t(k)] = label;
    }

    // Panel 2: the driver on the left, the advice beside it.
    LabelDriverName = make<Label>(PanelLS, "LabelDriverName");
    LabelDriverName->setBounds(12, 10, 380, 20);
    LabelDriverName->setFontStyle(true, false, false);
    MemoDriver = make<Memo>(PanelLS, "MemoDriver");
    MemoDriver->setBounds(12, 36, 376, 410);
    MemoDriver->setReadOnly(true);
    PanelAdvice = make<Panel>(nullptr, "PanelAdvice");
    PanelAdvice->setBounds(kPanelLeft + 404, kPanelTop, kPanelWidth - 404, kPanelHeight);
    PanelAdvice->setBevelOuter(Bevel::Lowered);
    PanelAdvice->setVisible(false);
    LabelAdviceTitle = make<Label>(PanelAdvice, "LabelAdviceTitle");
    LabelAdviceTitle->setBounds(12, 10, 370, 20);
    LabelAdviceTitle->setFontStyle(true, false, false);
    for (int i = 0; i < 3; ++i) {
        auto* button = make<Button>(PanelAdvice, "ButtonAdvice" + std::to_string(i + 1));
        button->setBounds(12, 44 + i * 70, 150, 26);
        button->setTag(i);
        ButtonAdvice[std::size_t(i)] = button;
        auto* label = make<Label>(PanelAdvice, "LabelAdvice" + std::to_string(i + 1));
        label->setBounds(12, 74 + i * 70, 370, 34);
        label->setWordWrap(true);
        LabelAdvice[std::size_t(i)] = label;
    }

    // Panel 3: one row per comparison slot.
    for (int k = 1; k <= 6; ++k) {
        auto* button = make<SpeedButton>(PanelBoxsim, "SpeedButtonbox" + std::to_string(k));
        button->setBounds(12, 16 + (k - 1) * 40, 26, 26);
        button->setGlyph(Glyph::Delete);
        button->setTag(k);
        SpeedButtonbox[std::size_t(k)] = button;
        auto* label = make<Label>(PanelBoxsim, "LabelBoxsim" + std::to_string(k));
        label->setBounds(48, 20 + (k - 1) * 40, 740, 18);
        LabelBoxsim[std::size_t(k)] = label;
    }

    // Panel 4: sections, the total, the exports of the correction networks.
    for (int b = 0; b < 3; ++b) {
        auto* label = make<Label>(PanelFilter, "LabelSection" + std::to_string(b + 1));
        label->setBounds(12, 12 + b * 24, 780, 18);
        LabelSection[std::size_t(b)] = label;
    }
    CheckBoxFilter = make<CheckBox>(PanelFilter, "CheckBoxFilter");
    CheckBoxFilter->setBounds(12, 86, 140, 20);
    LabelTotal = make<Label>(PanelFilter, "LabelTotal");
    LabelTotal->setBounds(160, 88, 620, 18);
    for (int e = 0; e < 11; ++e) {
        // SpeedButton43..46 impedance correction, 47..49 equalizer, 50..53 attenuator.
        auto* button = make<SpeedButton>(PanelFilter, "SpeedButton" + std::to_string(43 + e));
        button->setBounds(12, 120 + e * 30, 24, 24);
        button->setGlyph(Glyph::Delete);
        button->setTag(e);
        SpeedButtonExport[std::size_t(e)] = button;
        auto* label = make<Label>(PanelFilter, "LabelExport" + std::to_string(e + 1));
        label->setBounds(44, 124 + e * 30, 740, 18);
        LabelExport[std::size_t(e)] = label;
    }

    // Panel 5: the filter chain.
    ListBoxRCFilter = make<ListBox>(Panel_RCFilter, "ListBoxRCFilter");
    ListBoxRCFilter->setBounds(12, 12, 600, 400);
    LabelRCFilterpanelMaxdB = make<Label>(Panel_RCFilter, "LabelRCFilterpanelMaxdB");
    LabelRCFilterpanelMaxdB->setBounds(12, 420, 300, 20);
    LabelRCFilterpanelMaxdB->setCaption("Max.: 0 dB");
    SpeedButtonRCFilterPanelUndo = make<SpeedButton>(Panel_RCFilter, "SpeedButtonRCFilterPanelUndo");
    SpeedButtonRCFilterPanelUndo->setBounds(624, 12, 30, 30);
    SpeedButtonRCFilterPanelUndo->setGlyph(Glyph::Undo);

    // Panel 6: the button grid.
    ButtonChassis = make<Button>(PanelButtons, "ButtonChassis");
    ButtonChassis->setBounds(12, 12, 180, 30);
    ButtonClosed = make<Button>(PanelButtons, "ButtonClosed");
    ButtonClosed->setBounds(200, 12, 180, 30);
}

void TForm1::createMenu() {
    MainMenu1 = createMainMenu();
    Datei1 = MainMenu1->add("Datei1", "");
    Optionen1 = Datei1->add("Optionen1", "");
    Datei1->add("N1", "-");
    Beenden1 = Datei1->add("Beenden1", "");
    Lautsprecher1 = MainMenu1->add("Lautsprecher1", "");
    Chassisdaten1 = Lautsprecher1->add("Chassisdaten1", "");
    Gehaeuse1 = MainMenu1->add("Gehaeuse1", "");
    geschlossen1 = Gehaeuse1->add("geschlossen1", "");
    Hilfe1 = MainMenu1->add("Hilfe1", "");
    Assistent1 = Hilfe1->add("Assistent1", "");
    Info1 = Hilfe1->add("Info1", "");
}

void TForm1::connectHandlers() {
    OnShow = handler(this, &TForm1::FormShow);
    OnActivate = handler(this, &TForm1::FormActivate);
    OnPaint = handler(this, &TForm1::FormPaint);
    OnCloseQuery = handler(this, &TForm1::FormCloseQuery);
    for (int i = 1; i <= 6; ++i) TabLabel[std::size_t(i)]->OnClick = handler(this, &TForm1::TabLabelClick);
    Optionen1->OnClick = handler(this, &TForm1::Optionen1Click);
    Beenden1->OnClick = handler(this, &TForm1::Beenden1Click);
    Chassisdaten1->OnClick = handler(this, &TForm1::Chassisdaten1Click);
    ButtonChassis->OnClick = handler(this, &TForm1::Chassisdaten1Click);
    geschlossen1->OnClick = handler(this, &TForm1::geschlossen1Click);
    ButtonClosed->OnClick = handler(this, &TForm1::geschlossen1Click);
    Assistent1->OnClick = handler(this, &TForm1::Assistent1Click);
    Info1->OnClick = handler(this, &TForm1::Info1Click);
    for (auto* b : ButtonAdvice) b->OnClick = handler(this, &TForm1::ButtonAdviceClick);
    for (int k = 1; k <= 6; ++k) {
        SpeedButtonmess[std::size_t(k)]->OnClick = handler(this, &TForm1::SpeedButtonmessClick);
        SpeedButtonbox[std::size_t(k)]->OnClick = handler(this, &TForm1::SpeedButtonboxClick);
    }
    for (auto* b : SpeedButtonExport) b->OnClick = handler(this, &TForm1::SpeedButtonExportClick);
    SpeedButtonRCFilterPanelUndo->OnClick = handler(this, &TForm1::SpeedButtonRCFilterPanelUndoClick);
    LabelRCFilterpanelMaxdB->OnDblClick = handler(this, &TForm1::LabelRCFilterpanelMaxdBDblClick);
}

// ---------------------------------------------------------------- captions

void TForm1::SetCaptionsGerman() {
    setCaption("Korvalde");
    Datei1->setCaption("&Datei");
    Optionen1->setCaption("&Optionen");
    Beenden1->setCaption("&Beenden");
    Lautsprecher1->setCaption("&Lautsprecher");
    Chassisdaten1->setCaption("&Chassisdaten");
    Gehaeuse1->setCaption("&Gehäuse");
    geschlossen1->setCaption("&geschlossene Box");
    Hilfe1->setCaption("&Hilfe");
    Assistent1->setCaption("&Assistent");
    Info1->setCaption("&Info");
    const char* tabs[] = {"", "Messungen", "Lautsprecher", "Boxsimulationen", "Filter", "RC-Filter", "Module"};
    for (int i = 1; i <= 6; ++i) TabLabel[std::size_t(i)]->setCaption(tabs[i]);
    AutoPanel->setCaption("auto-Panel");
    CheckBoxFilter->setCaption("Gesamtweiche");
    LabelAdviceTitle->setCaption("Gehäuseempfehlung");
    const char* boxes[] = {"geschlossen", "Bassreflex", "Bandpass"};
    for (int i = 0; i < 3; ++i) ButtonAdvice[std::size_t(i)]->setCaption(boxes[i]);
    SpeedButtonRCFilterPanelUndo->setHint("letzten Schritt zurücknehmen");
    ButtonChassis->setCaption("Chassisdaten");
    ButtonClosed->setCaption("geschlossene Box");
}

void TForm1::SetCaptionsEnglish() {
    setCaption("Korvalde");
    Datei1->setCaption("&File");
    Optionen1->setCaption("&Options");
    Beenden1->setCaption("E&xit");
    Lautsprecher1->setCaption("&Loudspeaker");
    Chassisdaten1->setCaption("&Driver data");
    Gehaeuse1->setCaption("&Enclosures");
    geschlossen1->setCaption("&Closed box");
    Hilfe1->setCaption("&Help");
    Assistent1->setCaption("&Assistant");
    Info1->setCaption("&About");
    const char* tabs[] = {"", "Measurements", "Loudspeaker", "Box simulations", "Filters", "RC filter", "Modules"};
    for (int i = 1; i <= 6; ++i) TabLabel[std::size_t(i)]->setCaption(tabs[i]);
    AutoPanel->setCaption("auto-Panel");
    CheckBoxFilter->setCaption("Gesamtweiche");
    LabelAdviceTitle->setCaption("Box-type advice");
    const char* boxes[] = {"closed box", "vented box", "band-pass box"};
    for (int i = 0; i < 3; ++i) ButtonAdvice[std::size_t(i)]->setCaption(boxes[i]);
    SpeedButtonRCFilterPanelUndo->setHint("undo the last step");
    ButtonChassis->setCaption("Driver data");
    ButtonClosed->setCaption("Closed box");
}

// ---------------------------------------------------------------- handlers

void TForm1::applyOptions() {
    ReadAppSettings();
    setColor(WindowColor(AppSettings.color));
    if (isEnglish())
        SetCaptionsEnglish();
    else
        SetCaptionsGerman();
}

void TForm1::FormShow(Control&) {
    LoadDriverFromSettings();
    applyOptions();
    RecordProgramStart();
    // The program always starts on the loudspeaker panel.
    ShowMainPanel(2);
}

void TForm1::FormActivate(Control&) { applyOptions(); }

void TForm1::FormPaint(Control&) { applyOptions(); }

void TForm1::FormCloseQuery(Control&, bool& canClose) {
    if (SettingsStore().readBool("Options", "NoCheckEnd", false)) return;
    canClose = messageDlg(isEnglish() ? "end program?" : "Programm beenden ?", MsgKind::Confirmation,
                          MsgButtons::YesNo) == MsgResult::Yes;
}

void TForm1::showWindow(const char* formName) {
    if (Form* form = application().findForm(formName)) form->show();
}

void TForm1::Optionen1Click(Control&) { showWindow("options"); }

void TForm1::Beenden1Click(Control&) { close(); }

void TForm1::Chassisdaten1Click(Control&) {
    // The box windows compute afresh with the new driver when shown again.
    for (const char* box : {"closed", "Reflex", "bandkiste", "ventpass", "offen"})
        if (Form* form = application().findForm(box)) form->hide();
    showWindow("Chassisform");
}

void TForm1::geschlossen1Click(Control&) { showWindow("closed"); }

void TForm1::Assistent1Click(Control&) { showWindow("assistent"); }

void TForm1::Info1Click(Control&) { showWindow("about"); }

void TForm1::ButtonAdviceClick(Control& sender) {
    const char* windows[] = {"closed", "Reflex", "bandkiste"};
    showWindow(windows[sender.tag()]);
}

void TForm1::modulesCreated() {
    // A window that is not part of the program has no item and no button.
    const std::pair<Control*, const char*> openers[] = {
        {Chassisdaten1, "Chassisform"}, {ButtonChassis, "Chassisform"}, {geschlossen1, "closed"},
        {ButtonClosed, "closed"},       {Optionen1, "options"},         {Assistent1, "assistent"},
        {Info1, "about"},               {ButtonAdvice[0], "closed"},    {ButtonAdvice[1], "Reflex"},
        {ButtonAdvice[2], "bandkiste"},
    };
    for (const auto& [control, form] : openers) control->setVisible(application().findForm(form) != nullptr);
    for (MenuItem* top : MainMenu1->items()) {
        bool any = false;
        for (MenuItem* item : top->items()) any = any || (item->visible() && !item->isSeparator());
        top->setVisible(any);
    }
}
