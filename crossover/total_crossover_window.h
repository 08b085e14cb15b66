#pragma once
// The total crossover window `Tweiche`: the published low-pass, band-pass
// and high-pass sections summed as sound pressures with their relative
// level, polarity and distance, drawn as level and phase over frequency and
// read out in the caption. It reads only `CrossoverExchange`; the numbers
// live in total_crossover.h, the files in total_crossover_files.h; this
// unit is split into the window (total_crossover_window.cpp) and its files
// (total_crossover_window_files.cpp).

#include <array>
#include <string>
#include <vector>

#include "crossover/total_crossover.h"
#include "frame/window_frame.h"
#include "frame/window_texts.h"
#include "platform/form.h"

class Tweiche : public platform::Form {
public:
    Tweiche();

    // Buttons.
    platform::SpeedButton* SpeedButton1;   ///< close
    platform::SpeedButton* SpeedButton2;   ///< update: the section boxes from the curves present, then recompute
    platform::SpeedButton* SpeedButton3;   ///< print the window
    platform::SpeedButton* SpeedButton4;   ///< help
    platform::SpeedButton* SpeedButton5;   ///< reset the range in view
    platform::SpeedButton* SpeedButton6;   ///< load configuration or import a section file
    platform::SpeedButton* SpeedButton7;   ///< save configuration or export the total
    platform::SpeedButton* SpeedButton8;   ///< filter-chain step, disabled for good
    platform::CheckBox* CheckBoxRCExport;  ///< "anhängen": append to the chain, disabled for good
    platform::Button* Button1;             ///< "-": the cancel button, Esc closes
    // One column per section: include, polarity, relative level and position.
    platform::CheckBox* CheckBox1;   ///< include the low pass
    platform::CheckBox* CheckBox2;   ///< include the band pass
    platform::CheckBox* CheckBox3;   ///< include the high pass
    platform::CheckBox* CheckBox4;   ///< low-pass speaker with reversed polarity
    platform::CheckBox* CheckBox5;   ///< band-pass speaker with reversed polarity
    platform::CheckBox* CheckBox6;   ///< high-pass speaker with reversed polarity
    platform::ScrollBar* ScrollBar1;   ///< low-pass level, half dB, -40..40
    platform::ScrollBar* ScrollBar2;   ///< band-pass level, half dB
    platform::ScrollBar* ScrollBar3;   ///< high-pass level, half dB
    platform::Label* Label1;           ///< low-pass level, "0 dB"
    platform::Label* Label2;           ///< band-pass level
    platform::Label* Label3;           ///< high-pass level
    platform::ScrollBar* ScrollBar4;   ///< low-pass speaker position, mm, -500..1500
    platform::ScrollBar* ScrollBar5;   ///< band-pass speaker position, mm
    platform::ScrollBar* ScrollBar6;   ///< high-pass speaker position, mm
    platform::Label* Label4;           ///< low-pass distance used, "0 mm"
    platform::Label* Label5;           ///< band-pass distance used
    platform::Label* Label6;           ///< high-pass distance used
    // Options of all sections.
    platform::CheckBox* CheckBox10;    ///< "Einfluss von Abstand": the distances enter the sum
    platform::CheckBox* CheckBox8;     ///< "dB(Abstand)": the distance also lowers the level
    platform::CheckBox* CheckBox9;     ///< "°": the chart also shows the phase
    platform::Label* LabelBereich;     ///< the plot range
    // The plot range, hidden: only the range reset moves them.
    platform::ScrollBar* fminBar;      ///< lowest plot frequency, 10..10000 Hz
    platform::ScrollBar* fbreiteBar;   ///< plot frequency width, 100..19990 Hz
    platform::ScrollBar* dbmaxBar;     ///< top of the level axis, -40..20 dB
    platform::ScrollBar* dbbreiteBar;  ///< height of the level axis, 6..50 dB
    // Kept hidden or disabled by the window's design; nothing shows or enables them.
    platform::ComboBox* ComboBox1;     ///< "Datei-Import/-Export", hidden and disabled
    platform::CheckBox* CheckBox7;     ///< "real", hidden
    platform::GroupBox* GroupBox1;     ///< "Real", hidden
    /// GroupBox1's disabled boxes of the sections' option flags: EQ, pad,
    /// impedance correction, measured impedance, measured response; the low
    /// pass (TP), the band pass (BP) and the high pass (HP).
    platform::CheckBox* CheckBoxTPEQ;
    platform::CheckBox* CheckBoxTPR;
    platform::CheckBox* CheckBoxTPIc;
    platform::CheckBox* CheckBoxTPI;
    platform::CheckBox* CheckBoxTPLS;
    platform::CheckBox* CheckBoxBPEQ;
    platform::CheckBox* CheckBoxBPR;
    platform::CheckBox* CheckBoxBPIc;
    platform::CheckBox* CheckBoxBPI;
    platform::CheckBox* CheckBoxBPLS;
    platform::CheckBox* CheckBoxHPEQ;
    platform::CheckBox* CheckBoxHPR;
    platform::CheckBox* CheckBoxHPIc;
    platform::CheckBox* CheckBoxHPI;
    platform::CheckBox* CheckBoxHPLS;
    platform::Button* Button6;         ///< "export", hidden and disabled
    /// The window's frame: help, print and the file dialogs.
    frame::WindowFrame Frame;
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    // Window state.
    crossover::TotalPlotRange Range;       ///< fmin, fbreite, dbmax, dbbreite, fmaxPlot
    crossover::TotalChartColours Colours;  ///< [CompareColor] as read on show
    int TotalFirstIndex = 0;
    int TotalLastIndex = 0;
    crossover::TotalChartGeometry Chart;   ///< the scales of the last drawing

    // Handlers where the window departs from the frame's; the section boxes,
    // options and bars recompute, the labels' double click resets their bar.
    void FormCreate(platform::Control& sender);
    void FormShow(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void FormMouseMove(platform::Control& sender, platform::ShiftState shift, int x, int y);
    /// The wheel over the chart zooms the level axis about the level under the
    /// pointer (up: half the height, down: twice, within the range bars' limits);
    /// the range reset restores it.
    void FormMouseWheelUp(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void FormMouseWheelDown(platform::Control& sender, platform::ShiftState shift, int x, int y);
    void fminBarChange(platform::Control& sender);    ///< also fbreiteBar's
    void dbmaxBarChange(platform::Control& sender);   ///< also dbbreiteBar's
    void SpeedButton2Click(platform::Control& sender);
    void SpeedButton5Click(platform::Control& sender);
    void SpeedButton6Click(platform::Control& sender);
    void SpeedButton7Click(platform::Control& sender);
    // The controls the design keeps hidden or disabled; their handlers run
    // where something else calls them.
    void SpeedButton8Click(platform::Control& sender);   ///< `AppendAsRcFilterStep`
    void CheckBox7Click(platform::Control& sender);      ///< `SyncBranchOptions`, then GroupBox1 shown or hidden
    void Button6Click(platform::Control& sender);        ///< the total's export without a question
    void ComboBox1Change(platform::Control& sender);     ///< a section of a configuration file, or the export

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    // The window's routines.
    void ComputeTotalCrossover();
    void EnableBranches();
    /// The fifteen option boxes of GroupBox1 from the sections' published option flags.
    void SyncBranchOptions();
    /// The total as a step of the filter chain: a new chain, or appended
    /// when `CheckBoxRCExport` is ticked and a chain exists.
    void AppendAsRcFilterStep();
    void DescribeBranchComponents();
    void ReadRangeBars();
    void ShowRange();

    // Its files (total_crossover_window_files.cpp).
    void WriteTotXoverConfig();
    void ReadTotXoverConfig();
    void ExportTotalCrossover();
    void ImportBranchFile();
    void ImportLowpassText();
    void ImportBandpassText();
    void ImportHighpassText();
    void RefuseTotalCrossoverImport();
    /// [lowpass], [bandpass], [highpass] of the file named by `OpenDialog1` into their branch.
    void ReadLowpassConfig();
    void ReadBandpassConfig();
    void ReadHighpassConfig();

    /// The controls the sum reads.
    crossover::TotalInputs inputs() const;
    /// T: the largest of 50 and the bottoms of `ScrollBar3` and `LabelBereich`, each + 5.
    int chartTop() const;

private:
    void createControls();
    void createButtons();
    void connectHandlers();
    std::vector<frame::WindowText> captionTable();
    /// The option boxes of GroupBox1 in the order low, band, high pass, each EQ, pad, imp. corr., imp., response.
    std::array<platform::CheckBox*, 15> optionFlagBoxes() const;
    /// Repaints (the paint recomputes and draws); recomputes when no paint ran.
    void recompute();
    /// `EnableBranches`, then recompute.
    void refreshAndRecompute();
    void readShowSettings();
    void readPaintSettings();
    void applyColours();
    void refreshLabels(const crossover::TotalInputs& in);
    /// A range bar's position held to lo..hi, its range following a position outside.
    static void clampBar(platform::ScrollBar& bar, int lo, int hi);

    /// Reads a section's text file into branch b, committed only when complete.
    void importSectionText(int b);
    /// Reads a section of a configuration file into branch b (`readSectionConfig`).
    void readSectionConfigInto(int b);
    /// The total's export through the save dialog titled `title`; "nothing
    /// to export" without a total.
    void exportTotalFromDialog(const std::string& title, bool askBeforeReplacing);
    /// One line in the empty chart saying why no total is drawn.
    void drawNoTotalReason();

    bool computedInPaint_ = false;
    bool drawn_ = false;   ///< the paint's sum drew the chart
};

extern Tweiche* weiche;
