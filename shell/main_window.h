#pragma once
// The main window: the program's menu, the six summary panels with their
// tab labels, and the operations ShowMainPanel and RefreshMainPanel that
// every module calls after publishing a result.

#include <array>

#include "frame/hand_overs.h"
#include "platform/form.h"

class TForm1 : public platform::Form {
public:
    TForm1();

    // Menu.
    platform::MainMenu* MainMenu1;
    platform::MenuItem* Datei1;            ///< "Datei" / "File"
    platform::MenuItem* Beenden1;          ///< ends the program
    // The items and buttons that open module windows: see window_openers.cpp.

    // Tabs and panels 1..6 (element 0 unused).
    std::array<platform::Label*, 7> TabLabel{};
    std::array<platform::Panel*, 7> PanelOf{};
    platform::Panel* PanelMess;            ///< 1 measurements
    platform::Panel* PanelLS;              ///< 2 loudspeaker
    platform::Panel* PanelAdvice;          ///< 2 box-type advice beside it
    platform::Panel* PanelBoxsim;          ///< 3 box simulations
    platform::Panel* PanelFilter;          ///< 4 filters
    platform::Panel* Panel_RCFilter;       ///< 5 RC filter chain
    platform::Panel* PanelButtons;         ///< 6 button grid
    platform::CheckBox* AutoPanel;         ///< "auto-Panel": show the panel of the last export

    // Panel 1: measurement slots 1..6.
    std::array<platform::Label*, 7> LabelMess{};
    std::array<platform::SpeedButton*, 7> SpeedButtonmess{};
    // Panel 2: the current driver and the advice.
    platform::Label* LabelDriverName;
    platform::Memo* MemoDriver;            ///< the driver's values, read-only
    platform::Label* LabelAdviceTitle;
    std::array<platform::Label*, 3> LabelAdvice{};     ///< closed, vented, band-pass
    std::array<platform::Button*, 3> ButtonAdvice{};   ///< opens that box window
    // Panel 3: comparison slots 1..6.
    std::array<platform::Label*, 7> LabelBoxsim{};
    std::array<platform::SpeedButton*, 7> SpeedButtonbox{};
    // Panel 4: the crossover sections, the total and the correction exports.
    std::array<platform::Label*, 3> LabelSection{};    ///< low, band, high pass
    platform::CheckBox* CheckBoxFilter;    ///< "Gesamtweiche"
    /// A published crossover ticks CheckBoxFilter, registered while the window exists.
    frame::HandOver<void()>::Registration FilterHandOver;
    /// An exported pad unticks CheckBoxFilter; a chain writer lists its step.
    frame::HandOver<void()>::Registration FilterOffHandOver;
    frame::HandOver<void(const frame::FilterChainListing&)>::Registration ChainHandOver;
    frame::HandOver<std::vector<std::string>()>::Registration ChainLinesHandOver;
    platform::Label* LabelTotal;
    /// Export rows: impedance correction 0..3, equalizer 0..2, attenuator 0..3.
    std::array<platform::Label*, 11> LabelExport{};
    std::array<platform::SpeedButton*, 11> SpeedButtonExport{};
    // Panel 5: the filter chain.
    platform::ListBox* ListBoxRCFilter;
    platform::Label* LabelRCFilterpanelMaxdB;
    platform::SpeedButton* SpeedButtonRCFilterPanelUndo;
    platform::SpeedButton* SpeedButtonRCFilterPanelClear;   ///< empties the whole chain

    // Handlers.
    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormCloseQuery(platform::Control& sender, bool& canClose);
    void TabLabelClick(platform::Control& sender);
    void Beenden1Click(platform::Control& sender);
    /// Every menu item and button that opens a module window.
    void OpenerClick(platform::Control& sender);
    void ButtonAdviceClick(platform::Control& sender);
    void SpeedButtonmess1Click(platform::Control&) { deleteMeasurementSlot(1); }
    void SpeedButtonmess2Click(platform::Control&) { deleteMeasurementSlot(2); }
    void SpeedButtonmess3Click(platform::Control&) { deleteMeasurementSlot(3); }
    void SpeedButtonmess4Click(platform::Control&) { deleteMeasurementSlot(4); }
    void SpeedButtonmess5Click(platform::Control&) { deleteMeasurementSlot(5); }
    void SpeedButtonmess6Click(platform::Control&) { deleteMeasurementSlot(6); }
    void SpeedButtonboxClick(platform::Control& sender);
    /// SpeedButton43Click .. SpeedButton53Click (SpeedButton46: the equalizer's impedance-correction slot).
    void SpeedButtonExportClick(platform::Control& sender);
    void SpeedButtonRCFilterPanelUndoClick(platform::Control& sender);
    void SpeedButtonRCFilterPanelClearClick(platform::Control& sender);
    void LabelRCFilterpanelMaxdBDblClick(platform::Control& sender);

    /// Makes panel 1..6 the visible one and rebuilds it (outside 1..6: panel 2).
    void ShowMainPanel(int panel);
    /// Rebuilds the panel when it is the one shown.
    void RefreshMainPanel(int panel);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();
    /// Language, window colour and captions from the settings file.
    void applyOptions();
    /// After every module window exists: openers of windows the program lacks are hidden.
    void modulesCreated();

private:
    void createControls();
    void createPanels();
    void createMenu();
    void connectHandlers();
    void applyOpenerCaptions(bool english);
    void rebuildMeasurements();
    void rebuildLoudspeaker();
    void rebuildBoxSimulations();
    void rebuildFilters();
    void deleteMeasurementSlot(int k);
    /// The six panel names drawn as tabs, the current one in front.
    void drawTabs();
    /// The RC-filter panel's undo arrow and clear button: greyed, with the reason in their hints, on an empty chain.
    void showChainUndo();
    /// No step left: totals, list and maximum as at the start.
    void emptyFilterChain();
    /// Shows a module window the way every opener does: only makes it visible.
    static void showWindow(const char* formName);
};

extern TForm1* Form1;
