// The DMX tab's numbers: the bank table, address to bank and back, the DIP
// switches in both orders and the RGBW mix.

#include <gtest/gtest.h>

#include "calculator/dmx_rgbw.h"

namespace {

using namespace calc;

// Pins the DMX calculations to worked numbers: the banks of an address range, the step from
// address to bank and channel, the DIP switch patterns with their hex text, and the RGBW mix. Two
// of the case tables also run the inverse function, so changing one direction alone fails here.
// Input out of range gives an empty result, while a colour sum that is too large is cut off. The
// tests set up no state and need no order.
TEST(Dmx, TheBankTableEndsWithAPartialBank) {
    const auto mixer = CalcDmxBanks(16, 192);
    ASSERT_EQ(mixer.size(), 12u);
    EXPECT_EQ(mixer[11].start, 177);
    EXPECT_EQ(mixer[11].end, 192);
    EXPECT_EQ(mixer[11].width, 16);
    const auto twenty = CalcDmxBanks(20, 512);
    // 25 full banks of 20 reach channel 500, so bank 26 starts at 501 and is cut to 12 channels at
    // 512.
    ASSERT_EQ(twenty.size(), 26u);
    EXPECT_EQ(twenty[25].number, 26);
    EXPECT_EQ(twenty[25].start, 501);
    EXPECT_EQ(twenty[25].end, 512);
    EXPECT_EQ(twenty[25].width, 12);
}

TEST(Dmx, AddressesAndBanksConvertBothWays) {
    const struct {
        int address, bank, channel, channels;
    } cases[] = {{1, 1, 1, 16}, {16, 1, 16, 16}, {17, 2, 1, 16}, {512, 32, 16, 16}, {512, 26, 12, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const auto bc = DmxAddressToBank(c.address, c.channels);
        ASSERT_TRUE(bc);
        EXPECT_EQ(bc->bank, c.bank);
        EXPECT_EQ(bc->channel, c.channel);
        // The way back is (bank - 1) * channels + channel: bank 26, channel 12 of 20 gives 500 +
        // 12 = 512.
        EXPECT_EQ(BankToDmxAddress(c.bank, c.channel, c.channels), c.address);
    }
    EXPECT_FALSE(DmxAddressToBank(0, 16));
    EXPECT_FALSE(DmxAddressToBank(513, 16));
    EXPECT_FALSE(BankToDmxAddress(33, 1, 16));
    // Channel 13 exists in a full bank of 20, but in the partial one it would be address 513.
    EXPECT_FALSE(BankToDmxAddress(26, 13, 20));
    EXPECT_FALSE(BankToDmxAddress(1, 17, 16));
    EXPECT_FALSE(BankToDmxAddress(0, 1, 16));
    // The last, partial bank of 20 channels: 501 .. 512.
    EXPECT_EQ(BankToDmxAddress(26, 1, 20), 501);
}

TEST(Dmx, TheDipSwitchesHoldTheAddressInEitherOrder) {
    const struct {
        int address;
        bool reversed, plusOne;
        unsigned on;
        const char* hex;
    } cases[] = {{1, false, false, 0x001, "= 001h"}, {1, false, true, 0x000, "= 000h"},
                 {1, true, false, 0x100, "= 001h"},  {512, false, false, 0x000, "= 200h"},
                 {511, false, false, 0x1FF, "= 1FFh"}, {512, false, true, 0x1FF, "= 1FFh"},
                 {256, true, false, 0x001, "= 100h"}};
    // plusOne takes one off the address before it is set, and reversed mirrors the nine switches,
    // so 1 becomes 0x100. 512 needs a tenth bit: the switches are all off while the hex text shows
    // 200h, and all off must read back as 512, or as 1 with plusOne.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const auto d = AddressToDip(c.address, c.reversed, c.plusOne);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->on, c.on);
        EXPECT_EQ(DipHexText(d->value), c.hex);
        EXPECT_EQ(DipToAddress(d->on, c.reversed, c.plusOne), c.address);
    }
    EXPECT_FALSE(AddressToDip(0, false, false));
    EXPECT_FALSE(AddressToDip(513, false, false));
}

TEST(Rgbw, WhiteIsAddedOnlyWhenAskedAndEachColourStopsAt255) {
    const RgbwMix added = MixRgbw(200, 0, 0, 100, true, false);
    EXPECT_EQ(added.rgbText, "resultierendes RGB: 255 / 100 / 100");
    EXPECT_EQ(added.htmlText, "HTML: #FF6464");
    // Red sits in the low byte here, the reverse of the HTML order. Red is 200 + 100 = 300, cut to
    // 255.
    EXPECT_EQ(added.colour, 0x6464FFu);
    const RgbwMix plain = MixRgbw(200, 0, 16, 100, false, true);
    EXPECT_EQ(plain.rgbText, "resulting RGB: 200 / 0 / 16");
    EXPECT_EQ(plain.htmlText, "HTML: #C80010");
    EXPECT_EQ(MixRgbw(0, 0, 0, 0, true, true).htmlText, "HTML: #000000");
}

}  // namespace
