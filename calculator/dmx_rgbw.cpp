/*
 * Does the arithmetic of the DMX tab without touching a control. Addresses and banks count from 1,
 * so the conversions shift by one around division and remainder. The DIP routines share DipWeight,
 * which keeps both directions consistent. Input outside the range yields an empty optional or, for
 * the bank table, an empty list.
 */
#include "calculator/dmx_rgbw.h"

#include <algorithm>
#include <cstdio>

namespace calc {

namespace {

constexpr int kLastAddress = 512;
constexpr int kSwitches = 9;

}  // namespace

std::vector<DmxBank> CalcDmxBanks(int channels, int top) {
    std::vector<DmxBank> banks;
    if (channels < 1) return banks;
    // Rounds up for a partial bank: 512 addresses with 20 channels give 26 banks, the last from
    // 501 to 512 with width 12.
    const int count = top / channels + (top % channels != 0 ? 1 : 0);
    for (int k = 1; k <= count; ++k) {
        const int end = std::min(top, channels * k);
        banks.push_back({k, channels * (k - 1) + 1, end, std::min(channels, end - channels * (k - 1))});
    }
    return banks;
}

std::optional<BankChannel> DmxAddressToBank(int address, int channels) {
    if (address < 1 || address > kLastAddress || channels < 1) return std::nullopt;
    // A remainder of 0 means the last channel of the bank before: address 32 with 16 channels
    // gives 3 and 0, corrected to bank 2, channel 16.
    BankChannel bc{address / channels + 1, address % channels};
    if (bc.channel == 0) {
        --bc.bank;
        bc.channel = channels;
    }
    return bc;
}

std::optional<int> BankToDmxAddress(int bank, int channel, int channels) {
    if (bank < 1 || channel < 1 || channel > channels) return std::nullopt;
    const int address = channel + channels * (bank - 1);
    if (address > kLastAddress) return std::nullopt;
    return address;
}

int DipWeight(int dipSwitch, bool reversed) { return 1 << (reversed ? kSwitches - dipSwitch : dipSwitch - 1); }

int DipToAddress(unsigned on, bool reversed, bool plusOne) {
    int value = 0;
    for (int k = 1; k <= kSwitches; ++k)
        if (on & (1u << (k - 1))) value += DipWeight(k, reversed);
    if (plusOne) return value + 1;
    return value == 0 ? kLastAddress : value;
}

std::optional<DipSwitches> AddressToDip(int address, bool reversed, bool plusOne) {
    if (address < 1 || address > kLastAddress) return std::nullopt;
    // With plusOne, address 1 has the value 0, so all switches are off.
    DipSwitches d{0, plusOne ? address - 1 : address};
    // 512 has no switch of its own: all off.
    for (int k = 1; k <= kSwitches; ++k)
        if (d.value & DipWeight(k, reversed)) d.on |= 1u << (k - 1);
    return d;
}

std::string DipHexText(int value) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%03X", unsigned(value));
    return std::string("= ") + hex + "h";
}

RgbwMix MixRgbw(int r, int g, int b, int w, bool addWhite, bool english) {
    // White counts as 0 unless it is switched on, and each sum is then capped at 255.
    const int add = addWhite ? w : 0;
    RgbwMix m{std::min(255, r + add), std::min(255, g + add), std::min(255, b + add), "", "", 0};
    m.rgbText = std::string(english ? "resulting RGB: " : "resultierendes RGB: ") + std::to_string(m.r) + " / " +
                std::to_string(m.g) + " / " + std::to_string(m.b);
    char code[8];
    std::snprintf(code, sizeof code, "%02X%02X%02X", unsigned(m.r), unsigned(m.g), unsigned(m.b));
    m.htmlText = std::string("HTML: #") + code;
    m.colour = unsigned(m.r) + 256u * unsigned(m.g) + 65536u * unsigned(m.b);
    return m;
}

}  // namespace calc
