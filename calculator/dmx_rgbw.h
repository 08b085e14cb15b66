#pragma once
// The calculator's DMX tab as plain routines: the banks of a DMX512
// set-up, an address to bank and channel and back, the nine address DIP
// switches, and an RGB or RGBW colour mixed into its HTML code.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace calc {

/// One bank of the table: its number, first and last address and width.
struct DmxBank {
    int number = 0, start = 0, end = 0, width = 0;
};
/// Banks of `channels` addresses up to the highest address `top`; the last one may be partial.
std::vector<DmxBank> CalcDmxBanks(int channels, int top);

struct BankChannel {
    int bank = 0, channel = 0;
};
/// An address 1 .. 512 to its bank and channel; none outside.
std::optional<BankChannel> DmxAddressToBank(int address, int channels);
/// A bank and channel to its address; none for a channel outside 1 .. channels
/// or an address beyond 512 (a partial last bank still counts).
std::optional<int> BankToDmxAddress(int bank, int channel, int channels);

/// The switches' weights: switch 1 = 1 .. switch 9 = 256, or reversed.
int DipWeight(int dipSwitch, bool reversed);
/// The address of the switches (bit k-1 of `on` is switch k): the value + 1
/// with `plusOne`, else the value, and 512 for all off.
int DipToAddress(unsigned on, bool reversed, bool plusOne);
/// The switches of an address 1 .. 512 (bit k-1 is switch k) and the value they hold.
struct DipSwitches {
    unsigned on = 0;
    int value = 0;
};
std::optional<DipSwitches> AddressToDip(int address, bool reversed, bool plusOne);
/// "= " and the value as upper-case hexadecimal of at least 3 digits and "h": "= 001h".
std::string DipHexText(int value);

/// `Label109`, `Label110` and the panel's colour (red in the lowest byte).
struct RgbwMix {
    int r = 0, g = 0, b = 0;
    std::string rgbText;
    std::string htmlText;
    unsigned colour = 0;
};
/// White added to red, green and blue when `addWhite`; each at most 255.
RgbwMix MixRgbw(int r, int g, int b, int w, bool addWhite, bool english);
/// Bits 0 .. 7, 8 .. 15 and 16 .. 23 of a colour value.
constexpr int RedOfColor(unsigned colour) { return int(colour & 0xFF); }
constexpr int GreenOfColor(unsigned colour) { return int((colour >> 8) & 0xFF); }
constexpr int BlueOfColor(unsigned colour) { return int((colour >> 16) & 0xFF); }

}  // namespace calc
