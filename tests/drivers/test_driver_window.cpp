// The driver window, driven as a user drives it.

#include <gtest/gtest.h>
#include "test_folder.h"

#include <filesystem>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/main_panel.h"
#include "core/shared_records.h"
#include "drivers/driver_window.h"
#include "drivers/driver_file.h"
#include "platform/form.h"
#include "platform/ini_file.h"
#include "platform/scripted_services.h"

using namespace platform;

namespace {

namespace fs = std::filesystem;

// Operates the driver window through its edits and buttons and checks what reaches the window, the
// current driver, the settings file and the main panel. Typed text is checked at once, which
// colours the edit, updates the derived values and enables or disables the buttons; accepting
// makes the result the current driver, stores it and announces it to the panel. File dialogs and
// questions take their answers from scripted services, so these are queued before the click that
// needs them. Services, hooks, the current driver and the settings are global and are put back
// after each test.
std::string fixture(const std::string& name) { return std::string(KORVALDE_TEST_DATA) + "/drivers/" + name; }

// The hooks record the panel numbers they are called with, so a test can tell a panel that was
// shown from one that was just refreshed.
class ChassisformTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSharedRecords();
        dir_ = testsupport::testFolder();
        AppSettings.SettingsFile = path("korvald.ini");
        setServices(&fake_);
        // These lambdas capture the fixture, so TearDown must remove them before it is gone.
        SetMainPanelHooks([this](int p) { shown_.push_back(p); }, [this](int p) { refreshed_.push_back(p); },
                          [this] { return autoPanel_; });
        // The form shows the current driver, so that one is set before the form is made. This
        // writes no settings file, which ARefusedFileChangesNothing relies on.
        adoptDriverQuietly(DefaultDriver(), false);
        Chassisform = application().addForm(std::make_unique<TChassisform>());
        form_ = Chassisform;
        form_->show();
    }
    void TearDown() override {
        // Destroys the forms while the services and hooks are still in place; the global pointer
        // to the form is cleared right after it.
        application().clear();
        Chassisform = nullptr;
        SetMainPanelHooks({}, {});
        setServices(nullptr);
        resetSharedRecords();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string settingsValue(const std::string& section, const std::string& key) const {
        return IniFile(AppSettings.SettingsFile).readString(section, key, "<none>");
    }
    // Null when no control has this name or when it is not an Edit; type() uses the result
    // unchecked, so its name must be right.
    Edit* edit(const std::string& name) const { return dynamic_cast<Edit*>(form_->findControl(name)); }
    // Goes the way of a user's input, not that of a text set by the program.
    void type(const std::string& name, const std::string& text) const { edit(name)->userSetText(text); }

    ScriptedServices fake_;
    TChassisform* form_ = nullptr;
    fs::path dir_;
    std::vector<int> shown_;
    std::vector<int> refreshed_;
    // The answer to the panel's question whether an accepted driver brings up panel 2 by itself.
    bool autoPanel_ = true;
};

TEST_F(ChassisformTest, ShowsTheCurrentDriverWithItsDerivedValues) {
    EXPECT_EQ(form_->Edit1->text(), "Korvalde");
    EXPECT_EQ(form_->Edit5->text(), "0,41");
    EXPECT_EQ(form_->Edit9->text(), "244");
    EXPECT_EQ(form_->Edit10->text(), "29");
    EXPECT_EQ(form_->Edit8->text(), "2,5");
    EXPECT_EQ(form_->Edit19->text(), "8,0");    // nominal impedance
    EXPECT_EQ(form_->Edit21->text(), "93,1");   // sensitivity
    // fs / Qes = 29 / 0.45 = 64.4.
    EXPECT_EQ(form_->Edit23->text(), "64,4");   // EBP
    EXPECT_TRUE(form_->Button1->enabled());
    EXPECT_TRUE(form_->Button2->enabled());
    for (Edit* e : {form_->Edit1, form_->Edit5, form_->Edit9, form_->Edit12, form_->Edit14})
        EXPECT_EQ(e->color(), colors::Window) << e->name();
}

TEST_F(ChassisformTest, TypingColoursTheEditAndGatesTheAcceptButton) {
    // Red blocks both accepting and saving; yellow is a warning and blocks neither.
    const struct {
        const char* edit;
        const char* text;
        Color color;
        bool acceptable;
    } cases[] = {
        {"Edit9", "abc", colors::Red, false},
        {"Edit9", "5000", colors::Yellow, true},
        {"Edit9", "62.5", colors::Window, true},           // either decimal mark
        {"Edit1", "", colors::Red, false},
        {"Edit5", "0,35", colors::Yellow, true},           // Qes and Qms give 0,410
        {"Edit6", "0,4", colors::Red, false},              // Qes not above Qts
        {"Edit10", "9", colors::Red, false},
        {"Edit8", "-1,5", colors::Window, true},
        {"Edit8", "1001", colors::Red, false},
        {"Edit13", "0", colors::Red, false},
        {"Edit17", "www.example.com", colors::Yellow, true},
    };
    for (const auto& c : cases) {
        // The old text is typed back after each row, so each row starts from a valid driver.
        const std::string before = edit(c.edit)->text();
        type(c.edit, c.text);
        EXPECT_EQ(edit(c.edit)->color(), c.color) << c.edit << " = '" << c.text << "'";
        EXPECT_EQ(form_->Button1->enabled(), c.acceptable) << c.edit << " = '" << c.text << "'";
        EXPECT_EQ(form_->Button2->enabled(), c.acceptable) << c.edit << " = '" << c.text << "'";
        type(c.edit, before);
    }
    type("Edit9", "abc");
    EXPECT_EQ(form_->Edit21->text(), "?") << "no sensitivity without Vas";
    EXPECT_EQ(form_->Edit19->text(), "8,0") << "the impedance needs only Re";
}

TEST_F(ChassisformTest, WithUseQesQmsQtsFollowsFromQesAndQms) {
    form_->CheckBox1->userClick();
    EXPECT_TRUE(form_->Edit5->readOnly());
    // 0.45 * 4.6 / 5.05 = 0.4099, shown with three decimals; before the click the edit said 0,41.
    EXPECT_EQ(form_->Edit5->text(), "0,410");
    type("Edit6", "0,5");
    EXPECT_EQ(form_->Edit5->text(), "0,451");
    // The driver keeps the full value 0.45098, not the 0,451 on display.
    EXPECT_NEAR(form_->check().driver.Qts, 0.5 * 4.6 / 5.1, 1e-12);
    type("Edit7", "");
    EXPECT_EQ(form_->Edit5->text(), "?");
    EXPECT_EQ(form_->Edit5->color(), colors::Red);
    EXPECT_FALSE(form_->Button1->enabled());
    // Makes Qms valid again before the box is cleared, so the typed Qts below meets complete
    // values.
    type("Edit7", "4,6");

    form_->CheckBox1->userClick();
    EXPECT_FALSE(form_->Edit5->readOnly());
    type("Edit5", "0,44");
    EXPECT_DOUBLE_EQ(form_->check().driver.Qts, 0.44);
    EXPECT_EQ(form_->check().driver.useQesQms, 0);
}

TEST_F(ChassisformTest, AcceptMakesTheTypedDriverCurrentStoresItAndAnnouncesPanel2) {
    // Both rounds use the same form. The recorded panels are cleared each time, and the name
    // differs so that the second accept cannot pass on the first one's result.
    for (const bool autoPanel : {true, false}) {
        autoPanel_ = autoPanel;
        shown_.clear();
        refreshed_.clear();
        type("Edit2", autoPanel ? "B 30 neu" : "B 30 alt");
        type("Edit9", "62,5");
        type("Edit12", "26,04");
        form_->Button1->userClick();

        EXPECT_EQ(CurrentDriver.name, autoPanel ? "B 30 neu" : "B 30 alt");
        EXPECT_DOUBLE_EQ(CurrentDriver.Vas, 62.5);
        EXPECT_DOUBLE_EQ(CurrentDriver.dia, 26.0);
        EXPECT_DOUBLE_EQ(CurrentDriver.diaExact, 26.04);
        EXPECT_DOUBLE_EQ(CurrentDriver.Znom, 8);
        // With the default Vas of 244 it was 93.1; 62.5 is about a quarter of that, which takes
        // off 5.9 dB.
        EXPECT_NEAR(CurrentDriver.SPL, 87.2, 0.05);
        EXPECT_EQ(settingsValue("Chassis", "name"), CurrentDriver.name);
        // Typed with a comma, stored with a point.
        EXPECT_EQ(settingsValue("Chassis", "Vas"), "62.5");
        EXPECT_EQ(settingsValue("Chassis", "Qts"), "0.41");
        // The sensitivity is stored too: start-up reads it with the driver.
        EXPECT_NEAR(std::stod(settingsValue("Chassis", "SPL")), CurrentDriver.SPL, 1e-9);
        EXPECT_EQ(settingsValue("Info", "Versionsnummer"), "3.5.3.0");
        EXPECT_EQ(settingsValue("Info", "Units"), "Standard International");
        // With the automatic panel on, panel 2 is shown and not refreshed; with it off, it is the
        // other way round.
        EXPECT_EQ(shown_, autoPanel ? std::vector<int>{2} : std::vector<int>{});
        EXPECT_EQ(refreshed_, autoPanel ? std::vector<int>{} : std::vector<int>{2});
    }
    // The product text; the start compares Versionsnummer.
    EXPECT_EQ(settingsValue("Info", "Version"), "Korvalde Freeware");
    EXPECT_TRUE(fake_.takeMessageTexts().empty());
}

TEST_F(ChassisformTest, AnInvalidDriverIsNotAcceptedEvenWhenTheClickComes) {
    type("Edit10", "abc");
    // The button is disabled by now; the click must change neither the current driver nor the
    // settings file.
    form_->Button1->userClick();
    EXPECT_DOUBLE_EQ(CurrentDriver.fs, 29);
    EXPECT_EQ(settingsValue("Chassis", "fs"), "<none>");
    EXPECT_TRUE(shown_.empty() && refreshed_.empty());
}

TEST_F(ChassisformTest, LoadingADriverFileShowsAndAcceptsIt) {
    // Queued before the click, since the file dialog opens while the click is handled.
    fake_.queueFile(fixture("german_commas.kvl"));
    form_->Button3->userClick();
    EXPECT_TRUE(fake_.takeMessageTexts().empty());
    EXPECT_EQ(form_->Edit1->text(), "Schallwerk Köln");
    EXPECT_EQ(form_->Edit5->text(), "0,38");
    EXPECT_EQ(form_->Edit12->text(), "25,4");
    EXPECT_TRUE(form_->CheckBox2->checked());
    EXPECT_EQ(form_->Edit16->text(), "6,5");
    // Loading accepts the driver at once: it is current, stored and announced without a click on
    // Button1.
    EXPECT_EQ(CurrentDriver.name, "Bassmeister 30 GÜ");
    EXPECT_DOUBLE_EQ(CurrentDriver.Vas, 105.5);
    EXPECT_EQ(CurrentDriver.Xparameter, "Xmax (mm)");
    EXPECT_EQ(settingsValue("Chassis", "manufactor"), "Schallwerk Köln");
    EXPECT_EQ(shown_, std::vector<int>{2});
}

TEST_F(ChassisformTest, ARefusedFileChangesNothing) {
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"enciphered.kvl", "enthält verschlüsselte Werte"},
        {"incomplete.kvl", "fehlende oder ungültige Werte: Qes, Vas, RMS-power"},
    };
    for (const auto& c : cases) {
        fake_.queueFile(fixture(c.file));
        form_->Button3->userClick();
        // Taking the texts empties the list, so each round counts its own message.
        const std::vector<std::string> messages = fake_.takeMessageTexts();
        ASSERT_EQ(messages.size(), 1u) << c.file;
        EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
        EXPECT_EQ(CurrentDriver.name, "Standard 30 cm") << c.file;
        EXPECT_EQ(form_->Edit2->text(), "Standard 30 cm") << c.file;
        EXPECT_TRUE(form_->Button1->enabled()) << c.file;
        // Nothing in this test has accepted a driver, so the file must not even have been created.
        EXPECT_FALSE(fs::exists(AppSettings.SettingsFile)) << c.file;
        EXPECT_TRUE(shown_.empty() && refreshed_.empty()) << c.file;
    }
}

TEST_F(ChassisformTest, SavesTheTypedDriverAndAsksBeforeOverwriting) {
    type("Edit1", "Schallwerk Köln");
    // Given without an extension; the file is saved as b30.kvl. It does not exist yet, so no
    // question is asked.
    fake_.queueFile(path("b30"));
    form_->Button2->userClick();
    const std::string file = path("b30.kvl");
    EXPECT_EQ(fake_.takeMessageTexts(), std::vector<std::string>{"Datei " + file + " gespeichert"});
    const DriverFileContent saved = readDriverFile(file);
    ASSERT_EQ(saved.status, DriverFileStatus::Read);
    EXPECT_EQ(saved.check.driver.manufactor, "Schallwerk Köln");
    EXPECT_EQ(CurrentDriver.manufactor, "Korvalde") << "saving is no accept";

    type("Edit1", "Anderer");
    fake_.queueFile(file);
    // The answer to the overwrite question; No leaves the old content in the file.
    fake_.queueAnswer(MsgResult::No);
    form_->Button2->userClick();
    EXPECT_EQ(fake_.takeMessageTexts(),
              (std::vector<std::string>{"Datei " + file + " überschreiben?", "Datei nicht gespeichert"}));
    EXPECT_EQ(readDriverFile(file).check.driver.manufactor, "Schallwerk Köln");

    // Nothing is typed again: the edit still holds "Anderer", which now replaces the old name.
    fake_.queueFile(file);
    fake_.queueAnswer(MsgResult::Yes);
    form_->Button2->userClick();
    EXPECT_EQ(readDriverFile(file).check.driver.manufactor, "Anderer");
}

TEST_F(ChassisformTest, CaptionsAndNumbersFollowTheLanguageOnPaint) {
    // The language is written straight to the settings file, and the repaint takes it from there.
    // Numbers follow as well: 93,1 becomes 93.1.
    IniFile(AppSettings.SettingsFile).writeString("Info", "Sprache", "english");
    form_->repaint();
    EXPECT_EQ(form_->caption(), "driver data (Thiele-Small parameters)");
    EXPECT_EQ(form_->Label14->caption(), "displacement VLs");
    EXPECT_EQ(form_->Edit21->text(), "93.1");
    IniFile(AppSettings.SettingsFile).writeString("Info", "Sprache", "deutsch");
    form_->userActivate();
    form_->repaint();
    EXPECT_EQ(form_->Label14->caption(), "Eigenvolumen VLs");
    EXPECT_EQ(form_->Edit8->hint(), "2 relevante Nachkommastellen");
    EXPECT_EQ(form_->Edit21->text(), "93,1");
}

TEST_F(ChassisformTest, TheOwnVolumeTakesAHandedOverTextAndItsLabelOpensTheDisplacementTool) {
    // A text set by the program is checked like a typed one, so the driver already holds the new
    // volume.
    form_->Edit8->setText("1,25");   // as the displacement tool writes it
    EXPECT_DOUBLE_EQ(form_->check().driver.vol, 1.25);
    // A plain form of this name is enough here: the double click on the label has to make it
    // visible.
    Form* displacement = application().addForm(std::make_unique<Form>("displacement"));
    form_->Label14->userDblClick();
    EXPECT_TRUE(displacement->visible());
}

}  // namespace
