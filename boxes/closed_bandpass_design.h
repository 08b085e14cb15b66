#pragma once
// The closed band-pass box: the driver (or several, optionally in push-pull
// pairs) on the wall between a sealed chamber Vg and a chamber Vr vented by
// one to eight tubes or tunnels, designed from the curve shape S and the
// total quality Qt, or from entered volumes. Plain routines on the window's
// design record; the window (closed_bandpass_window) reads its controls into
// `BandpassInputs`, calls the routines in the order its handlers run and
// writes the returned texts and colours back into its controls.
//
// One input change runs, in the window:
//   shape mode:  DesignBandpassFromShape, then the three volume edits are
//                set (each edit that really changes runs UpdatePortResults),
//                then ShowBandpassResults and EstimateQl;
//   volume mode: DesignBandpassFromVolumes, ShowBandpassResults,
//                EstimateQl, UpdatePortResults.

#include <optional>
#include <string>

#include "core/shared_records.h"
#include "platform/graphics.h"

namespace boxes {

/// The design values of the window, kept between input changes.
struct BandpassState {
    double ShapeS = 0.6;            ///< curve shape S, ScrollBar1 position / 10
    double TotalQt = 1.0;           ///< total quality Qt, ScrollBar2 position / 100
    double DriverCount = 1;         ///< drivers, or driver pairs in push-pull (ScrollBar5)
    double PushPullFactor = 1;      ///< 0.5 while push-pull is on
    double PushPullLoss = 0;        ///< dB; 3 while push-pull is on
    int TubeCount = 1;              ///< tubes or tunnels (ScrollBar4)
    double TubeDiameter = 8;        ///< cm, one tube (tunnel: the round tube of equal section); 0 when invalid
    double TunnelWidth = 0;         ///< cm
    double TunnelHeight = 0;        ///< cm
    double TubeArea = 0;            ///< cm², all tubes together
    double TubeLength = 0;          ///< lr, cm
    double ReflexVolume = 0;        ///< Vr, litres
    double SealedVolume = 0;        ///< Vg, litres
    double MidFrequency = 0;        ///< fm = fs/Qts, Hz
    double DesignTuning = 0;        ///< fb = Qt fs/Qts, Hz
    double QtRatioSquared = 0;      ///< (Qt/Qts)²
    double LowerFactor = 0;         ///< T1 of the design chart
    double UpperFactor = 0;         ///< T2 of the design chart
    double LowerCutoff = 0;         ///< fgl, Hz
    double UpperCutoff = 0;         ///< fgu, Hz
    double BandpassEfficiency = 0;  ///< dB over a closed box, push-pull loss included
    double BandpassSpl = 0;         ///< dB at 1 W, 1 m
    bool BandpassSplKnown = true;   ///< false after a design with Qes at or below 1e-11: no SPL text
    double Ripple = 0;              ///< pass-band ripple of the shape, dB
    double PortTuning = 0;          ///< tuning of the port as entered or designed, Hz; 0 when none
    int Ql = 10;                    ///< loss factor 1..100
    double Qtc = 0;                 ///< of the driver on the sealed chamber alone; 0 when none
    double TotalVolume = 0;         ///< Vg + Vr + every tube, litres
};

/// What the design reads of the window's controls.
struct BandpassInputs {
    int shapePosition = 6;          ///< ScrollBar1
    int qtPosition = 100;           ///< ScrollBar2
    bool tunnelMode = false;        ///< RadioButton2 checked (else RadioButton1, tube mode)
    std::string tubeDiameter;       ///< Edit1, cm
    std::string tunnelWidth;        ///< Edit2, cm
    std::string tunnelHeight;       ///< Edit3, cm
    std::string tubeLength;         ///< Edit4, cm
    std::string sealedVolume;       ///< Edit5, litres
    std::string reflexVolume;       ///< Edit6, litres
};

/// The validity colours (window colour, yellow, red) of the size edits of
/// the mode in use; the edits of the other mode keep theirs.
struct SizeEditColors {
    std::optional<platform::Color> Edit1;
    std::optional<platform::Color> Edit2;
    std::optional<platform::Color> Edit3;
};

/// What the shape design writes into the window.
struct ShapeDesignResult {
    SizeEditColors colors;
    std::string Edit4;   ///< lr with one decimal; empty without a design
    std::string Edit5;   ///< Vg with one decimal; empty without a design
    std::string Edit6;   ///< Vr with one decimal; empty without a design
};

/// The design from S and Qt. Valid when 0.01 <= Qts < 2, S > 0.3, Qt > 0.3,
/// dr >= 2 cm, Vas >= 0.01 l and fs >= 10 Hz; then, with n drivers and the
/// push-pull factor k:
///   Vr = (2 S Qts)² Vas n k,  Vg = n Vas k / ((Qt/Qts)² - 1) when (Qt/Qts)² > 1, else 0,
///   lr = 94400 r² / (fb² Vr) - 1.463 r with r = sqrt(tubes) dr / 2 (1 when Vg = 0),
///   fgl = fm T1 (1 when T1 <= 0.2), fgu = fm T2 (1 when T2 <= 0.5),
///   efficiency = gain - push-pull loss, SPL = driver sensitivity + efficiency.
/// An invalid design zeroes Vg, fb, lr and the cut-offs. The edit texts
/// carry a comma in German.
ShapeDesignResult DesignBandpassFromShape(BandpassState& state, const TDriverParams& driver,
                                          const BandpassInputs& inputs, bool english);
/// The same design with lr, Vg and Vr read from their edits (a text that is
/// no number counts as 0); the edits are not written.
SizeEditColors DesignBandpassFromVolumes(BandpassState& state, const TDriverParams& driver,
                                         const BandpassInputs& inputs);

/// Tunnel mode: width and height from their edits (normal; yellow for
/// 1 < x <= 3 or x > 10; red for x <= 1); when both exceed 1 cm the
/// diameter of the round tube of equal section, sqrt(4 w h / pi), else 0.
SizeEditColors ReadTunnelSize(BandpassState& state, const std::string& widthText, const std::string& heightText);

/// What the port check writes into the window.
struct PortResults {
    platform::Color Edit4 = platform::colors::Window;   ///< lr
    platform::Color Edit5 = platform::colors::Window;   ///< Vg
    platform::Color Edit6 = platform::colors::Window;   ///< Vr
    std::string Label17;   ///< "Qtc = " ...
    std::string Label18;   ///< "ftune = " ... " Hz"
    std::string Label20;   ///< "V (total) = " ... " l"
};
/// The port check: lr, Vg and Vr read back from their edits and coloured;
/// with Vg >= 0.1, Vr >= 0.1, lr >= 2 and Vas >= 0.01 the Qtc of the sealed
/// chamber and the port's own tuning (end correction 0.732), else both 0;
/// the total volume counts the tube volume of every tube.
PortResults UpdatePortResults(BandpassState& state, const TDriverParams& driver, const BandpassInputs& inputs,
                              bool english);

/// Qts sqrt(n Vas k / Vg + 1): the Qtc of the driver on the sealed chamber;
/// 0 when Vg is at or below 1e-11 or the root has no real value.
double SealedChamberQtc(double qts, double driverCount, double vas, double pushPullFactor, double sealedVolume);

/// The result captions of the design, by control.
struct BandpassCaptions {
    std::string Label1;        ///< curve shape S
    std::string Label2;        ///< total quality Qt
    std::string Label3;        ///< caption of the sealed-volume edit
    std::string Label4;        ///< caption of the reflex-volume edit
    std::string Label5;        ///< lower cut-off
    std::string Label6;        ///< upper cut-off
    std::string Label7;        ///< caption of the tube-length edit
    std::string Label10;       ///< tube cross-section
    std::string Label11;       ///< design tuning
    std::string Label12;       ///< sensitivity
    std::string Label13;       ///< efficiency
    std::string Label15;       ///< mid frequency
    std::string well;          ///< ripple
    std::string CheckBox3Hint;
};
/// The captions in English or German. The numbers of tuning, cut-offs, SPL
/// and efficiency are left out when Qts >= 2, Qts <= 0.1, S <= 0.3 or
/// Qt <= 0.3, the SPL also when it is not known, the tube area when the
/// diameter is 0.
BandpassCaptions ShowBandpassResults(const BandpassState& state, const TDriverParams& driver, bool english);

/// What the loss-factor estimate writes into the window.
struct QlEstimate {
    std::optional<int> ScrollBar3;   ///< the position to set (auto Ql only)
    std::string Label16;
};
/// Auto Ql: Ql = Round(sqrt(3000 / Vr) + 1) when Vr > 0 (else Ql stays),
/// held to 1..100 and set as the scroll-bar position. Otherwise Ql is the
/// scroll-bar position `qlPosition`.
QlEstimate EstimateQl(BandpassState& state, bool autoQl, int qlPosition, bool english);

/// The bounds of the Qt scroll bar (Qt x 100) for S and the driver.
struct QtRange {
    bool enabled = true;   ///< S and Qt scroll bars usable: Qts < 2
    int bandMinimum = 0;   ///< set first: the range of S's band
    int bandMaximum = 0;
    int minimum = 0;       ///< then: lowered to Trunc(100 Qts - 1) when 100 Qts lies below the band
    int maximum = 0;       ///<       raised to Trunc(100 Qts + 1) when it lies above
};
/// The band ranges: S 0.4: 80..200, 0.5: 60..160, 0.6: 50..130, 0.7: 45..110;
/// an S in no band keeps `currentMinimum` and `currentMaximum`. The window
/// sets the band minimum, the band maximum, and then the final bounds, so
/// that a position outside the band moves into it and stays there.
QtRange UpdateQtRange(double shapeS, double qts, int currentMinimum, int currentMaximum);

/// DriverCount from the ScrollBar5 position; returns the text of Label21.
std::string UpdateDriverCount(BandpassState& state, int position, bool pushPull, bool english);
/// Push-pull on: factor 0.5 and loss 3 dB; off: 1 and 0.
void setPushPull(BandpassState& state, bool on);
/// Label19: "x " and the tube count right-aligned in two characters ("x  1").
std::string tubeCountCaption(int tubeCount);
/// Pass-band ripple (dB) of the ScrollBar1 position: 7: 0, 6: 0.35, 5: 1.25, 4: 2.6; 0 for any other.
double shapeRipple(int shapePosition);

}  // namespace boxes
