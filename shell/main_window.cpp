#include "shell/main_window.h"

using namespace platform;

TForm1* Form1 = nullptr;

TForm1::TForm1() : Form("Form1") {
    createControls();
    createMenu();
    SetCaptionsGerman();
    connectHandlers();
}

void TForm1::createControls() {
    setClientSize(760, 520);
    PageControl1 = make<PageControl>(nullptr, "PageControl1");
    PageControl1->setBounds(8, 8, 744, 470);
    const char* names[] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4", "TabSheet5", "TabSheet6"};
    for (const char* name : names) PageControl1->addPage(name, "");
    AutoPanel = make<CheckBox>(nullptr, "AutoPanel");
    AutoPanel->setBounds(8, 488, 120, 20);
    AutoPanel->setChecked(true);
}

void TForm1::createMenu() {
    MainMenu1 = createMainMenu();
    Datei1 = MainMenu1->add("Datei1", "");
    Beenden1 = Datei1->add("Beenden1", "");
}

void TForm1::connectHandlers() {
    OnShow = handler(this, &TForm1::FormShow);
    OnPaint = handler(this, &TForm1::FormPaint);
    OnCloseQuery = handler(this, &TForm1::FormCloseQuery);
    Beenden1->OnClick = handler(this, &TForm1::Beenden1Click);
}

void TForm1::SetCaptionsGerman() {
    setCaption("Korvalde");
    Datei1->setCaption("&Datei");
    Beenden1->setCaption("&Beenden");
    const char* tabs[] = {"Messungen", "Lautsprecher", "Boxsimulationen", "Filter", "RC-Filter", "Module"};
    for (int i = 0; i < 6; ++i) PageControl1->page(i)->setCaption(tabs[i]);
    AutoPanel->setCaption("auto-Panel");
}

void TForm1::SetCaptionsEnglish() {
    setCaption("Korvalde");
    Datei1->setCaption("&File");
    Beenden1->setCaption("&Exit");
    const char* tabs[] = {"Measurements", "Loudspeaker", "Box simulations", "Filters", "RC filter", "Modules"};
    for (int i = 0; i < 6; ++i) PageControl1->page(i)->setCaption(tabs[i]);
    AutoPanel->setCaption("auto-Panel");
}

void TForm1::FormShow(Control&) {
    // The program always starts on the loudspeaker panel.
    PageControl1->setActivePageIndex(1);
}

void TForm1::FormPaint(Control&) {}

void TForm1::FormCloseQuery(Control&, bool& canClose) {
    canClose = messageDlg("Programm beenden ?", MsgKind::Confirmation, MsgButtons::YesNo) == MsgResult::Yes;
}

void TForm1::Beenden1Click(Control&) { close(); }
