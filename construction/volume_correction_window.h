#pragma once
// The volume-correction window: the gross inner volume to build from the
// acoustically needed net volume, less what stuffing gains, plus what the
// drivers, up to two vent groups, shelves and further parts take from the
// box. It takes a design from the box windows, sends its gross volume to
// the four shape windows and a vent group to the port tool, and keeps its
// inputs in the section volcorrection of configuration files. The numbers
// are in volume_balance.h.

#include <optional>
#include <string>
#include <vector>

#include "construction/module_windows.h"
#include "construction/port_fit.h"
#include "frame/fields.h"
#include "frame/hand_overs.h"
#include "frame/window_texts.h"
#include "platform/form.h"

class TBruttovolumen : public platform::Form {
public:
    TBruttovolumen();

    platform::GroupBox* GroupBox5;           ///< holds every control
    platform::ComboBox* ComboBox2;           ///< take the values of a box simulation
    platform::CheckBox* CheckBox4;           ///< "Gib Volumen an Gehäuse": the shape buttons send the volume
    // Net volume and stuffing.
    platform::CheckBox* CheckBoxnettovol;    ///< count the net volume; caption: net volume after stuffing
    platform::Edit* Editnettovol;            ///< acoustically needed net volume Vac, l
    platform::Label* Label10;                ///< degree of stuffing text
    platform::ScrollBar* ScrollBar4;         ///< degree of stuffing F, 0..100 %
    platform::Label* Label9;                 ///< volume gain text
    platform::ScrollBar* ScrollBar5;         ///< volume gain of a stuffed box Gs, 0..30 %
    platform::Label* Label11;                ///< stuffed volume
    // Drivers.
    platform::CheckBox* Checkeigen;          ///< count the drivers' own volume; caption: what they displace
    platform::Edit* Editeigen;               ///< own volume of one driver, l
    platform::CheckBox* CheckBox2;           ///< "auto": the current driver's own volume on showing
    platform::Label* LabelDrivers;           ///< caption of ScrollBar8
    platform::ScrollBar* ScrollBar8;         ///< number of drivers n, 1..16
    platform::Label* LabelDriverCount;       ///< ScrollBar8's position
    // Shelves and additional volume.
    platform::CheckBox* CheckBox3;           ///< count inner shelves; caption: their volume
    platform::Label* Label3;                 ///< shelf count text
    platform::ScrollBar* ScrollBar3;         ///< number of shelves k, 1..8
    platform::Label* Label4;                 ///< "Platten-Maße (mm):"
    platform::Edit* Edit2;                   ///< shelf thickness, mm
    platform::Edit* Edit3;                   ///< shelf width, mm
    platform::Edit* Edit4;                   ///< shelf depth, mm
    platform::CheckBox* CheckBox1;           ///< count an additional volume
    platform::Edit* Edit1;                   ///< additional volume (crossover parts), l
    // Walls.
    platform::Label* Label32;                ///< caption of Editgeh
    platform::Edit* Editgeh;                 ///< box wall thickness x, mm
    platform::Label* Label33;                ///< caption of Edittunnelwand
    platform::Edit* Edittunnelwand;          ///< tunnel wall thickness y, mm
    platform::Label* Label34;                ///< caption of Editrohrwand
    platform::Edit* Editrohrwand;            ///< tube wall thickness z, mm
    // Vent group 1.
    platform::CheckBox* CheckBoxRohr1;       ///< count vent group 1; caption: its displacement
    platform::SpeedButton* SpeedButton10;    ///< group 1 to the port tool
    platform::ScrollBar* ScrollBar1;         ///< shape of group 1, 1..8
    platform::Label* LabelA1;                ///< name of group 1's shape
    platform::Image* img1[8];                ///< img1_1..img1_8: the shapes of group 1
    platform::Label* Label35;                ///< caption of ScrollBar6
    platform::ScrollBar* ScrollBar6;         ///< number of vents of group 1, 1..8
    platform::Label* Labelanz1;              ///< ScrollBar6's position
    platform::Label* LabelRohr1a;            ///< caption of Editmass1a
    platform::Edit* Editmass1a;              ///< dimension a of group 1, mm
    platform::Label* LabelRohr1b;            ///< caption of Editmass1b
    platform::Edit* Editmass1b;              ///< dimension b of group 1, mm
    platform::Label* Labellaenge1;           ///< caption of Editlaenge1
    platform::Edit* Editlaenge1;             ///< length L of group 1, cm
    platform::Label* LabelRohr2;             ///< caption of EditAsingle
    platform::Edit* EditAsingle;             ///< inner cross-section of one vent of group 1, cm²
    platform::Label* Label2;                 ///< caption of EditAtotal
    platform::Edit* EditAtotal;              ///< inner cross-section of group 1, cm²
    platform::Label* Label1;                 ///< air volume inside group 1
    // Vent group 2.
    platform::CheckBox* CheckBoxRohr2;       ///< count vent group 2; caption: its displacement
    platform::SpeedButton* SpeedButton11;    ///< group 2 to the port tool
    platform::ScrollBar* ScrollBar2;         ///< shape of group 2, 1..8
    platform::Label* Label7;                 ///< name of group 2's shape
    platform::Image* img2[8];                ///< img2_1..img2_8: the shapes of group 2
    platform::Label* Label36;                ///< caption of ScrollBar7
    platform::ScrollBar* ScrollBar7;         ///< number of vents of group 2, 1..8
    platform::Label* Labelanz2;              ///< ScrollBar7's position
    platform::Label* LabelRohr3;             ///< caption of EditMass2a
    platform::Edit* EditMass2a;              ///< dimension a of group 2, mm
    platform::Label* Label6;                 ///< caption of EditMass2b
    platform::Edit* EditMass2b;              ///< dimension b of group 2, mm
    platform::Label* Labellaenge2;           ///< caption of Editlaenge2
    platform::Edit* Editlaenge2;             ///< length L of group 2, cm
    platform::Label* Label5;                 ///< caption of EditAsingle2
    platform::Edit* EditAsingle2;            ///< inner cross-section of one vent of group 2, cm²
    platform::Label* LabelRohr4;             ///< caption of EditAtotal2
    platform::Edit* EditAtotal2;             ///< inner cross-section of group 2, cm²
    platform::Label* Label8;                 ///< air volume inside group 2
    // Result and buttons.
    platform::Label* Labelgesamt;            ///< the gross volume, "? l" when not computable
    platform::SpeedButton* SpeedButton1;     ///< close
    platform::SpeedButton* SpeedButton2;     ///< help
    platform::SpeedButton* SpeedButton3;     ///< save configuration
    platform::SpeedButton* SpeedButton4;     ///< load configuration
    platform::SpeedButton* SpeedButton5;     ///< print at once
    platform::SpeedButton* SpeedButton6;     ///< cuboid window
    platform::SpeedButton* SpeedButton7;     ///< trapezoid window
    platform::SpeedButton* SpeedButton8;     ///< pyramid window
    platform::SpeedButton* SpeedButton9;     ///< cylinder window
    platform::Button* Button1;               ///< "S&chließen", cancel: Escape closes
    /// The module window frame: settings, files, print, help.
    frame::WindowFrame Frame;
    /// The number inputs: net and driver volume, shelves, additional volume, walls, each group's a, b and length.
    frame::Fields Inputs{*this};
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    /// The last valid gross volume, litres (0 before any).
    long double GrossVolume = 0;
    /// The last balance was valid (the label shows a volume, not "? l").
    bool BalanceValid = false;

    // Handlers.
    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void ScrollBar1Change(platform::Control& sender);
    void ScrollBar2Change(platform::Control& sender);
    void ScrollBar6Change(platform::Control& sender);
    void ScrollBar7Change(platform::Control& sender);
    void CheckBox2Click(platform::Control& sender);
    void ComboBox2Change(platform::Control& sender);
    // The handlers that only run the balance, by their names (the edits' changes run it through the fields).
    void EditnettovolChange(platform::Control&) { CalcVolumeBalance(); }
    void EditeigenChange(platform::Control&) { CalcVolumeBalance(); }
    void Edit1Change(platform::Control&) { CalcVolumeBalance(); }
    void Edit2Change(platform::Control&) { CalcVolumeBalance(); }
    void Edit3Change(platform::Control&) { CalcVolumeBalance(); }
    void Edit4Change(platform::Control&) { CalcVolumeBalance(); }
    void EditgehChange(platform::Control&) { CalcVolumeBalance(); }
    void EdittunnelwandChange(platform::Control&) { CalcVolumeBalance(); }
    void EditrohrwandChange(platform::Control&) { CalcVolumeBalance(); }
    void Editlaenge1Change(platform::Control&) { CalcVolumeBalance(); }
    void Editmass1aChange(platform::Control&) { CalcVolumeBalance(); }
    void Editmass1bChange(platform::Control&) { CalcVolumeBalance(); }
    void Editlaenge2Change(platform::Control&) { CalcVolumeBalance(); }
    void EditMass2aChange(platform::Control&) { CalcVolumeBalance(); }
    void EditMass2bChange(platform::Control&) { CalcVolumeBalance(); }
    void CheckBoxnettovolClick(platform::Control&) { CalcVolumeBalance(); }
    void CheckeigenClick(platform::Control&) { CalcVolumeBalance(); }
    void CheckBox1Click(platform::Control&) { CalcVolumeBalance(); }
    void CheckBox3Click(platform::Control&) { CalcVolumeBalance(); }
    void CheckBoxRohr1Click(platform::Control&) { CalcVolumeBalance(); }
    void CheckBoxRohr2Click(platform::Control&) { CalcVolumeBalance(); }
    void ScrollBar3Change(platform::Control&) { CalcVolumeBalance(); }
    void ScrollBar4Change(platform::Control&) { CalcVolumeBalance(); }
    void ScrollBar5Change(platform::Control&) { CalcVolumeBalance(); }
    void ScrollBar8Change(platform::Control&) { CalcVolumeBalance(); }
    // The print, shape and port-tool buttons (close, help, save and load are the frame's).
    void SpeedButton5Click(platform::Control&) { print(); }
    void SpeedButton6Click(platform::Control&) { sendVolumeToShape(6); }
    void SpeedButton7Click(platform::Control&) { sendVolumeToShape(7); }
    void SpeedButton8Click(platform::Control&) { sendVolumeToShape(8); }
    void SpeedButton9Click(platform::Control&) { sendVolumeToShape(9); }
    void SpeedButton10Click(platform::Control&) { sendVentToPortTool(1); }
    void SpeedButton11Click(platform::Control&) { sendVentToPortTool(2); }
    /// A box window's design into the controls, so that their handlers recompute the balance.
    void TakeBoxDesign(const frame::BoxDesign& design);
    /// The box windows a design comes from, in the order of ComboBox2's items.
    enum class DesignSource { None = -1, Closed, Reflex, ClosedBandpass, VentedBandpass };
    /// Where the design the controls hold came from; none before any and after a file was read.
    DesignSource TakenFrom = DesignSource::None;
    /// A box window handed its design in: the source list names that window
    /// ("Daten von Bassreflexbox") instead of its generic text.
    void DesignHandedFrom(DesignSource source);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();
    /// The language texts, the help file and the shape names (every balance starts with it).
    void SetVolumeCorrectionCaptions();

    // The balance.
    void CalcVolumeBalance();
    /// The air a vent group takes from the box; writes its cross-section edits.
    long double VentDisplacement(int group);
    /// The shelves' volume, 0 when not counted; writes their texts.
    long double CalcShelfVolume(bool counted);
    /// a and b of a new shape from the group's single cross-section.
    void VentDimensionsFromArea1();
    void VentDimensionsFromArea2();

    // Files.
    void WriteModuleConfig(platform::IniText& text);
    void ReadModuleConfig(const platform::IniFile& ini);

private:
    void createControls();
    void createVentGroup(int group, int top);
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    void applyCaptions(bool english);
    void showShapePicture(int group);
    /// The source list's items and its text: the source of the design, else "Übernimm Daten von Simulation".
    void showDesignSource();
    void ventDimensionsFromArea(int group);
    /// The gross volume into the shape window of button 6 to 9 (shown first).
    void sendVolumeToShape(int button);
    /// Every enabled field of the ticked parts of the balance holds a valid value.
    bool tickedFieldsValid() const;
    /// The first ticked vent group, for the cuboid's cut list; none when no group is ticked.
    std::optional<construction::HandedPort> handedPort() const;
    void sendVentToPortTool(int group);
};

/// The name of vent shape 1..8 in the current language; "?" for any other.
std::string VentShapeName(int shape);

extern TBruttovolumen* Bruttovolumen;
