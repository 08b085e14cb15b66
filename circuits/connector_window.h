#pragma once
// The connector window: a reference card of audio, lighting and car-radio
// connectors. The user picks a type, steps through its uses and sees the
// connector's face and its pin assignment. It writes nothing.

#include <array>

#include "circuits/connector_catalogue.h"
#include "frame/window_frame.h"
#include "platform/form.h"

class TConnectors : public platform::Form {
public:
    TConnectors();

    platform::GroupBox* GroupBox1;         ///< "Audio-Stecker": holds everything else
    platform::SpeedButton* SpeedButton1;   ///< close
    platform::SpeedButton* SpeedButton2;   ///< print
    platform::SpeedButton* SpeedButton3;   ///< help
    platform::ComboBox* ComboBox1;         ///< the connector type
    platform::UpDown* UpDown1;             ///< previous / next variant
    platform::Label* Label1;               ///< the title line "V: n von m: name"
    std::array<platform::Image*, circuits::kConnectorPictures> Image{};  ///< Image0 .. Image12
    platform::ListBox* ListBox1;           ///< the lines of the chosen variant
    platform::Button* Button1;             ///< "-", cancel: Escape closes

    frame::WindowFrame Frame;

    circuits::ConnectorCatalogue ConnectorCatalogue;
    int SelectedConnectorType = 0;
    int SelectedConnectorVariant = 0;

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void FormShow(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void ComboBox1Change(platform::Control& sender);
    void UpDown1ChangingEx(platform::Control& sender, bool& allow, int newValue, platform::UpDownDirection direction);

    void BuildConnectorCatalogue();
    void ShowConnectorPicture();
    void ShowConnectorPinout();

private:
    void createControls();
    void drawPictures();
    void connectHandlers();
    void applyCaptions(bool english);
};

extern TConnectors* Connectors;
