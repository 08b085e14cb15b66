#pragma once
// The port-tool window: port diameters and lengths for vented and band-pass
// boxes. So far it holds the controls the box windows write when they hand
// their ports over, with their captions and labels; its computation comes
// with the rest of the construction tools.

#include <vector>

#include "frame/window_texts.h"
#include "platform/form.h"

class TRDurch : public platform::Form {
public:
    TRDurch();

    platform::GroupBox* GroupBox1;      ///< "minimaler Rohrdurchmesser": the minimum port diameter
    platform::Label* Label4;            ///< caption of Edit2
    platform::Edit* Edit2;              ///< tuning frequency fb, Hz
    platform::Label* Label21;           ///< caption of ScrollBar1
    platform::ScrollBar* ScrollBar1;    ///< number of ports, 1..8
    platform::Label* Label26;           ///< ScrollBar1's position
    platform::Label* Label38;           ///< caption of ScrollBar9
    platform::ScrollBar* ScrollBar9;    ///< number of drivers, 1..8
    platform::Label* Label39;           ///< ScrollBar9's position
    platform::GroupBox* GroupBox2;      ///< "Rohr-Tunnel-Umrechnung": tubes into tunnels of the same section
    platform::RadioButton* RadioButton1;  ///< "vorgegebenes Rohr": the tube is given
    platform::Label* Label22;           ///< caption of ScrollBar5
    platform::ScrollBar* ScrollBar5;    ///< number of tubes of the tube-to-tunnel conversion, 1..8
    platform::Label* Label29;           ///< ScrollBar5's position
    platform::Label* Label13;           ///< caption of Edit5
    platform::Edit* Edit5;              ///< tube diameter of that conversion, cm
    platform::GroupBox* GroupBox3;      ///< "Rohrlängen-Umrechnung": the length of another port of the same tuning
    platform::Label* Label18;           ///< caption of VorgabeD
    platform::Edit* VorgabeD;           ///< given diameter, cm
    platform::Label* Label17;           ///< caption of VorgabeL
    platform::Edit* VorgabeL;           ///< given length, cm
    platform::Label* Label23;           ///< caption of ScrollBar2
    platform::ScrollBar* ScrollBar2;    ///< number of tubes of that group, 1..8
    platform::Label* Label24;           ///< ScrollBar2's position

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

private:
    void createControls();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    void FormPaint(platform::Control& sender);
    /// The count labels show their scroll bar's position.
    void ScrollBarChange(platform::Control& sender);
};

extern TRDurch* RDurch;
