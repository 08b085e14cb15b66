#pragma once
// The main window: the program's menu and its summary panels.

#include "platform/form.h"

class TForm1 : public platform::Form {
public:
    TForm1();

    platform::MainMenu* MainMenu1;     ///< the program's menu
    platform::MenuItem* Datei1;        ///< "Datei" / "File"
    platform::MenuItem* Beenden1;      ///< ends the program
    platform::PageControl* PageControl1;  ///< the six summary panels
    platform::CheckBox* AutoPanel;     ///< show the panel of the last export

    void FormShow(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormCloseQuery(platform::Control& sender, bool& canClose);
    void Beenden1Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

private:
    void createControls();
    void createMenu();
    void connectHandlers();
};

extern TForm1* Form1;
