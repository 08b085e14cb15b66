// The connector window through the fake services: the card at start, the
// stepping through a type's variants, the choice of a type with its picture
// and the language switch at the next paint.

#include <gtest/gtest.h>

#include "circuits/connector_window.h"
#include "window_harness.h"

namespace {

using namespace platform;

// Opens the connector window in a given language, plays user input into its controls and reads
// back captions, list entries and pictures. open() puts the language into both the settings text
// and AppSettings before the window is created, then shows it and runs the queued paints, so a
// test starts from a fully painted window. AppSettings is global, so a test can change the
// language under a window that is already open.
class ConnectorWindow : public wintest::WindowHarness {
protected:
    TConnectors& open(const std::string& language = "deutsch") {
        settings("[Info]\r\nSprache=" + language + "\r\n");
        AppSettings.Language = language;
        TConnectors& w = create(Connectors);
        w.show();
        services_.runPendingPaints();
        return w;
    }
    // Scans all pictures instead of stopping at the first hit, so that a second visible one fails
    // the test. Returns -1 when none is shown.
    static int visiblePicture(TConnectors& w) {
        int shown = -1;
        for (int i = 0; i < circuits::kConnectorPictures; ++i)
            if (w.Image[std::size_t(i)]->visible()) {
                EXPECT_EQ(shown, -1) << "two pictures";
                shown = i;
            }
        return shown;
    }
};

TEST_F(ConnectorWindow, StartsWithTheMicrophoneAndStepsWithinTheFiveXlrVariants) {
    TConnectors& w = open();
    EXPECT_EQ(w.Label1->caption(), "V: 1 von 5: Mikrofon");
    const std::vector<std::string> lines = {"Mikrofon und Line symmetrisch", "1: Masse", "2: + (normale Phase)",
                                            "3: - (inverse Phase)", "", "", ""};
    EXPECT_EQ(w.ListBox1->items(), lines);
    EXPECT_EQ(w.ComboBox1->items().size(), 15u);
    EXPECT_EQ(visiblePicture(w), 0);
    // A step down at variant 1 stays there. Five steps up from 1 would reach 6 but stop at 5, and
    // the next step down gives 4, so the surplus step is not stored.
    w.UpDown1->userStep(UpDownButton::Down);
    EXPECT_EQ(w.Label1->caption(), "V: 1 von 5: Mikrofon");
    for (int i = 0; i < 5; ++i) w.UpDown1->userStep(UpDownButton::Up);
    EXPECT_EQ(w.Label1->caption(), "V: 5 von 5: Pultlicht");
    w.UpDown1->userStep(UpDownButton::Down);
    EXPECT_EQ(w.Label1->caption(), "V: 4 von 5: AES/EBU digital audio");
}

TEST_F(ConnectorWindow, ChoosingATypeStartsAtItsFirstVariantWithItsPicture) {
    TConnectors& w = open();
    // Leaving variant 1 first makes the "1 von 6" below proof of a reset by the choice.
    w.UpDown1->userStep(UpDownButton::Up);
    w.ComboBox1->userChoose(12);
    EXPECT_EQ(w.Label1->caption(), "V: 1 von 6: IEC Autoradio line-out");
    EXPECT_EQ(w.ListBox1->items().size(), 9u);
    EXPECT_EQ(visiblePicture(w), 10);
    // The small TS jack shows the picture of the large one.
    w.ComboBox1->userChoose(4);
    EXPECT_EQ(visiblePicture(w), 2);
    EXPECT_EQ(w.ListBox1->items().size(), 7u);
    // A typed text that names no type is no selection: the first type.
    w.UpDown1->userStep(UpDownButton::Up);
    w.ComboBox1->userSetText("Klinke");
    EXPECT_EQ(w.ComboBox1->itemIndex(), -1);
    EXPECT_EQ(w.Label1->caption(), "V: 1 von 5: Mikrofon");
    EXPECT_EQ(visiblePicture(w), 0);
}

TEST_F(ConnectorWindow, TheLanguageSwitchShowsAtTheNextPaint) {
    TConnectors& w = open();
    w.ComboBox1->userChoose(3);
    AppSettings.Language = "english";
    // The repaint queues a paint and runPendingPaints() delivers it. The item list is relabelled
    // there while selection 3 survives.
    w.repaint();
    services_.runPendingPaints();
    EXPECT_EQ(w.Label1->caption(), "V: 1 of 3: balanced audio");
    EXPECT_EQ(w.ComboBox1->items()[0], "XLR-3");
    EXPECT_EQ(w.ComboBox1->items()[13], "ISO car-radio speaker");
    EXPECT_EQ(w.ComboBox1->itemIndex(), 3);
    EXPECT_EQ(w.caption(), "Connectors");
    EXPECT_EQ(w.GroupBox1->caption(), "Audio-Connectors");
    EXPECT_EQ(w.SpeedButton2->hint(), "print");
    EXPECT_EQ(w.ListBox1->items()[1], "1: ground (shaft)");
}

}  // namespace
