// Every menu item and panel button of the main window, clicked as a user
// does in German and in English: each must be visible and enabled, carry a
// caption in the language, and show the window it stands for (or none), and
// together they must reach every window the program creates.

#include "shell_fixture.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "core/settings.h"
#include "platform/controls.h"
#include "program_windows.h"

using namespace platform;

namespace {

/// What a control of the main window opens. Controls not in the table open
/// no window (delete and undo buttons, "Beenden").
struct Target {
    const char* control;
    const char* form;
    const char* german = nullptr;   ///< the German caption where the window's description gives it
    int page = -1;                  ///< the notebook page the window opens at
};

// One row for each control, while a window may appear in many rows. A control opening a window
// must be listed: an unlisted one is expected to open nothing, and a listed one that the walk
// never clicks fails the test.
const Target kTargets[] = {
    {"Optionen1", "options"},
    {"Chassisdaten1", "Chassisform"},
    {"Messdatenimport1", "Messenform"},
    {"TSPermitteln1", "tspara"},
    {"Mehrbox1", "mehrbox"},
    {"Qlmessen1", "QLmess"},
    {"maxSchalldruck1", "Druck"},
    {"Impedanz", "Imp"},
    {"geschlossen1", "closed"},
    {"Bassreflex1", "Reflex"},
    {"Bandpass1", "bandkiste"},
    {"ventBandpass1", "ventpass"},
    {"Exponentialhorn1", "Expo"},
    {"Transmissionline1", "TML"},
    {"offenesGehaeuse1", "offen"},
    {"Vergleich1", "ResultCompare"},
    {"interferenz", "dezibelarea", "Interferenz"},
    {"QuaderStandbox1", "quader"},
    {"TrapezCarSub1", "trapezbox"},
    {"Pyramide1", "pyramide"},
    {"Z", "Zylinderform"},
    {"quader", "quader"},
    {"trapez", "trapezbox"},
    {"pyramide", "pyramide"},
    {"zylinder", "Zylinderform"},
    {"Volumenkorrektur1", "Bruttovolumen", "Volumenkorrektur"},
    {"minimalerReflexrohrdurchmesser1", "RDurch", "Reflexrohrberechnung"},
    {"Eigenvolumenberechnen1", "displacement", "Eigenvolumen berechnen"},
    {"Tiefpass1", "TP"},
    {"Hochpass1", "HP"},
    {"Bandpassweiche1", "BP"},
    {"Gesamtweiche1", "weiche"},
    {"Trimode1", "Tri"},
    {"Impedanzkorrektur1", "Imp"},
    {"Equalizing1", "EQ"},
    {"Daempfungsglied1", "Dampfform"},
    {"Spulenwickeln1", "coils"},
    {"RCfilter", "RCForm"},
    {"OPamp", "OPV"},
    {"Rratio", "Resistorform", "Widerstände"},
    {"PCB", "PCBform"},
    {"kondis", "Capacitor"},
    {"cooler", "cooling"},
    {"roehre", "roehren"},
    {"Kabel1", "cables"},
    {"NTC", "NTCR"},
    {"CarHiFiPower1", "car", "Car-HiFi Power"},
    {"LED1", "ElectroStandards", nullptr, 0},
    {"ACDC1", "ElectroStandards", nullptr, 1},
    {"Stabi1", "ElectroStandards", nullptr, 2},
    {"Multivibrator1", "ElectroStandards", nullptr, 3},
    {"ZDiode1", "ElectroStandards", nullptr, 4},
    {"RealeStromversorgung1", "ElectroStandards", nullptr, 5},
    {"connector", "Connectors", "Steckerbelegungen"},
    {"Umrechner1", "unitcalc"},
    {"Assistent1", "assistent"},
    {"Info1", "about"},
    // Buttons of the panels.
    {"ButtonChassis", "Chassisform"},
    {"ButtonClosed", "closed"},
    {"ButtonReflex", "Reflex"},
    {"ButtonBandpass", "bandkiste"},
    {"SpeedButtonquader", "quader"},
    {"SpeedButtontrapez", "trapezbox"},
    {"Button_eigenvol", "displacement", "Eigenvolumen"},
    {"Button16", "Bruttovolumen", "Brutto-Netto-Volumen"},
    {"Button4", "RDurch", "Rohrberechnung"},
    {"Button13", "EQ"},
    {"Button14", "coils"},
    {"ButtonMehrbox", "mehrbox"},
    {"ButtonCarHiFi", "car", "Car-HiFi-Power-Kabel"},
    {"ButtonUmrechner", "unitcalc"},
    {"ButtonKabel", "cables"},
    {"ButtonStandards", "ElectroStandards"},
    {"ButtonStecker", "Connectors"},
    {"ButtonRCFilter", "RCForm"},
    {"ButtonOPV", "OPV"},
    {"ButtonWiderstaende", "Resistorform"},
    {"ButtonKondensatoren", "Capacitor"},
    {"ButtonKuehlkoerper", "cooling"},
    {"SpeedButtonCompare", "ResultCompare"},
    {"SpeedButtonMessImport", "Messenform"},
    {"SpeedButtonFilter41", "Imp"},
    {"SpeedButtonFilter42", "EQ"},
    {"SpeedButtonRCFilterPanelRCF", "RCForm"},
    {"SpeedButtonRCFilterPanelOPV", "OPV"},
    {"SpeedButtonRCFilterPanelResi", "Resistorform"},
    {"ButtonAdvice1", "closed"},
    {"ButtonAdvice2", "Reflex"},
    {"ButtonAdvice3", "bandkiste"},
};

/// Windows that open from another window rather than from the main window.
struct Further {
    const char* form;
    const char* from;
    const char* control;
};
// These windows are reached through a label on another window, so the walk over the main window
// cannot find them; the test opens the window in the second column and clicks the control in the
// third.
const Further kFurther[] = {
    {"gueten", "closed", "Label1"},
    {"swerte", "bandkiste", "Label1"},
};

/// Items whose caption is the same in both languages.
const std::set<std::string> kSameInBoth = {"Equalizing1", "Multivibrator1"};

// Menu captions mark their access key with an ampersand, whereas the table holds plain text:
// "&Widerstände" compares as "Widerstände".
std::string withoutAccelerator(std::string caption) {
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    return caption;
}

// Null means that the control is expected to open no window; names are compared exactly, including
// case.
const Target* targetOf(const std::string& control) {
    for (const Target& t : kTargets)
        if (control == t.control) return &t;
    return nullptr;
}

bool isButton(const Control& c) { return c.kind() == ControlKind::Button || c.kind() == ControlKind::SpeedButton; }

// The parameter chooses the language, true for English. clickAndCheck judges a single control and
// notes its name and window; the test then uses these two sets to find table rows never clicked
// and windows never reached.
class MainMenuWalk : public shelltest::ShellTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        start();
        english_ = GetParam();
        if (english_) {
            // The order counts: the file is written, then read into AppSettings, and only then
            // does the main window apply the options.
            IniFile(AppSettings.SettingsFile).writeString("Info", "Sprache", "english");
            ReadAppSettings();
            Form1->applyOptions();
        }
    }
    void hideModuleWindows() {
        // Everything but the main window goes, so what is visible after the next click was shown
        // by that click.
        for (const auto& form : application().forms())
            if (form.get() != Form1 && form->visible()) form->hide();
        fake.runPendingPaints();
    }
    std::vector<std::string> visibleModuleWindows() const {
        std::vector<std::string> shown;
        for (const auto& form : application().forms())
            if (form.get() != Form1 && form->visible()) shown.push_back(form->name());
        return shown;
    }
    /// Clicks the control as a user does and checks what it shows.
    void clickAndCheck(Control& control) {
        SCOPED_TRACE(control.name() + (english_ ? " in English" : " in German"));
        const Target* target = targetOf(control.name());
        if (target) {
            EXPECT_FALSE(control.caption().empty()) << "no caption";
        }
        // The table holds German captions only, so in English just the check for an empty caption
        // remains.
        if (target && target->german && !english_) {
            EXPECT_EQ(withoutAccelerator(control.caption()), target->german);
        }
        // A control the user cannot reach is acceptable only if it is not in the table. It returns
        // before being noted as clicked, so a listed one also fails the final check over the
        // table.
        if (!control.reachable()) {
            EXPECT_EQ(target, nullptr) << "a user cannot click it";
            return;
        }
        hideModuleWindows();
        // The list of exceptions is not cleared between clicks, so the count before the click is
        // compared with the count after it.
        const std::size_t exceptions = application().handlerExceptions().size();
        // Discards messages from earlier steps, so that those taken after the click belong to this
        // control.
        fake.takeMessages();
        control.userClick();
        fake.runPendingPaints();
        for (const auto& m : fake.takeMessages())
            EXPECT_NE(m.request.kind, MsgKind::Error) << "error message: " << m.request.text;
        EXPECT_EQ(application().handlerExceptions().size(), exceptions) << "an exception in a handler";
        EXPECT_TRUE(Form1->visible());
        // The whole list is compared: a listed control must show exactly its one window, and an
        // unlisted one must leave none visible.
        const std::vector<std::string> expected =
            target ? std::vector<std::string>{target->form} : std::vector<std::string>{};
        EXPECT_EQ(visibleModuleWindows(), expected);
        // The default of -1 means that the row makes no claim about a page; page 0 is a real page
        // and is checked.
        if (target && target->page >= 0) {
            auto* notebook = dynamic_cast<PageControl*>(application().findForm(target->form)->findControl("TabbedNotebook1"));
            ASSERT_NE(notebook, nullptr);
            EXPECT_EQ(notebook->activePageIndex(), target->page);
        }
        // Noted even if an expectation above failed, so a wrong window is not reported a second
        // time as a control that was not found.
        clicked_.insert(control.name());
        if (target) reached_.insert(target->form);
    }
    void walkMenu(const std::vector<MenuItem*>& items) {
        for (MenuItem* item : items) {
            if (item->isSeparator()) continue;
            EXPECT_TRUE(item->visible() && item->enabled()) << item->name() << " is hidden or disabled";
            // An item with a submenu only leads to its entries and is not clicked itself; the
            // recursion ends at items without children.
            if (!item->items().empty())
                walkMenu(item->items());
            else
                clickAndCheck(*item);
        }
    }
    void walkButtons(Control& parent) {
        for (Control* c : parent.children()) {
            if (isButton(*c)) clickAndCheck(*c);
            // Descends into every child, buttons or not, since buttons may sit inside nested
            // containers.
            walkButtons(*c);
        }
    }

    // Set once in SetUp from the test parameter.
    bool english_ = false;
    // Names of the controls that were actually clicked, menu items and buttons alike.
    std::set<std::string> clicked_;
    // Names of the windows that the walk and the further openers have led to.
    std::set<std::string> reached_;
};

TEST_P(MainMenuWalk, EveryItemAndButtonShowsItsWindowAndTogetherTheyReachEveryWindow) {
    walkMenu(Form1->MainMenu1->items());
    for (int panel = 1; panel <= 6; ++panel) {
        // The panel's tab label is clicked first, because the buttons of a panel that is not
        // showing would count as unreachable.
        Form1->TabLabel[std::size_t(panel)]->userClick();
        walkButtons(*Form1->PanelOf[std::size_t(panel)]);
        // The advice panel is walked separately, while panel 2 is the chosen one.
        if (panel == 2) walkButtons(*Form1->PanelAdvice);
    }
    // Finds rows whose control was renamed, removed or out of the user's reach.
    for (const Target& t : kTargets) EXPECT_TRUE(clicked_.count(t.control)) << t.control << " was not found";

    for (const Further& f : kFurther) {
        SCOPED_TRACE(std::string(f.from) + "." + f.control);
        hideModuleWindows();
        // Shown directly, because the route from the main window to this one was already covered
        // by the walk.
        application().findForm(f.from)->show();
        fake.runPendingPaints();
        Control* control = application().findForm(f.from)->findControl(f.control);
        // Asserted, since the click below would otherwise go through a null pointer.
        ASSERT_TRUE(control && control->reachable());
        control->userClick();
        fake.runPendingPaints();
        // Noted only if the window really appeared; if not, the loop below reports it by name.
        if (application().findForm(f.form)->visible()) reached_.insert(f.form);
    }
    for (const std::string& window : testwindows::kProgramWindows)
        if (window != "Form1") {
            EXPECT_TRUE(reached_.count(window)) << window << " is reached by no item or button";
        }
}

// Names the two runs by language, so that a failure shows which one it belongs to.
INSTANTIATE_TEST_SUITE_P(Languages, MainMenuWalk, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "English" : "German"; });

/// The captions of the menu items and buttons of the main window, by name.
std::map<std::string, std::string> openerCaptions(const Control& root) {
    std::map<std::string, std::string> captions;
    // A std::function rather than a plain lambda, since the walk has to call itself by name.
    std::function<void(const Control&)> walk = [&](const Control& c) {
        // The kind is tested first, which makes the cast to MenuItem valid; separators carry no
        // caption to compare.
        if ((c.kind() == ControlKind::MenuItem && !static_cast<const MenuItem&>(c).isSeparator()) || isButton(c))
            captions[c.name()] = c.caption();
        for (const Control* child : c.children()) walk(*child);
    };
    walk(root);
    return captions;
}

std::map<std::string, std::string> mainWindowCaptions() {
    std::map<std::string, std::string> captions = openerCaptions(*Form1->MainMenu1);
    // Entries of PanelOf may be null and are passed over. merge keeps the caption already present
    // when a name occurs twice.
    for (const Control* panel : Form1->PanelOf)
        if (panel) captions.merge(openerCaptions(*panel));
    captions.merge(openerCaptions(*Form1->PanelAdvice));
    return captions;
}

using MainMenuCaptions = shelltest::ShellTest;

TEST_F(MainMenuCaptions, EveryItemAndButtonHasAnEnglishCaptionOfItsOwn) {
    start();
    // A copy of the captions, taken before the language changes below.
    const auto german = mainWindowCaptions();
    IniFile(AppSettings.SettingsFile).writeString("Info", "Sprache", "english");
    ReadAppSettings();
    Form1->applyOptions();
    const auto english = mainWindowCaptions();
    // Equal sizes are required first; a name missing in English would then make at() throw.
    ASSERT_EQ(german.size(), english.size());
    for (const auto& [name, caption] : german) {
        if (caption.empty()) continue;   // a glyph button
        EXPECT_FALSE(english.at(name).empty()) << name;
        // Captions that are rightly identical in both languages must be listed in kSameInBoth, or
        // they count as untranslated.
        if (!kSameInBoth.count(name)) {
            EXPECT_NE(english.at(name), caption) << name << " keeps its German caption";
        }
    }
}

/// The items of a menu (or the top menus), separators as "-".
std::vector<const MenuItem*> itemsOf(const Control& menu) {
    std::vector<const MenuItem*> items;
    // Direct children only, so that each menu is judged by itself and submenu entries do not mix
    // in.
    for (const Control* child : menu.children())
        if (child->kind() == ControlKind::MenuItem) items.push_back(static_cast<const MenuItem*>(child));
    return items;
}

TEST_F(MainMenuCaptions, EachItemOfAMenuHasAnAccessKeyOfItsOwnAndEnglishItemsBeginWithACapital) {
    start();
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "German");
        IniFile(AppSettings.SettingsFile).writeString("Info", "Sprache", english ? "english" : "deutsch");
        ReadAppSettings();
        Form1->applyOptions();
        // The menu bar counts as a menu of its own, followed by each of its top menus; deeper
        // submenus are not checked.
        std::vector<const Control*> menus{Form1->MainMenu1};
        for (const MenuItem* top : itemsOf(*Form1->MainMenu1)) menus.push_back(top);
        for (const Control* menu : menus) {
            // A fresh set for each menu: the same letter may serve in two menus, but not twice in
            // one.
            std::set<char> keys;
            for (const MenuItem* item : itemsOf(*menu)) {
                if (item->isSeparator()) continue;
                const std::string& caption = item->caption();
                const std::size_t amp = caption.find('&');
                // Asserted, because the key is read from the position after the mark.
                ASSERT_NE(amp, std::string::npos) << item->name() << ": " << caption;
                EXPECT_EQ(caption.find('&', amp + 1), std::string::npos) << caption;
                // A mark at the very end yields the string's terminating null, which is no letter
                // and fails the next check. The unsigned type keeps the argument of std::isalpha
                // in its permitted range.
                const unsigned char key = static_cast<unsigned char>(caption[amp + 1]);
                EXPECT_TRUE(std::isalpha(key)) << caption << ": a letter a user can type";
                // insert reports false for a key already in the set. Case is levelled first, so
                // "&Info" and "B&ild" would clash on i.
                EXPECT_TRUE(keys.insert(char(std::tolower(key))).second)
                    << menu->name() << ": the key of \"" << caption << "\" is taken";
                if (english) {
                    // The mark is removed first, as it may stand before the first letter.
                    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(withoutAccelerator(caption)[0]))) << caption;
                }
            }
        }
    }
}

TEST_F(MainMenuCaptions, TheElectronicsMenuGroupsComponentsWiringStandardCircuitsAndCalculators) {
    start();
    // Starts with one empty group; each separator opens the next, and names are joined by single
    // blanks. Two separators in a row would leave an empty group and fail the comparison, as would
    // a changed order of items.
    std::vector<std::string> groups(1);
    for (const MenuItem* item : itemsOf(*Form1->findControl("Elektronik1"))) {
        if (item->isSeparator())
            groups.emplace_back();
        else
            groups.back() += (groups.back().empty() ? "" : " ") + item->name();
    }
    const std::vector<std::string> expected = {
        "RCfilter OPamp Rratio kondis NTC roehre PCB cooler", "Kabel1 CarHiFiPower1 connector",
        "LED1 ACDC1 Stabi1 Multivibrator1 ZDiode1 RealeStromversorgung1", "Umrechner1"};
    EXPECT_EQ(groups, expected);
}

TEST_F(MainMenuCaptions, TheShellsWindowsWhoseContentDoesNotGrowKeepTheirSize) {
    start();
    for (const char* name : {"Form1", "options", "assistent", "about"}) {
        const Form* form = application().findForm(name);
        ASSERT_NE(form, nullptr) << name;
        // Only the border style is checked: any style except the sizeable one passes.
        EXPECT_NE(form->borderStyle(), FormBorder::Sizeable) << name;
    }
}

}  // namespace
