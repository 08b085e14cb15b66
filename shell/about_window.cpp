/*
 * Shows a small dialog with the program's name, version and purpose. The constructor builds the
 * controls with German captions, and each showing reads the language and window colour again, so a
 * changed setting takes effect the next time the window opens. Closing only hides the form, which
 * can therefore be shown again.
 */
#include "shell/about_window.h"

#include "core/settings.h"
#include "core/settings_keys.h"
#include "core/version.h"
#include "core/window_color.h"
#include "shell/startup.h"

using namespace platform;

Tabout* about = nullptr;

Tabout::Tabout() : Form("about") {
    setClientSize(360, 170);
    setBorderStyle(platform::FormBorder::Dialog);
    Label1 = make<Label>(nullptr, "Label1");
    Label1->setBounds(20, 16, 320, 28);
    Font big = Label1->font();
    big.size = 16;
    big.bold = true;
    Label1->setFont(big);
    Label1->setCaption("Korvalde");
    Label2 = make<Label>(nullptr, "Label2");
    Label2->setBounds(20, 52, 320, 18);
    Label3 = make<Label>(nullptr, "Label3");
    Label3->setBounds(20, 76, 320, 40);
    Label3->setWordWrap(true);
    Button1 = make<Button>(nullptr, "Button1");
    Button1->setBounds(260, 128, 80, 28);
    Button1->setCaption("OK");
    // Default and cancel button at once, so both Enter and Escape close the window.
    Button1->setDefault(true);
    Button1->setCancel(true);
    SetCaptionsGerman();
    OnCreate = handler(this, &Tabout::FormCreate);
    OnShow = handler(this, &Tabout::FormShow);
    Button1->OnClick = handler(this, &Tabout::Button1Click);
}

void Tabout::SetCaptionsGerman() {
    setCaption("Info");
    Label2->setCaption(std::string("Version ") + kVersionText);
    Label3->setCaption("Lautsprecher- und Frequenzweichenberechnung");
}

void Tabout::SetCaptionsEnglish() {
    setCaption("About");
    Label2->setCaption(std::string("Version ") + kVersionText);
    Label3->setCaption("Loudspeaker and crossover design");
}

void Tabout::FormCreate(Control&) {
    // The window opens itself on creation only when the startup code asks for it; otherwise it
    // stays hidden until something shows it.
    if (AboutWanted()) show();
}

void Tabout::FormShow(Control&) {
    readLanguage();
    if (isEnglish())
        SetCaptionsEnglish();
    else
        SetCaptionsGerman();
    setColor(WindowColor(keys::WindowColorKey.read(SettingsStore())));
}

void Tabout::Button1Click(Control&) { hide(); }
