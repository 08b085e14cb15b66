// A session with the vented band-pass window through the headless driver:
// a volume typed and a recipe chosen, push-pull, an export to slot 1, a
// configuration and a text file saved, chamber 1 handed to the port tool,
// the window rendered.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "boxes/vented_bandpass_design.h"
#include "core/arithmetic.h"
#include "core/config_file.h"
#include "core/text_file.h"
#include "drive_session.h"
#include "platform/ini_file.h"

namespace {

// The script's eight "get" commands give the eight output lines. Both "messages" commands must
// print nothing, so an unexpected message box shows up as a wrong line count.
TEST(VentpassSession, DesignExportSaveAndHandOver) {
    drivetest::DriveSession session;
    // Each "answer-file" has to come before the click that opens the dialog, because the click
    // takes the waiting answer. The number after the path selects the file type: 1 writes
    // vp.kvlcfg, 2 writes vp.txt.
    const auto run = session.run("start\n"
                                 "show ventpass\n"
                                 "get ventpass.Edit9 text\n"
                                 "get ventpass.Label16 caption\n"
                                 "type ventpass.Edit1 120\n"
                                 "get ventpass.Edit9 text\n"
                                 "choose ventpass.ComboBox1 2\n"
                                 "get ventpass.Edit1 text\n"
                                 "check ventpass.CheckBox1 1\n"
                                 "get ventpass.Label6 caption\n"
                                 "choose ventpass.exportbox 0\n"
                                 "messages\n"
                                 "answer-file " + session.path("vp") + " 1\n"
                                 "click ventpass.SpeedButton5\n"
                                 "answer-file " + session.path("vp") + " 2\n"
                                 "click ventpass.SpeedButton5\n"
                                 "messages\n"
                                 "get ventpass.Edit3 text\n"
                                 "click ventpass.Label2\n"
                                 "get RDurch visible\n"
                                 "get RDurch.VorgabeL text\n"
                                 "png ventpass " + session.path("ventpass.png") + "\n"
                                 "quit\n");
    // The program starts with its built-in driver; the recipe "cBP2" takes
    // chamber 1 from it.
    const TDriverParams d = DefaultDriver();
    const double v1 = d.Qts < 0.6 ? 0.8 * d.Vas / ((0.8 / d.Qts) * (0.8 / d.Qts) - 1) : 100;
    ASSERT_EQ(run.lines.size(), 8u) << drivetest::printed(run, {}).message();
    const std::string length1 = run.lines[5];
    // Going from 150 l to 120 l raises the tuning by √(150/120) = 1.118, from 37.2 to about 41.6
    // Hz. The recipe's length is not recomputed here; the check is that the port tool receives the
    // same text that the window shows.
    const std::vector<std::string> expected = {
        "37,2",
        "Verlustfaktor Ql = 5",
        boxes::VentpassNumberText(PortTuningFrequency(10, 1, 4, 120, 0.732), false),
        boxes::VentpassNumberText(v1, false),
        "1 Lautsprecherpaar",
        length1,
        "1",
        length1,   // the port tool's given length is chamber 1's
    };
    EXPECT_TRUE(drivetest::printed(run, expected));

    const platform::IniFile config(session.path("vp.kvlcfg"));
    EXPECT_EQ(config.readString("vbandpass", "key", ""), "1");
    EXPECT_EQ(config.readString("vbandpass", "pushpull", ""), "1");
    // The volume is still the one from the recipe, though push-pull was ticked after it.
    EXPECT_EQ(config.readString("vbandpass", "volume1", ""), boxes::VentpassNumberText(v1, false));
    // This entry names the module whose curve the file holds, so it also shows that the design was
    // complete enough to have one.
    EXPECT_EQ(config.readString("simulation", "savedfrom", ""), "vbandpass");
    EXPECT_EQ(config.readString("TSP", "name", ""), d.name);
    const auto text = readTextFileLines(session.path("vp.txt"));
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(std::find(text->begin(), text->end(), "Einbau in ventilierten Bandpass 6. Ordnung mit Push-Pull (Isobarik)"),
              text->end());
    // A file of some size shows only that an image was written; its content is not compared.
    EXPECT_GT(std::filesystem::file_size(session.path("ventpass.png")), 1000u);
}

}  // namespace
