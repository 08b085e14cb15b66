// The driver's commands played in the test's own process on the started
// program, with scripted services and no window system: grid cells, keys,
// mouse buttons, resizing, message boxes, drawings and handler exceptions.
// The program's windows get small forms of the test beside them.

#include <gtest/gtest.h>

#include <sstream>

#include "drive/driver.h"
#include "line_compare.h"
#include "platform/canvas_dump.h"
#include "shell_fixture.h"

namespace {

using namespace platform;

// Plays command scripts against forms that the test builds itself and compares the printed lines
// with what a user would get. A script goes line by line to one driver, whose commands act on the
// controls; the handlers write what they received into a label, and a later get command reads it
// back. The driver, the scripted services and the forms live for a whole test, so successive
// scripts build on each other. The program has to be started before a command can reach a form,
// which the fixture does during setup.
class Host : public drive::DriveHost {
public:
    explicit Host(ScriptedServices& services) : services_(services) {}
    // With no window system to deliver paints, settling means running those queued in the scripted
    // services.
    void settle() override { services_.runPendingPaints(); }

private:
    // Held by reference, so the services must outlive the host.
    ScriptedServices& services_;
};

class DriverCommands : public shelltest::ShellTest {
protected:
    // A start that prints anything, an error included, ends the test here: a fatal failure in
    // SetUp keeps the test body from running.
    void SetUp() override {
        ShellTest::SetUp();
        driver_ = std::make_unique<drive::Driver>(fake, host_, drive::Driver::Options{.programDir = programDir()});
        ASSERT_EQ(play("start"), std::vector<std::string>{});
    }
    /// Runs the lines and returns what the driver printed.
    std::vector<std::string> play(const std::string& script) {
        std::ostringstream out;
        std::istringstream in(script);
        // Each line is executed on its own, so a refused command does not stop the ones after it.
        // The last line needs no newline, as getline also returns an unfinished one.
        for (std::string line; std::getline(in, line);) driver_->execute(line, out);
        return testfiles::splitLines(out.str());
    }
    /// A form of the test with a label that its handlers write to.
    Form& addForm(const std::string& name) {
        // The application owns the form; the returned reference is good as long as the form stays
        // there.
        Form& f = *application().addForm(std::make_unique<Form>(name));
        // The handlers read log_ when they run, not when they are set, so they write to the label
        // of the form added last.
        log_ = f.make<Label>(nullptr, "Log");
        return f;
    }

    // Declared before driver_, which is built with it: members are destroyed in reverse order, so
    // the driver goes first.
    Host host_{fake};
    std::unique_ptr<drive::Driver> driver_;
    // Null until addForm() has run; a handler that writes to it needs that call first.
    Label* log_ = nullptr;
};

TEST_F(DriverCommands, GridCellsAreReadTypedAndSelectedAsAUserDoes) {
    Form& f = addForm("Grids");
    auto* grid = f.make<StringGrid>(nullptr, "Grid1");
    grid->setColCount(3);
    grid->setRowCount(3);
    grid->setCell(0, 1, "fs");
    grid->OnSetEditText = [&](Control&, int col, int row, const std::string& value) {
        log_->setCaption(std::to_string(col) + " " + std::to_string(row) + " " + value);
    };
    // Refuses the single cell 2 2 and lets the others be selected.
    grid->OnSelectCell = [](Control&, int col, int row, bool& canSelect) { canSelect = !(col == 2 && row == 2); };

    // A grid that is not editable can still be read; typing into it is refused.
    EXPECT_EQ(play("cell Grids.Grid1 0 1\ntype-cell Grids.Grid1 1 1 12,5 Hz\n"),
              (std::vector<std::string>{"fs", "error: 'Grids.Grid1' is not editable"}));
    grid->setEditable(true);
    // Cells are named column first, then row. The typed value runs to the end of the line, so the
    // blank in "12,5 Hz" survives. Column 0 is fixed, and with three columns 3 0 does not exist.
    // The refused selection of 2 2 prints nothing and leaves the selection at 2 1, which is why "2
    // 1" is expected twice.
    EXPECT_EQ(play("type-cell Grids.Grid1 1 1 12,5 Hz\n"
                   "get Grids.Log caption\n"
                   "cell Grids.Grid1 1 1\n"
                   "type-cell Grids.Grid1 0 1 x\n"
                   "cell Grids.Grid1 3 0\n"
                   "select-cell Grids.Grid1 2 1\n"
                   "get Grids.Grid1 selection\n"
                   "select-cell Grids.Grid1 2 2\n"
                   "get Grids.Grid1 selection\n"
                   "cell Grids.Log 0 0\n"
                   "cell Grids.Grid1 1\n"),
              (std::vector<std::string>{"1 1 12,5 Hz", "12,5 Hz", "error: cell 0 1 of 'Grids.Grid1' is fixed",
                                        "error: no cell 3 0 in 'Grids.Grid1'", "2 1", "2 1",
                                        "error: 'Grids.Log' is no string grid", "error: usage: cell F.C COL ROW"}));
}

TEST_F(DriverCommands, KeysReachTheHandlersThenTheTextOrTheFormsButtons) {
    Form& f = addForm("Keys");
    auto* edit = f.make<Edit>(nullptr, "Edit1");
    // The handler gets the key by reference: setting it to 0 swallows it, and another character
    // takes its place in the text.
    edit->OnKeyPress = [](Control&, char& key) {
        if (key >= '0' && key <= '9') key = 0;   // no digits
        if (key == ',') key = '.';
    };
    f.make<Memo>(nullptr, "Memo1");
    auto* ok = f.make<Button>(nullptr, "ButtonOK");
    ok->setDefault(true);
    ok->OnClick = [&](Control&) { log_->setCaption("ok"); };
    auto* cancel = f.make<Button>(nullptr, "ButtonCancel");
    cancel->setCancel(true);
    cancel->OnClick = [&](Control&) { log_->setCaption("cancel"); };

    // In Edit1 x is typed, 5 is swallowed, the comma becomes a point and Space adds a blank, which
    // gives "x. "; Backspace takes the blank away. Enter in the edit clicks the default button,
    // and Escape on the form clicks the cancel button. In the memo Enter breaks the line instead,
    // so the label still says "cancel" at the end.
    EXPECT_EQ(play("key Keys.Edit1 x\n"
                   "key Keys.Edit1 5\n"
                   "key Keys.Edit1 ,\n"
                   "key Keys.Edit1 Space\n"
                   "key Keys.Edit1 ä\n"
                   "get Keys.Edit1 text\n"
                   "key Keys.Edit1 Backspace\n"
                   "get Keys.Edit1 text\n"
                   "key Keys.Edit1 Enter\n"
                   "get Keys.Log caption\n"
                   "key Keys Escape\n"
                   "get Keys.Log caption\n"
                   "key Keys.Memo1 a\n"
                   "key Keys.Memo1 Enter\n"
                   "key Keys.Memo1 b\n"
                   "get Keys.Memo1 items\n"
                   "get Keys.Log caption\n"),
              (std::vector<std::string>{"error: usage: key F[.C] KEY", "x. ", "x.", "ok", "cancel", "a|b", "cancel"}));

    // Without the form's buttons the control's handler sees Enter.
    ok->setDefault(false);
    // Replaces the filter above. Enter arrives as character 13 and adds nothing to the text, which
    // stays "x.".
    edit->OnKeyPress = [&](Control&, char& key) { log_->setCaption(std::to_string(int(key))); };
    EXPECT_EQ(play("key Keys.Edit1 Enter\nget Keys.Log caption\nget Keys.Edit1 text\n"),
              (std::vector<std::string>{"13", "x."}));
}

TEST_F(DriverCommands, MouseButtonsAndResizingReachTheHandlers) {
    Form& f = addForm("Mice");
    auto* box = f.make<PaintBox>(nullptr, "PaintBox1");
    // Builds a handler for one kind of event. The inner lambda copies the pointer what, because
    // the parameter is gone by the time a mouse event arrives.
    auto record = [&](const char* what) {
        return [this, what](Control& sender, MouseButton button, ShiftState shift, int x, int y) {
            log_->setCaption(sender.name() + " " + what + " " + std::to_string(int(button)) + " " +
                             (shift.left ? "L" : "") + (shift.right ? "R" : "") + " " + std::to_string(x) + " " +
                             std::to_string(y));
        };
    };
    f.OnMouseDown = record("down");
    box->OnMouseDown = record("down");
    box->OnMouseUp = record("up");
    // Reads the size from the form itself, so the new client size must be set before this handler
    // is called.
    f.OnResize = [&](Control&) {
        log_->setCaption(std::to_string(f.clientWidth()) + "x" + std::to_string(f.clientHeight()));
    };

    // Without a button word the left button is meant: button 1 with L in the shift state. On
    // mouseup the released button is no longer held, so that field is empty and two blanks follow
    // the 2 in "up 2  5 6". An unknown button word and a width of 0 each bring the usage line.
    EXPECT_EQ(play("mousedown Mice 10 20\n"
                   "get Mice.Log caption\n"
                   "mousedown Mice.PaintBox1 3 4 right\n"
                   "get Mice.Log caption\n"
                   "mouseup Mice.PaintBox1 5 6 right\n"
                   "get Mice.Log caption\n"
                   "mouseup Mice.PaintBox1 5 6 sideways\n"
                   "resize Mice 320 240\n"
                   "get Mice.Log caption\n"
                   "resize Mice 0 240\n"),
              (std::vector<std::string>{"Mice down 1 L 10 20", "PaintBox1 down 2 R 3 4", "PaintBox1 up 2  5 6",
                                        "error: usage: mouseup F[.C] X Y [left|right|middle]", "320x240",
                                        "error: usage: resize F W H"}));
}

TEST_F(DriverCommands, MessagesShowTextKindAndButtons) {
    Form& f = addForm("Asks");
    auto* button = f.make<Button>(nullptr, "Button1");
    button->OnClick = [](Control&) {
        messageDlg("Weiter?", MsgKind::Warning, MsgButtons::OkCancel, 12);
        showMessage("zwei\nZeilen");
    };
    // The answer is queued before the click because the dialog asks for it while the handler runs.
    // The first messages command empties the list, so the second prints nothing. A line break
    // inside a message is printed as a backslash and an n, which keeps each message on one line.
    EXPECT_EQ(play("answer ok\nclick Asks.Button1\nmessages\nmessages\n"),
              (std::vector<std::string>{"Weiter? [warning: ok cancel help]", "zwei\\nZeilen [information: ok]"}));
}

TEST_F(DriverCommands, WhatAUserCannotDoIsRefused) {
    Form& f = addForm("Locked");
    auto* button = f.make<Button>(nullptr, "Button1");
    button->OnClick = [this](Control&) { log_->setCaption("clicked"); };
    button->setEnabled(false);
    auto* group = f.make<GroupBox>(nullptr, "GroupBox1");
    // The check box itself stays enabled; being inside a disabled group is enough to refuse the
    // user.
    group->setEnabled(false);
    auto* inGroup = f.make<CheckBox>(group, "CheckBox1");
    auto* output = f.make<Edit>(nullptr, "Edit1");
    output->setReadOnly(true);
    output->OnChange = [this](Control&) { log_->setCaption("typed"); };
    f.setBorderStyle(FormBorder::Single);
    // The empty line is the label's caption: neither OnClick nor OnChange has run.
    EXPECT_EQ(play("click Locked.Button1\ncheck Locked.CheckBox1 1\ntype Locked.Edit1 9,22E17\nget Locked.Log caption\n"
                   "resize Locked 600 400\n"),
              (std::vector<std::string>{"error: 'Locked.Button1' is disabled", "error: 'Locked.CheckBox1' is disabled",
                                        "error: 'Locked.Edit1' is read-only", "",
                                        "error: 'Locked' has a fixed size: the user cannot resize it"}));
    // Still the width from before, not the 600 that was asked for.
    EXPECT_EQ(f.clientWidth(), 400);
    EXPECT_FALSE(inGroup->checked());
    // The same click works once the button is enabled, so the refusal came from that state.
    button->setEnabled(true);
    EXPECT_EQ(play("click Locked.Button1\nget Locked.Log caption\n"), std::vector<std::string>{"clicked"});
}

TEST_F(DriverCommands, AnExceptionInAHandlerIsAnErrorLineAndFailsTheRunUnlessLenient) {
    Form& f = addForm("Throws");
    auto* button = f.make<Button>(nullptr, "Button1");
    button->OnClick = [](Control&) { throw std::runtime_error("disk full"); };
    // The exception shows twice, as an error line and as an error message, and the driver goes on
    // with the next commands.
    EXPECT_EQ(play("click Throws.Button1\nmessages\nget Throws.Button1 enabled\n"),
              (std::vector<std::string>{"error: exception in handler: disk full", "disk full [error: ok]", "1"}));
    EXPECT_TRUE(driver_->errorsPrinted());

    // A session's exit code: 1 after an error line, unless lenient.
    for (const bool lenient : {false, true}) {
        // This driver has not seen a start command, though the fixture's driver has started the
        // program: the started state belongs to each driver. Both runs print the same two error
        // lines and differ in the exit code.
        drive::Driver driver{fake, host_, {.programDir = programDir(), .lenient = lenient}};
        std::istringstream in("get Throws.Button1 enabled\nfrobnicate\n");
        std::ostringstream out;
        EXPECT_EQ(driver.run(in, out), lenient ? 0 : 1) << out.str();
        EXPECT_EQ(out.str(), "error: the program is not started (start first)\nerror: unknown command 'frobnicate'\n");
    }
}

TEST_F(DriverCommands, CanvasPrintsTheDrawingOfAFormOrPaintBox) {
    Form& f = addForm("Pic");
    auto* box = f.make<PaintBox>(nullptr, "PaintBox1");
    box->setBounds(0, 0, 50, 40);
    f.OnPaint = [&](Control&) { f.canvas().textOut(1, 2, "fc"); };
    box->OnPaint = [&](Control&) {
        box->canvas().moveTo(0, 0);
        box->canvas().lineTo(49, 39);
    };
    // The canvases are filled by the paint handlers, so the form is shown and painted before the
    // dumps are taken.
    f.show();
    fake.runPendingPaints();
    std::vector<std::string> expected = testfiles::splitLines(dumpCanvas(f.canvas()));
    const std::vector<std::string> boxLines = testfiles::splitLines(dumpCanvas(box->canvas()));
    // Guards the comparison below, which would also hold for a box that had drawn nothing.
    ASSERT_EQ(boxLines.size(), 2u);
    expected.insert(expected.end(), boxLines.begin(), boxLines.end());
    expected.push_back("error: 'Pic.Log' has no canvas");
    EXPECT_EQ(play("canvas Pic\ncanvas Pic.PaintBox1\ncanvas Pic.Log\n"), expected);
    // A result of 0 from rfind at position 0 means the line begins with this text, so the dump
    // does hold the painted "fc".
    EXPECT_EQ(expected[1].rfind("text 1 2 \"fc\"", 0), 0u) << expected[1];
}

}  // namespace
