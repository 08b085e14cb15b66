#pragma once
// The volume-correction window: the gross volume of a box from its net
// volume, the drivers' own volume and the vents. So far it holds the
// controls the box windows write when they hand a design over, with their
// captions and labels; its computation comes with the rest of the
// construction tools.

#include <string>
#include <vector>

#include "frame/window_texts.h"
#include "platform/form.h"

class TBruttovolumen : public platform::Form {
public:
    TBruttovolumen();

    platform::CheckBox* CheckBoxnettovol;   ///< "Nettovolumen (l)": the net volume is given
    platform::Edit* Editnettovol;           ///< net volume, litres
    platform::Label* LabelDrivers;               ///< caption of ScrollBar8
    platform::ScrollBar* ScrollBar8;        ///< number of drivers, 1..16
    platform::Label* LabelDriverCount;             ///< ScrollBar8's position
    platform::CheckBox* Checkeigen;         ///< "Lautsprecher-Eigenvolumen (l)": add the drivers' own volume
    platform::CheckBox* CheckBoxRohr1;      ///< "1. Ventilationsöffnung": first vent present
    platform::CheckBox* CheckBoxRohr2;      ///< "2. Ventilationsöffnung": second vent present
    platform::ScrollBar* ScrollBar1;        ///< shape of vent 1, 1..8 (1 round tube, 3 rectangular tunnel)
    platform::Label* LabelA1;               ///< name of vent 1's shape
    platform::ScrollBar* ScrollBar2;        ///< shape of vent 2, 1..8
    platform::Label* Label7;                ///< name of vent 2's shape
    platform::Label* Label35;               ///< caption of ScrollBar6
    platform::ScrollBar* ScrollBar6;        ///< number of tubes of vent 1, 1..8
    platform::Label* Labelanz1;             ///< ScrollBar6's position
    platform::Label* Label36;               ///< caption of ScrollBar7
    platform::ScrollBar* ScrollBar7;        ///< number of tubes of vent 2, 1..8
    platform::Label* Labelanz2;             ///< ScrollBar7's position
    platform::Label* LabelRohr1a;           ///< caption of Editmass1a
    platform::Edit* Editmass1a;             ///< "Maß a (mm)" of vent 1
    platform::Label* LabelRohr1b;           ///< caption of Editmass1b
    platform::Edit* Editmass1b;             ///< "Maß b (mm)" of vent 1
    platform::Label* LabelRohr3;            ///< caption of EditMass2a
    platform::Edit* EditMass2a;             ///< "Maß a (mm)" of vent 2
    platform::Label* Labellaenge1;          ///< caption of Editlaenge1
    platform::Edit* Editlaenge1;            ///< length of vent 1, cm
    platform::Label* Labellaenge2;          ///< caption of Editlaenge2
    platform::Edit* Editlaenge2;            ///< length of vent 2, cm

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

private:
    void createControls();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    void FormPaint(platform::Control& sender);
    /// The count labels show their scroll bar's position, the shape labels the shape's name.
    void ScrollBarChange(platform::Control& sender);
    void showScrollBarTexts();
};

/// The name of vent shape 1..8 in the current language; "?" for any other.
std::string VentShapeName(int shape);

extern TBruttovolumen* Bruttovolumen;
