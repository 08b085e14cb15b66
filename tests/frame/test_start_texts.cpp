// Designed numbers in the window's decimal mark: they follow the language,
// typed ones stay.

#include <gtest/gtest.h>

#include <string>

#include "core/shared_records.h"
#include "frame/start_texts.h"
#include "platform/form.h"
#include "platform/scripted_services.h"

namespace {

using namespace platform;

TEST(StartTexts, DesignedNumbersFollowTheLanguageAndTypedOnesStay) {
    ScriptedServices fake;
    setServices(&fake);
    const std::string language = AppSettings.Language;
    Form form("w");
    Edit* design = form.edit(nullptr, "Edit1", 0, 0, 60, "8,2");
    Edit* typed = form.edit(nullptr, "Edit2", 0, 30, 60, "8,25");
    Edit* none = form.edit(nullptr, "Edit3", 0, 60, 60, "?");
    // Each edit is paired with its designed number, written with a point. Only an edit still
    // showing that number is rewritten: "8,2" matches 8.2, while "8,25" and "?" do not.
    const frame::StartText starts[] = {{design, "8.2"}, {typed, "8.2"}, {none, "1.5"}};
    int changes = 0;
    design->OnChange = [&](Control&) { ++changes; };

    AppSettings.Language = "english";
    frame::localizeStartTexts(starts);
    EXPECT_EQ(design->text() + "|" + typed->text() + "|" + none->text(), "8.2|8,25|?");
    EXPECT_EQ(changes, 1) << "the edit's own handler follows the new text";
    AppSettings.Language = "deutsch";
    frame::localizeStartTexts(starts);
    // The repeated call finds "8,2" already in place and must not fire OnChange again; the two
    // changes are one for each switch of language.
    frame::localizeStartTexts(starts);
    EXPECT_EQ(design->text(), "8,2");
    EXPECT_EQ(changes, 2) << "a text already in the language's mark is left alone";
    AppSettings.Language = language;
    // The services object is local to this test, so the global pointer must not outlive it.
    setServices(nullptr);
}

}  // namespace
