// What the low-pass and high-pass simulations do alike with a measured
// response: it narrows the range to its own and is cascaded on the level,
// and on the phase when it has one.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/frequency_grid.h"
#include "core/shared_records.h"
#include "crossover/highpass_response.h"
#include "crossover/lowpass_response.h"

namespace {

using namespace crossover;

/// A second-order section of 8 ohm at 2 kHz, simulated with `checked` and `curves`.
struct Section {
    const char* name;
    // The index of the section's entry in CrossoverExchange, where the simulation leaves its lower
    // frequency.
    std::size_t branch;
    // Hides the different design types and simulate functions behind one call, so the same test
    // body serves both sections.
    std::function<void(const SectionOptions&, const SectionCurves&, SectionResponse&)> simulate;
};

// Both use the same design entry, impedance, frequency and Le, so they differ only in the kind of
// filter.
const Section kSections[] = {
    {"low pass", CrossoverBranch::LowPass,
     [](const SectionOptions& checked, const SectionCurves& curves, SectionResponse& r) {
         LowPassDesign d;
         d.parts = lowPassPartsFor(5, 8, 2000);
         d.Le = 60;
         SimulateLowPass(d, 2, checked, curves, r);
     }},
    {"high pass", CrossoverBranch::HighPass,
     [](const SectionOptions& checked, const SectionCurves& curves, SectionResponse& r) {
         HighPassDesign d;
         d.parts = highPassPartsFor(5, 8, 2000);
         d.Le = 60;
         SimulateHighPass(d, 2, checked, curves, r);
     }},
};

class SectionResponseTest : public ::testing::Test {
protected:
    // The simulations write into the global CrossoverExchange. Resetting before and after keeps a
    // test from seeing or leaving old values.
    void SetUp() override { resetSharedRecords(); }
    void TearDown() override { resetSharedRecords(); }
};

TEST_F(SectionResponseTest, AMeasuredResponseNarrowsTheRangeAndIsCascaded) {
    for (const Section& section : kSections) {
        SCOPED_TRACE(section.name);
        // The reference without options or curves; the cascaded results are compared with it.
        SectionResponse plain;
        section.simulate({}, {}, plain);
        SectionCurves curves;
        SpeakerResponseCurve& resp = curves.response;
        resp.imported = true;
        resp.first = FrequencyToIndex(20);
        resp.last = FrequencyToIndex(20000);
        resp.level.fill(-6);
        resp.phase.fill(30);

        SectionResponse r;
        // 99 is a value that the simulation would not produce, so places it did not write can be
        // recognised.
        r.Level.fill(99);
        section.simulate({.speakerResponse = true}, curves, r);
        EXPECT_EQ(r.start, resp.first);
        EXPECT_EQ(r.end, resp.last);
        EXPECT_EQ(CrossoverExchange.CrossoverLowerFrequency[section.branch], 20);
        // 10 Hz lies below the response's first frequency of 20 Hz.
        EXPECT_EQ(r.Level[std::size_t(FrequencyToIndex(10))], 99) << "outside the range older values stay";
        const std::size_t i = std::size_t(FrequencyToIndex(1000));
        EXPECT_NEAR(r.Level[i], plain.Level[i] - 6, 1e-9);
        EXPECT_NEAR(r.Phase[i], plain.Phase[i], 1e-9) << "without phase only the level is added";

        // The 30° were in the curve all along; only this flag makes them count.
        resp.hasPhase = true;
        section.simulate({.speakerResponse = true}, curves, r);
        // The sum is wrapped to within ±180°: 160 + 30 = 190 becomes -170.
        EXPECT_NEAR(r.Phase[i], std::remainder(plain.Phase[i] + 30, 360), 1e-9);
    }
}

}  // namespace
