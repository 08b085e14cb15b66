#pragma once
// The volume-correction window: the gross volume of a box from its net
// volume, the drivers' own volume and the vents. So far it holds the
// controls the box windows write when they hand a design over; its
// computation comes with the rest of the construction tools.

#include "platform/form.h"

class TBruttovolumen : public platform::Form {
public:
    TBruttovolumen();

    platform::CheckBox* CheckBoxnettovol;   ///< "Nettovolumen (l)": the net volume is given
    platform::Edit* Editnettovol;           ///< net volume, litres
    platform::ScrollBar* ScrollBar8;        ///< number of drivers, 1..16
    platform::CheckBox* Checkeigen;         ///< "Lautsprecher-Eigenvolumen (l)": add the drivers' own volume
    platform::CheckBox* CheckBoxRohr1;      ///< "1. Ventilationsöffnung": first vent present
    platform::CheckBox* CheckBoxRohr2;      ///< "2. Ventilationsöffnung": second vent present
    platform::ScrollBar* ScrollBar1;        ///< shape of vent 1, 1..8 (1 round tube, 3 rectangular tunnel)
    platform::ScrollBar* ScrollBar2;        ///< shape of vent 2, 1..8
    platform::ScrollBar* ScrollBar6;        ///< number of tubes of vent 1, 1..8
    platform::ScrollBar* ScrollBar7;        ///< number of tubes of vent 2, 1..8
    platform::Edit* Editmass1a;             ///< "Maß a (mm)" of vent 1
    platform::Edit* Editmass1b;             ///< "Maß b (mm)" of vent 1
    platform::Edit* EditMass2a;             ///< "Maß a (mm)" of vent 2
    platform::Edit* Editlaenge1;            ///< length of vent 1, cm
    platform::Edit* Editlaenge2;            ///< length of vent 2, cm

private:
    void createControls();
    void SetCaptionsGerman();
};

extern TBruttovolumen* Bruttovolumen;
