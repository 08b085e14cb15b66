#pragma once
// The exponential horn window: from the current driver and a lower cut
// frequency the horn constant, the mouth, length and gain, the volumes
// behind and in front of the driver, the walls at any point along the horn,
// a fold table, the charts of the horn and the views of possible housings,
// and its files. The numbers are in exponential_horn.h; this unit is split into the
// window and its calculation (horn_window.cpp), the drawings (horn_window_chart.cpp),
// the fold table (horn_window_fold.cpp) and the files (horn_window_files.cpp).

#include <memory>
#include <string>
#include <vector>

#include "construction/module_windows.h"
#include "frame/fields.h"
#include "horn/exponential_horn.h"
#include "platform/form.h"

class TExpo : public platform::Form {
public:
    TExpo();

    // Horn constant and throat.
    platform::Label* Label1;             ///< "untere Grenzfrequenz"
    platform::Edit* Editfu;              ///< lower cut frequency wanted, 20..500 Hz
    platform::Label* Label2;             ///< the recommended horn constant
    platform::Label* Label15;            ///< "Trichterkonstante k (1/m)"; a click takes the recommended k
    platform::Edit* Edit_k;              ///< horn constant k in use, 0.0001..20 1/m
    platform::Label* Label16;            ///< "(fu = .. Hz)", the cut frequency of k
    platform::Label* Label4;             ///< "Halsöffnungsfläche Ah"; click 40 %, double click 50 % of the piston
    platform::Edit* Ah;                  ///< throat area, 5..3000 cm² (both excluded)
    platform::Label* Label11;            ///< throat share, sides and diameter
    platform::CheckBox* CheckBox7;       ///< automatic mouth area
    platform::Edit* Edit4;               ///< mouth area Am when not automatic, cm²
    platform::Label* Label6;             ///< mouth sides and the cut frequency it supports
    // Placement, stacks and results.
    platform::Label* Label7;             ///< "Aufstellung:"
    platform::Panel* Panel1;             ///< holds the four placements
    platform::RadioButton* RadioButton1;   ///< free
    platform::RadioButton* RadioButton2;   ///< on the floor
    platform::RadioButton* RadioButton3;   ///< at a wall
    platform::RadioButton* RadioButton4;   ///< in a corner
    platform::Label* Label21;            ///< "Stack: n"
    platform::ScrollBar* ScrollBar3;     ///< number of stacked horns, 1..8
    platform::Label* Label10;            ///< horn length
    platform::Label* Label9;             ///< gain and sensitivity with the horn
    platform::Label* Labelboxvol;        ///< closed volume behind the driver
    platform::Panel* Panel2;             ///< upper cut frequency and pressure chamber
    platform::Label* Label13;            ///< "obere Grenzfrequenz"; hint fhm
    platform::Edit* Edit1;               ///< upper cut frequency fo, 50..10000 Hz and from the horn's fu
    platform::Label* Label12;            ///< pressure-chamber volume
    // Horn dimensions.
    platform::GroupBox* GroupBox1;       ///< "Hornmaße"
    platform::Label* Label17;            ///< "Hals a0 (cm)"
    platform::Edit* Edit2;               ///< linear side at the throat a0, above 5 cm, at most az
    platform::Button* Button8;           ///< "<": a0 := side of a square throat
    platform::Label* Label18;            ///< "Mund az (cm)"
    platform::Edit* Edit3;               ///< linear side at the mouth az, above 6 cm, at least a0
    platform::Button* Button9;           ///< "<": az := side of a square mouth
    platform::Button* Button5;           ///< "=": az := a0
    platform::CheckBox* CheckBox2;       ///< both exponential sides widen
    platform::CheckBox* CheckBox3;       ///< both linear sides widen
    platform::ScrollBar* ScrollBar1;     ///< readout position x, mm
    platform::Label* Label14;            ///< area and sides at x
    platform::Label* Label19;            ///< wall angles
    platform::Label* Label8;             ///< wall lengths
    // Chart choice.
    platform::Panel* Panel3;             ///< holds the three chart choices
    platform::RadioButton* RadioButton5;   ///< cross-section chart
    platform::RadioButton* RadioButton6;   ///< dimensions chart
    platform::RadioButton* RadioButton7;   ///< schematic housing views
    platform::CheckBox* CheckBox6;       ///< "x=y": one scale for both axes
    // Fold table.
    platform::GroupBox* GroupBox2;       ///< "Gefaltetes Horn"
    platform::Label* Label20;            ///< "Anzahl : n"
    platform::ScrollBar* ScrollBar2;     ///< number of folds, 1..16
    platform::CheckBox* CheckBox4;       ///< show the fold table
    platform::CheckBox* CheckBox5;       ///< show the folded course (enabled while the table is valid)
    platform::Button* Button10;          ///< "Fülle Tab.": fill on the exponential course
    platform::StringGrid* StringGrid1;   ///< fold table: #, A (cm²), X (cm), Y (cm)
    platform::Label* LabelFold;          ///< why the folded course cannot be shown, red; empty when it can
    // Buttons.
    platform::SpeedButton* SpeedButton1;   ///< close
    platform::SpeedButton* SpeedButton2;   ///< update graphics
    platform::SpeedButton* SpeedButton3;   ///< print
    platform::SpeedButton* SpeedButton4;   ///< help
    platform::SpeedButton* SpeedButton5;   ///< save / export
    platform::SpeedButton* SpeedButton6;   ///< load configuration
    platform::SpeedButton* SpeedButton7;   ///< the driver's data-sheet or maker link
    platform::Button* Button1;             ///< "-", cancel: Escape closes
    /// The module window frame: options, files, print, help.
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};           ///< Editfu; Edit_k, Ah, Edit4; Edit2, Edit3
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    /// `HornDesign`: the working values (cm², 1/m, Hz, mm, dB, l, cm).
    struct HornDesign {
        double Ah = 400, k = 1, stacks = 1, fu = 0, Am = 0;
        long double lastAm = 0;
        double sqrtAm = 0, sqrtAh = 0, Xm = -1, gain = 0, splWithHorn = 0, closedVolume = 0;
        double kRecommended = 0, fo = 0, chamberVolume = 0;
        double a0 = 20, az = 67.8, hThroat = 0, hMouth = 0;
    } Design;
    /// `HornWallLength`: the wall's running length per mm, one fixed table (made on first use).
    std::unique_ptr<horn::WallLengthTable> HornWallLength;
    /// `FoldTable`, mirrored in `StringGrid1`.
    horn::FoldTable Folds;

    // Chart state between drawing and the cursor readout.
    double yTop = 0, xTop = 0, xScale = 0, yScale = 0, linFactor = 1, expFactor = 1;

    // Handlers.
    void FormCreate(platform::Control& sender);
    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void FormClose(platform::Control& sender, platform::CloseAction& action);
    void FormMouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void RadioButton1Click(platform::Control& sender);
    void CheckBox7Click(platform::Control& sender);
    void ScrollBar3Change(platform::Control& sender);
    void ScrollBar1Change(platform::Control& sender);
    void RadioButton7Click(platform::Control& sender);
    void Label4Click(platform::Control& sender);
    void Label4DblClick(platform::Control& sender);
    void Label4MouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void Label15Click(platform::Control& sender);
    void Button8Click(platform::Control& sender);
    void Button9Click(platform::Control& sender);
    void Button5Click(platform::Control& sender);
    void CheckBox4Click(platform::Control& sender);
    void CheckBox5Click(platform::Control& sender);
    void ScrollBar2Change(platform::Control& sender);
    void Button10Click(platform::Control& sender);
    void StringGrid1SetEditText(platform::Control& sender, int col, int row, const std::string& value);
    void SpeedButton2Click(platform::Control& sender);
    void SpeedButton5Click(platform::Control& sender);
    void SpeedButton6Click(platform::Control& sender);
    void SpeedButton7Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    // Calculation.
    void RecommendHornConstant();
    void CalcHornDesign();
    void CalcPressureChamber();
    void ShowHornWallAt();
    double HornOpeningAngle(double xCm) const;
    double BuildHornWallLengthTable(double lengthMm);
    // Drawings.
    void DrawHornChart();
    void DrawHornDimensions();
    void DrawHornViews();
    /// Why a chart choice draws nothing (screen only).
    std::string emptyChartReason() const;
    // Fold table.
    void ReadFoldTable();
    void SetFoldCount();
    double FoldedHornHeight(double xCm) const;
    bool foldTableValid() const;
    // Files.
    void WriteModuleConfig(const std::string& fileName);
    void ReadModuleConfig(const platform::IniFile& ini);
    void WriteSimulationFile(const std::string& fileName, bool exportVariant);
    std::vector<std::string> simulationFileLines(bool exportVariant);
    void ReadSettingsSection(const platform::IniFile& ini);
    void WriteSettingsSection(platform::IniText& text);

    /// The placement 1 free .. 4 corner, 0 none.
    int placement() const;
    /// The chart choice 1 cross-section, 2 dimensions, 3 housing, 0 none.
    int chartChoice() const;
    horn::HornGeometry geometry() const;
    /// The horn the cross-section chart draws: Ah > 5, Am > 6, Ah < Am, Xm > 10, k > 1e-11.
    bool hornDrawable() const;
    /// manufactor + " " + name + " in exponential horn system" / " im Exponential-Horn".
    std::string plainCaption() const;

private:
    void createControls();
    void createFoldControls();
    void createButtons();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    /// A throat side above the mouth side makes both red, after their ranges.
    void colourSides();
    /// A manual mouth not above 5 cm² and the throat is red, after its range.
    void colourMouth();
    /// The readout's placeholders while there is no horn to read along.
    void showNoReadout();
    /// Refresh, then the chart when the AutoBoxSim copy is on.
    void redraw();
    bool restorePending_ = false;   ///< [Expo] is put back on the first activation after a show
    int chartTop() const;
    /// A number of [Expo], taken back only inside its own limits.
    /// The horn constant k a user may type, 1/m: below 0.5 the horn grows kilometres long.
    static constexpr frame::Range kHornConstant = frame::between(0.5, 20);
    struct StoredNumber {
        platform::Edit* edit;
        const char* key;
        double fallback;     ///< when the stored value is not taken, and written for a text that is no number
        frame::Range kept;   ///< the stored values taken
    };
    /// [Expo]'s numbers in the order they are read and written.
    std::vector<StoredNumber> storedNumbers();
};

extern TExpo* Expo;
