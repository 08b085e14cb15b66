// The tool buttons of the circuit, calculator and electronics windows stand as
// in the box windows: one row at the top of the window itself (at the left
// unless the window's layout puts it elsewhere), 34 px apart, in the order
// close, update, print, help, save, open, then the window's own tools and the
// hand-over arrow.

#include "shell_fixture.h"

#include <vector>

using namespace platform;
using shelltest::ShellTest;

namespace {

struct Row {
    const char* form;
    std::vector<std::pair<const char*, Glyph>> buttons;
    int left = 8;   ///< where the row starts
};

TEST_F(ShellTest, ToolButtonsStandInTheBoxWindowsRowAndOrder) {
    start();
    const Row rows[] = {
        {"mehrbox", {{"SpeedButton1", Glyph::Close}, {"SpeedButton2", Glyph::Print}, {"SpeedButton3", Glyph::Help}}},
        {"Connectors", {{"SpeedButton1", Glyph::Close}, {"SpeedButton2", Glyph::Print}, {"SpeedButton3", Glyph::Help}}},
        {"ElectroStandards",
         {{"SpeedButton1", Glyph::Close}, {"SpeedButton2", Glyph::Update}, {"SpeedButton3", Glyph::Print},
          {"SpeedButton4", Glyph::Help}}},
        {"unitcalc",
         {{"SpeedButton1", Glyph::Close}, {"SpeedButton11", Glyph::Update}, {"SpeedButton3", Glyph::Print},
          {"SpeedButton4", Glyph::Help}, {"SpeedButton2", Glyph::Save}, {"SpeedButton5", Glyph::Open}}},
        // The reset is an own tool, with the reset glyph of the displacement window, not the update one.
        {"cables",
         {{"SpeedButton1", Glyph::Close}, {"SpeedButton2", Glyph::Print}, {"SpeedButton3", Glyph::Help},
          {"SpeedButton4", Glyph::Clear}}},
        // The spectrum's save is an own tool, the arrow hands the attenuation over to the filter chain.
        {"Dampfform",
         {{"SpeedButton1", Glyph::Close}, {"SpeedButton2", Glyph::Print}, {"SpeedButton3", Glyph::Help},
          {"SpeedButton4", Glyph::Save}, {"SpeedButton5", Glyph::Open}, {"BitBtn3", Glyph::Save},
          {"SpeedButton6", Glyph::Right}}},
        {"Resistorform",
         {{"SpeedButton1", Glyph::Close}, {"SpeedButton4", Glyph::Update}, {"SpeedButton2", Glyph::Print},
          {"SpeedButton3", Glyph::Help}, {"SpeedButton5", Glyph::Right}}},
        {"coils", {{"SpeedButton1", Glyph::Close}, {"SpeedButton2", Glyph::Print}, {"SpeedButton3", Glyph::Help}}},
        {"OPV",
         {{"SpeedButton1", Glyph::Close}, {"SpeedButton5", Glyph::Update}, {"SpeedButton2", Glyph::Print},
          {"SpeedButton3", Glyph::Help}, {"SpeedButton4", Glyph::Right}},
         400},
        {"RCForm",
         {{"SpeedButton1", Glyph::Close}, {"SpeedButton2", Glyph::Update}, {"SpeedButton3", Glyph::Print},
          {"SpeedButton4", Glyph::Help}, {"SpeedButton5", Glyph::Save}, {"SpeedButton6", Glyph::Open},
          {"SpeedButton7", Glyph::Clear}, {"SpeedButton8", Glyph::Tip}, {"SpeedButton9", Glyph::Right}},
         734},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.form);
        Form* form = application().findForm(row.form);
        ASSERT_NE(form, nullptr);
        const int start = row.left;
        int left = start;
        for (const auto& [name, glyph] : row.buttons) {
            SCOPED_TRACE(name);
            auto* b = dynamic_cast<SpeedButton*>(form->findControl(name));
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->parent(), form) << "inside " << b->parent()->name();
            EXPECT_EQ(b->left(), left);
            EXPECT_LE(b->top(), 8);
            EXPECT_EQ(b->glyph(), glyph);
            left += 34;
        }
        // Nothing else of the window stands in the row.
        for (const auto& owned : form->controls()) {
            const Control* c = owned.get();
            if (!c->visible() || c->parent() != form || c->top() >= 36 || dynamic_cast<const SpeedButton*>(c)) continue;
            EXPECT_TRUE(c->left() + c->width() <= start || c->left() >= left)
                << c->name() << " stands in the row of tool buttons";
        }
    }
}

// The small cancel button is hidden, as in the box windows; Escape still
// closes the window.
TEST_F(ShellTest, EscapeClosesWindowsWhoseCancelButtonIsHidden) {
    start();
    for (const char* name : {"Dampfform", "coils", "Resistorform", "cooling", "NTCR"}) {
        SCOPED_TRACE(name);
        Form* form = application().findForm(name);
        ASSERT_NE(form, nullptr);
        form->show();
        const Control* cancel = form->findControl("Button1");
        ASSERT_NE(cancel, nullptr);
        EXPECT_FALSE(cancel->visible());
        form->userEscape();
        EXPECT_FALSE(form->visible());
    }
}

}  // namespace
