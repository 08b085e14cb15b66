// The correction networks' exports into the crossover sections: the grid
// elements written and those left alone, the type codes and parts of the
// correction's members, nothing without a valid simulation, the overwrite
// question, and the equalizer's export with its pass-on of the attenuator
// and the impedance correction.

#include <gtest/gtest.h>

#include "core/frequency_grid.h"
#include "core/main_panel.h"
#include "core/shared_records.h"
#include "networks/correction_exports.h"
#include "window_harness.h"

namespace {

using namespace impcorr;
using platform::MsgResult;

// The values are chosen so that the results are easy to foresee: 6.8 mH and 1035 µF resonate at 1
// / (2 pi sqrt(0.0068 * 0.001035)), about 60 Hz, where only the 9.7 Ohm remain.
constexpr Parts kParts{6.8, 9.7, 1035, 9, 6.17};

class CorrectionExports : public wintest::WindowHarness {
protected:
    /// A slot holding marks everywhere: what an export must keep stays visible.
    static void mark(TNetworkExport& slot, double value) {
        slot.ImpedanceReal.fill(value);
        slot.ImpedanceImag.fill(value);
        slot.Parts.fill(value);
    }
    // An export writes the grid elements 10 to 3690, so the marks at 1 to 9 and at 3691 have to
    // survive. ImpedanceReal[0] is left out of the check on purpose, because it carries the type
    // code.
    static void expectUntouchedOutsideTheGrid(const TNetworkExport& slot, double value) {
        for (std::size_t i = 1; i <= 9; ++i) EXPECT_EQ(slot.ImpedanceReal[i], value) << i;
        EXPECT_EQ(slot.ImpedanceReal[3691], value);
        EXPECT_EQ(slot.ImpedanceImag[0], value);
        EXPECT_EQ(slot.ImpedanceImag[3691], value);
    }
};

// The type code is 1 for the RC member, 2 for the resonant one and 3 for both. It stands in
// ImpedanceReal[0] and again in Parts[0]. Parts of a member that is not chosen are written as 0,
// so values of an earlier export cannot remain.
TEST_F(CorrectionExports, TheCorrectionGoesIntoItsSlotWithTheCodeAndPartsOfItsMembers) {
    AppSettings.AskBeforeOWfsim = False32;
    struct Case {
        Members members;
        std::array<double, 7> parts;
    };
    const Case cases[] = {{Members::Both, {3, 9.7, 6.8, 0, 1035, 9, 6.17}},
                          {Members::ResonantOnly, {2, 9.7, 6.8, 0, 1035, 0, 0}},
                          {Members::RcOnly, {1, 0, 0, 0, 0, 9, 6.17}}};
    int target = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.members));
        // Targets count from 1 and slots from 0. A new slot is used for each case, so that the
        // checks after the loop can still read the second and third exports.
        TNetworkExport& slot = CrossoverExchange.ImpCorrExport[std::size_t(target - 1)];
        mark(slot, -7);
        ExportCorrectionToFilter(target, {c.members, kParts, true, 17});
        EXPECT_EQ(slot.ImpedanceReal[0], c.parts[0]);
        for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(slot.Parts[k], c.parts[k]) << k;
        EXPECT_EQ(slot.Parts[7], -7) << "never written";
        // The first, an inner and the last grid element are compared. Exact equality is right here
        // because the expected value comes from the same function at the same frequency.
        for (const int i : {10, 1000, 3690}) {
            const TComplex z = exportedImpedance(c.members, kParts, IndexToFrequency(i));
            EXPECT_EQ(slot.ImpedanceReal[std::size_t(i)], z.re) << i;
            EXPECT_EQ(slot.ImpedanceImag[std::size_t(i)], z.im) << i;
        }
        expectUntouchedOutsideTheGrid(slot, -7);
        ++target;
    }
    // The resonant member at its resonance is R1, the RC member at 100 kHz nearly R2.
    const TNetworkExport& resonant = CrossoverExchange.ImpCorrExport[1];
    EXPECT_NEAR(resonant.ImpedanceReal[std::size_t(FrequencyToIndex(60))], 9.7, 1e-9);
    EXPECT_NEAR(CrossoverExchange.ImpCorrExport[2].ImpedanceReal[3690], 9, 1e-9);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(refreshed_, (std::vector<int>{4, 4, 4}));
}

// The four exports go to one slot in a fixed order: invalid, first write, refused, overwritten
// without asking. Each step relies on the slot as the one before left it.
TEST_F(CorrectionExports, WithoutAValidSimulationOrAfterANoTheSlotStaysAsItWas) {
    AppSettings.AskBeforeOWfsim = True32;
    TNetworkExport& slot = CrossoverExchange.ImpCorrExport[3];
    ExportCorrectionToFilter(4, {Members::Both, kParts, false, 17});
    EXPECT_FALSE(slot.present());
    EXPECT_EQ(refreshed_, std::vector<int>{4}) << "the panel step runs in every case";

    ExportCorrectionToFilter(4, {Members::Both, kParts, true, 17});
    EXPECT_TRUE(messages().empty()) << "an empty slot is written without a question";
    ASSERT_TRUE(slot.present());
    const TNetworkExport before = slot;
    // The answer is queued before the call because the question is asked and answered inside the
    // export.
    services_.queueAnswer(MsgResult::No);
    ExportCorrectionToFilter(4, {Members::RcOnly, kParts, true, 17});
    EXPECT_EQ(messages(), std::vector<std::string>{"Vorhandene Werte überschreiben?"});
    // Members::RcOnly would have set the code to 1 and cleared the resonant parts, so equality
    // with the copy shows that the refusal came before any writing.
    EXPECT_EQ(slot.Parts, before.Parts);
    EXPECT_EQ(slot.ImpedanceReal, before.ImpedanceReal);

    AppSettings.AskBeforeOWfsim = False32;
    ExportCorrectionToFilter(4, {Members::RcOnly, kParts, true, 17});
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(slot.Parts[0], 1);
    // All four calls refreshed the panel, the invalid and the refused one included.
    EXPECT_EQ(refreshed_.size(), 4u);
}

// A valid RC equalizer is the common starting point, and each test changes only what it needs. The
// coil fields l and ri are not set, which is what makes variant 2 invalid later on.
EqualizerState rcEqualizer() {
    EqualizerState eq;
    eq.variant = 1;
    eq.re = 6;
    eq.le = 500;
    eq.r = 10;
    eq.c = 47;
    eq.simulationValid = true;
    eq.helpContext = 18;
    return eq;
}

TEST_F(CorrectionExports, TheEqualizerPassesOnItsAttenuatorAndCorrectionAfterYes) {
    AppSettings.AskBeforeOWfsim = False32;
    TCrossoverExchange& x = CrossoverExchange;
    // Index 3 is the source of both pass-ons, and target 1 receives them at index 0. Different
    // marks, 5 in the source and -7 in the destination, show for each element whether it was
    // copied.
    x.PadExport[3] = {3.3, 1e8, True32, False32};
    mark(x.ImpCorrExport[3], 5);
    x.ImpCorrExport[3].ImpedanceReal[0] = 2;
    mark(x.ImpCorrExport[0], -7);
    EqualizerState eq = rcEqualizer();
    eq.passPad = eq.passCorrection = true;
    // The two answers are used in the order of the questions, the attenuator first and then the
    // correction.
    services_.queueAnswer(MsgResult::Yes);
    services_.queueAnswer(MsgResult::Yes);
    PublishEqualizer(1, eq);
    EXPECT_EQ(messages(), (std::vector<std::string>{"gewählte Dämpfung (R1,R2) ebenfalls exportieren?",
                                                    "Auch gewählte Impedanzkorrektur exportieren?"}));
    const TNetworkExport& e = x.EqExport[0];
    EXPECT_EQ(e.ImpedanceReal[0], 1);
    // The order is code, R, L, Ri, C, Re, Le and a closing 0. Le goes in as 500 µH and is stored
    // as 0.5 mH.
    EXPECT_EQ(e.Parts, (std::array<double, 8>{1, 10, 0, 0, 47, 6, 0.5, 0}));
    const TComplex z = equalizerImpedance(eq, IndexToFrequency(500));
    EXPECT_EQ(e.ImpedanceReal[500], z.re);
    EXPECT_EQ(e.ImpedanceImag[500], z.im);
    EXPECT_EQ(x.PadExport[0].R1, 3.3);
    EXPECT_EQ(x.PadExport[0].R2, 1e8) << "a one-resistor pad passes on unchanged";
    EXPECT_EQ(x.PadExport[0].PadHasShunt, False32);
    EXPECT_EQ(x.PadExport[0].PadExported, True32);
    const TNetworkExport& c = x.ImpCorrExport[0];
    EXPECT_EQ(c.ImpedanceReal[0], 2);
    EXPECT_EQ(c.ImpedanceReal[10], 5);
    EXPECT_EQ(c.ImpedanceImag[3690], 5);
    // The parts arrive as the marks they were, although the type code is 2: the pass-on copies the
    // slot and does not rebuild it from the code. The last part is not copied.
    for (std::size_t k = 0; k <= 6; ++k) EXPECT_EQ(c.Parts[k], 5) << k;
    EXPECT_EQ(c.Parts[7], -7);
    expectUntouchedOutsideTheGrid(c, -7);
    EXPECT_EQ(refreshed_, std::vector<int>{4});
}

TEST_F(CorrectionExports, ARefusedPassOnKeepsTheEqualizerExport) {
    AppSettings.AskBeforeOWfsim = False32;
    CrossoverExchange.PadExport[3] = {3.3, 12, True32, True32};
    EqualizerState eq = rcEqualizer();
    // Variant 3 uses the coil as well, so L appears in the parts, 1500 µH as 1.5 mH, together with
    // its Ri of 0.4.
    eq.variant = 3;
    eq.l = 1500;
    eq.ri = 0.4;
    eq.passPad = true;
    services_.queueAnswer(MsgResult::No);
    PublishEqualizer(2, eq);
    EXPECT_EQ(CrossoverExchange.EqExport[1].Parts, (std::array<double, 8>{3, 10, 1.5, 0.4, 47, 6, 0.5, 0}));
    // The equalizer is written before the attenuator question matters, so a "No" only leaves the
    // target's pad unexported. One message is expected since passCorrection is not set.
    EXPECT_EQ(CrossoverExchange.PadExport[1].PadExported, False32);
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(CorrectionExports, InvalidEqualizerInputsLeaveTheSlotAsItWasAndAskNothing) {
    // Everything that could raise a question is switched on: the overwrite option with a filled
    // slot and both pass-ons. No answer is queued, so validity has to be checked before anything
    // is asked.
    AppSettings.AskBeforeOWfsim = True32;
    TNetworkExport& slot = CrossoverExchange.EqExport[2];
    mark(slot, 4);
    slot.ImpedanceReal[0] = 2;
    const TNetworkExport before = slot;
    EqualizerState eq = rcEqualizer();
    eq.variant = 2;   // RL without a coil
    eq.passPad = eq.passCorrection = true;
    PublishEqualizer(3, eq);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(slot.ImpedanceReal, before.ImpedanceReal);
    EXPECT_EQ(slot.Parts, before.Parts);
    EXPECT_EQ(refreshed_, std::vector<int>{4});

    autoPanel_ = true;
    // Variant 1 has all its parts again, so this time the invalid simulation alone must stop the
    // export.
    eq.variant = 1;
    eq.simulationValid = false;
    PublishEqualizer(3, eq);
    EXPECT_EQ(slot.Parts, before.Parts);
    EXPECT_EQ(shown_, std::vector<int>{4}) << "with AutoPanel the panel is shown";
}

}  // namespace
