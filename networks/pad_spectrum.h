#pragma once
// The attenuator's power estimate: a music spectrum of 24 half-octave
// bands from 32 Hz to 90 kHz, weighted band by band by the power response
// of a high-pass and a low-pass of order 0..4, gives the share of the total
// power that reaches the pad. Besides: the built-in and the four user
// spectra, the bars' levels and hints, and their ten colour schemes.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pad {

constexpr int kBands = 24;
/// Linear power ratios, element b - 1 for band b.
using Bands = std::array<double, kBands>;

/// A band's texts: its caption, the prefix of its bar's hint, its key in
/// the spectrum sections and files, and its label in a configuration.
struct BandText {
    const char* caption;
    const char* hintPrefix;
    const char* key;
    const char* label;
};
extern const std::array<BandText, kBands> kBandTexts;

/// The caption of band 1..24; "0" below, "100kHz" above.
std::string BandCaption(int band);
/// The cut band of a filter's scroll position: 24 - position.
inline int cutBand(int position) { return 24 - position; }

/// The power weights of a filter of `order` 0..4 cut at band `cut`: 0.5 at
/// the cut, the table's values on either side and a geometric tail into
/// the stop side; the pass side lies above the cut for a high-pass, below
/// it for a low-pass. Order 0 passes every band.
Bands filterWeights(int order, int cut, bool highPass);

/// Spectrum 0..5 (white noise, music-like and pink noise up to 20 kHz and
/// 100 kHz); nullopt for any other index.
std::optional<Bands> builtInSpectrum(int index);

/// The estimate of one spectrum through both filters.
struct Estimate {
    Bands filtered{};               ///< spectrum x both weights
    std::array<int, kBands> spectrumDb{};   ///< spectrum in whole dB, -100 without power
    std::array<int, kBands> filteredDb{};   ///< filtered spectrum likewise
    double share = 0;               ///< the part of the total power that passes
};
Estimate estimateShare(const Bands& spectrum, const Bands& highPass, const Bands& lowPass);
/// "output power = 11.65 W, acc. 14.56 %" / "abgegebene Leistung = 11,65 W, entspr. 14,56 %".
std::string estimateText(double power, double share, bool english);

/// A bar's position 0..40 of a level in dB.
int barPosition(int db);
/// A bar's hint: its band (with the language's decimal mark), the spectrum's and the filtered level.
std::string bandHint(int band, double spectrum, double filtered);
/// A band's level in a spectrum file: 10 log10 with one decimal and a
/// point, "-100.0" at most 1e-10.
std::string spectrumFileLevel(double filtered);

/// A colour's channels 0..255.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
/// The six setup colours of [CompareColor] as the comparison window has them by default.
extern const std::array<Rgb, 6> kDefaultSetupColours;
/// The bars' colours of scheme 0..9 (below 0 the rainbow, above 9 colour 6).
std::array<Rgb, kBands> schemeColours(int scheme, const std::array<Rgb, 6>& setup);

/// A user spectrum as the settings file holds it: a name and the level
/// texts of the 24 bands, dB.
struct UserSpectrumText {
    std::string name;
    std::array<std::string, kBands> bands;
};
/// The defaults of user spectrum 1..4 ("Dance", "Techno", "Classic", "Rock").
UserSpectrumText defaultUserSpectrum(int n);
/// The power ratios of level texts: a text that is no number is 0 dB, a
/// level is cut into -100..0 dB.
Bands userSpectrumLevels(const std::array<std::string, kBands>& texts);
/// Level texts read from a file, mended: a level in -100..0 dB stays as it
/// stands, a number beyond a bound becomes the bound, a text that is no
/// number (an empty one for a missing key) takes the level of `defaults`.
/// Returns the bands (1..24) it replaced.
std::vector<int> mendUserSpectrum(std::array<std::string, kBands>& texts,
                                  const std::array<std::string, kBands>& defaults);

}  // namespace pad
