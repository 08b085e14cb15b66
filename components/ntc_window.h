#pragma once
// The thermistor window: an NTC by the Beta model in a divider with R2 on
// a supply U, read by an ADC of n bits; the working point from a
// resistance, a temperature or the divider voltage, the table over
// Tmin..Tmax, the chart, its configuration section and the table file.
// The numbers are in ntc_calc.h, the chart in ntc_chart.h.

#include <optional>
#include <string>

#include "components/ntc_calc.h"
#include "frame/fields.h"
#include "frame/window_frame.h"
#include "platform/form.h"

class TNTCR : public platform::Form {
public:
    TNTCR();

    platform::GroupBox* GroupBox1;        ///< "Berechnungquelle"
    platform::RadioButton* RadioButton1;  ///< source: resistance
    platform::RadioButton* RadioButton2;  ///< source: temperature
    platform::RadioButton* RadioButton3;  ///< source: divider voltage
    platform::Edit* Edit1;                ///< NTC resistance R, kOhm
    platform::Edit* Edit2;                ///< temperature T, °C
    platform::Edit* Edit3;                ///< divider output Ux, V
    platform::GroupBox* GroupBox2;        ///< "NTC Modell"
    platform::Panel* Panel1;              ///< the thermistor types
    platform::RadioButton *RadioButton8, *RadioButton9, *RadioButton10;   ///< NTC, PTC (off), PTx00 (off)
    platform::RadioButton *RadioButton4, *RadioButton5;   ///< Beta, Steinhart-Hart (off)
    platform::Edit* Edit4;                ///< B, K
    platform::Edit* Edit5;                ///< R25, kOhm
    platform::GroupBox* GroupBox3;        ///< "Beschaltung"
    platform::RadioButton *RadioButton6, *RadioButton7;   ///< NTC on top, NTC below
    platform::Edit* Edit6;                ///< fixed resistor R2, kOhm
    platform::Edit* Edit7;                ///< supply U, V
    platform::Image *Image1, *Image2;     ///< divider with the NTC on top, below
    platform::GroupBox* GroupBox4;        ///< "Darstellung"
    platform::RadioButton *RadioButton11, *RadioButton12, *RadioButton13;   ///< chart of R, U, ADC (off)
    platform::CheckBox* CheckBox1;        ///< "log (Y)"
    platform::ScrollBar* ScrollBar1;      ///< Tmin, -60..0 °C
    platform::ScrollBar* ScrollBar2;      ///< Tmax, 80..200 °C
    platform::ScrollBar* ScrollBar3;      ///< ADC bits, 8..20
    platform::Label* Label1;              ///< lowest temperature
    platform::Label* LabelTmax;           ///< highest temperature
    platform::Label* Label7;              ///< ADC text
    platform::Label *Label2, *Label3, *Label5, *Label6;    ///< captions of B, R25, R2, U
    platform::Label *Label4, *Label8, *Label9, *Label10, *Label11, *Label12, *Label13;   ///< units
    platform::StringGrid* StringGrid1;    ///< the table
    platform::PaintBox* PaintBox1;        ///< the chart
    /// close, update, print, help, save or export, load
    platform::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;
    platform::Button* Button1;            ///< "-", cancel: Escape closes
    frame::WindowFrame Frame;
    frame::Fields Inputs{*this};
    platform::FileDialogRequest& SaveDialog1 = Frame.saveDialog;
    platform::FileDialogRequest& OpenDialog1 = Frame.openDialog;

    bool NtcModelValid = false;
    int Tmin = -40, Tmax = 125;
    double Nmax = 4095;
    ntc::Tables NtcTables;   ///< of the last valid calculation

    void FormShow(platform::Control& sender);
    void FormActivate(platform::Control& sender);
    void FormPaint(platform::Control& sender);
    void FormResize(platform::Control& sender);
    void SpeedButton2Click(platform::Control& sender);
    void SpeedButton5Click(platform::Control& sender);
    void SpeedButton6Click(platform::Control& sender);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    void RecalcNtc();
    void FillNtcTable();
    void DrawNtcChart();
    void SaveNtcConfig(platform::IniText& text);
    void LoadNtcConfig(const platform::IniFile& ini);
    void WriteNtcSimulationFile(const std::string& fileName, bool exportVariant);

private:
    void createControls();
    void connectHandlers();
    void applyTexts(bool english);
    ntc::Input readInput() const;
    int source() const;

    /// What the grid shows now: typing the working point changes none of it.
    struct ShownTable {
        int tmin = 0, tmax = 0;
        bool valid = false;
        bool english = false;
        ntc::Tables tables;
    };
    bool tableShown(const ShownTable& table) const;

    bool recalculating_ = false;
    std::optional<ShownTable> shownTable_;
};

extern TNTCR* NTCR;
