// The table of the module windows: every window once, each moment's keys
// as the windows need them.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "construction/module_windows.h"

namespace {

using namespace construction;
using namespace frame;

// Finds a row by its window class and throws for an unknown name, so a misspelled one ends the
// test at the lookup. The reference leads into the table itself and relies on moduleWindows()
// handing out lasting storage.
const WindowRow& moduleWindow(const std::string& windowClass) {
    for (const ModuleWindow& w : moduleWindows())
        if (windowClass == w.windowClass) return w.row;
    throw std::out_of_range("no tool window " + windowClass);
}

TEST(ModuleWindowTable, HoldsEachWindowOnceWithItsHelpAndSections) {
    std::set<std::string> classes;
    for (const ModuleWindow& w : moduleWindows()) {
        const WindowRow& row = w.row;
        SCOPED_TRACE(w.windowClass);
        // insert reports false for a name that is already in the set, so a second row for the same
        // window fails here. The size at the end then counts distinct windows.
        EXPECT_TRUE(classes.insert(w.windowClass).second);
        EXPECT_EQ(row.help.englishAnchor.front(), '#');
        EXPECT_EQ(row.help.germanAnchor.front(), '#');
        EXPECT_GT(row.help.helpContext, 0);
        // Comparing the two conditions checks both directions: a section without a gate fails, and
        // so does a gate without a section.
        EXPECT_EQ(*row.settingsSection != '\0', row.family.gate != nullptr) << "a settings section has a gate";
    }
    EXPECT_EQ(classes.size(), 11u);
}

TEST(ModuleWindowTable, TheCuboidRow) {
    const WindowRow& q = moduleWindow("Tquaderbox");
    EXPECT_STREQ(q.settingsSection, "quad");
    EXPECT_STREQ(q.configSection, "quad");
    // The gate is compared by address: the row must point to this very key, not to one of equal
    // content.
    EXPECT_EQ(q.family.gate, &keys::SaveHousings);
    EXPECT_EQ(q.family.autoDraw, &keys::AutohousingSim);
    EXPECT_EQ(q.help.helpContext, 10);
    EXPECT_EQ(q.help.englishAnchor, "#Standing_box");
    EXPECT_EQ(q.help.germanAnchor, "#Standbox");
    EXPECT_EQ(q.help.pdf, "carsubsimulation.pdf");
    EXPECT_TRUE(q.writesSaveDate);
    // The flags are compared as a whole, so one too many fails just like a missing one.
    EXPECT_EQ(q.onPaint, unsigned(kLanguage | kColor | kAutoDraw | kMargins | kWoodDensity | kOnlineHelp));
    EXPECT_EQ(q.onShow, unsigned(kLanguage | kColor | kAutoDraw | kGate | kWoodDensity | kInitDir));
    EXPECT_EQ(q.onActivate, 0u);
}

TEST(ModuleWindowTable, HornOpenBaffleAndLineWriteNoSaveDate) {
    for (const char* name : {"TExpo", "Toffen", "TTML"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(moduleWindow(name).writesSaveDate);
        EXPECT_EQ(moduleWindow(name).family.gate, &keys::SaveBox);
    }
    EXPECT_EQ(moduleWindow("TDampfform").help.pdf, "filtersimulation.pdf");
    EXPECT_THROW(moduleWindow("Tclosed"), std::out_of_range);
}

}  // namespace
