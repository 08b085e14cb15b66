#pragma once
// The port-tool window: port diameters and lengths for vented and band-pass
// boxes. So far it holds the controls the box windows write when they hand
// their ports over; its computation comes with the rest of the construction
// tools.

#include "platform/form.h"

class TRDurch : public platform::Form {
public:
    TRDurch();

    platform::GroupBox* GroupBox1;      ///< "minimaler Rohrinnendurchmesser pro Chassis"
    platform::Edit* Edit2;              ///< tuning frequency fb, Hz
    platform::ScrollBar* ScrollBar1;    ///< number of ports, 1..8
    platform::ScrollBar* ScrollBar9;    ///< number of drivers, 1..8
    platform::GroupBox* GroupBox2;      ///< "Rohr-Tunnel-Umrechnung"
    platform::RadioButton* RadioButton1;  ///< "vorgegebenes Rohr": the tube is given
    platform::ScrollBar* ScrollBar5;    ///< number of tubes of the tube-to-tunnel conversion, 1..8
    platform::Edit* Edit5;              ///< tube diameter of that conversion, cm
    platform::GroupBox* GroupBox3;      ///< "Rohrlängen-Umrechnung"
    platform::Edit* VorgabeD;           ///< given diameter, cm
    platform::Edit* VorgabeL;           ///< given length, cm
    platform::ScrollBar* ScrollBar2;    ///< number of tubes of that group, 1..8

private:
    void createControls();
    void SetCaptionsGerman();
};

extern TRDurch* RDurch;
