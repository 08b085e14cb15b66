// The cascade rules of the controls: which programmatic and user changes run
// which handlers.

#include <gtest/gtest.h>

#include "platform/form.h"
#include "platform/scripted_services.h"

using namespace platform;

namespace {

// The form is a member, so it is built before SetUp and freed after TearDown; the fake is
// installed only while the test body runs. Declaring the fake first makes it outlive the form.
struct ControlsTest : ::testing::Test {
    ScriptedServices fake;
    Form form{"testform"};
    void SetUp() override { setServices(&fake); }
    void TearDown() override { setServices(nullptr); }
};

// User input and code follow one rule: the new text is compared with the stored one, and only a
// difference runs the handler. Of the four writes, the first "12" and the "13" count.
TEST_F(ControlsTest, EditRunsOnChangeOnlyWhenTheTextReallyChanges) {
    auto* edit = form.make<Edit>(nullptr, "Edit1");
    int runs = 0;
    edit->OnChange = [&](Control&) { ++runs; };
    edit->setText("12");
    edit->setText("12");
    edit->userSetText("12");
    EXPECT_EQ(runs, 1);
    edit->userSetText("13");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(edit->text(), "13");
}

// Two edits writing to each other end because equal text is no change. The input stores "5" before
// its handler runs, the result becomes "r5", and its handler writes "5" back, which the input
// already holds. If the text were stored after the handler, this would go round again.
TEST_F(ControlsTest, HandlerWritingItsOwnResultEditsEndsAfterOneExtraPass) {
    auto* input = form.make<Edit>(nullptr, "Edit1");
    auto* result = form.make<Edit>(nullptr, "Edit2");
    int inputRuns = 0, resultRuns = 0;
    input->OnChange = [&](Control&) {
        ++inputRuns;
        result->setText("r" + input->text());
    };
    result->OnChange = [&](Control&) {
        ++resultRuns;
        input->setText(result->text().substr(1));  // writes the same text back: no further run
    };
    input->userSetText("5");
    EXPECT_EQ(inputRuns, 1);
    EXPECT_EQ(resultRuns, 1);
}

// The handler follows the position, not the call that moved it. Setting position and range
// together reports once, and a new limit reports only if it pushes the position: 100 is over a
// maximum of 80, but 80 is within 90.
TEST_F(ControlsTest, ScrollBarFiresOnPositionChangesIncludingRangeClamps) {
    auto* bar = form.make<ScrollBar>(nullptr, "ScrollBar1");
    std::vector<int> seen;
    bar->OnChange = [&](Control&) { seen.push_back(bar->position()); };
    bar->setParams(50, 0, 100);
    bar->setPosition(50);       // unchanged
    bar->setPosition(500);      // clamped to 100
    bar->setMax(80);            // position moves to 80
    bar->setMax(90);            // position stays
    bar->setMin(85);            // position moves to 85
    // 85 - 3 = 82 is below the minimum of 85, so the position ends where it was and no event
    // follows.
    bar->userScroll(-3);        // clamped to 85: unchanged
    EXPECT_EQ(seen, (std::vector<int>{50, 100, 80, 85}));
}

// A box starts unticked, so the first call changes nothing. A user's click toggles the box,
// whereas code sets a state and may repeat it without effect.
TEST_F(ControlsTest, CheckBoxRunsOnClickForCodeAndUserChangesAlike) {
    auto* box = form.make<CheckBox>(nullptr, "CheckBox1");
    int runs = 0;
    box->OnClick = [&](Control&) { ++runs; };
    box->setChecked(false);
    EXPECT_EQ(runs, 0);
    box->setChecked(true);
    box->setChecked(true);
    EXPECT_EQ(runs, 1);
    box->userClick();
    EXPECT_FALSE(box->checked());
    EXPECT_EQ(runs, 2);
}

// Siblings are the buttons with the same parent: the third one sits outside the group box and
// keeps its tick. Only the button that becomes ticked runs OnClick, so the log has three entries
// although a was also unticked by b.
TEST_F(ControlsTest, TickingARadioButtonUnticksItsSiblingsOnly) {
    auto* group = form.make<GroupBox>(nullptr, "GroupBox1");
    auto* a = form.make<RadioButton>(group, "RadioButton1");
    auto* b = form.make<RadioButton>(group, "RadioButton2");
    auto* other = form.make<RadioButton>(nullptr, "RadioButton3");
    std::vector<std::string> clicks;
    for (auto* r : {a, b, other}) r->OnClick = [&](Control& s) { clicks.push_back(s.name()); };
    other->setChecked(true);
    a->setChecked(true);
    b->userClick();
    b->userClick();   // already ticked: nothing
    EXPECT_FALSE(a->checked());
    EXPECT_TRUE(b->checked());
    EXPECT_TRUE(other->checked());
    EXPECT_EQ(clicks, (std::vector<std::string>{"RadioButton3", "RadioButton1", "RadioButton2"}));
}

// Unlike edits and check boxes, the two lists stay silent when code selects an entry. Setting the
// combo's text to an item also selects that item, hence index 2 for "c".
TEST_F(ControlsTest, SelectionsFromCodeRunNoHandlerButAUsersChoiceDoes) {
    auto* combo = form.make<ComboBox>(nullptr, "ComboBox1");
    auto* list = form.make<ListBox>(nullptr, "ListBox1");
    combo->setStyle(ComboStyle::DropDownList);
    combo->setItems({"a", "b", "c"});
    list->setItems({"x", "y"});
    std::vector<std::string> events;
    combo->OnChange = [&](Control&) { events.push_back("combo change " + combo->text()); };
    combo->OnClick = [&](Control&) { events.push_back("combo click"); };
    list->OnClick = [&](Control&) { events.push_back("list click " + std::to_string(list->itemIndex())); };
    combo->setItemIndex(1);
    combo->setText("c");
    list->setItemIndex(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(combo->itemIndex(), 2);
    // A choice by the user runs OnClick before OnChange, and the new text is already in place when
    // OnChange reads it.
    combo->userChoose(0);
    list->userChoose(0);
    EXPECT_EQ(events, (std::vector<std::string>{"combo click", "combo change a", "list click 0"}));
}

// The handler is asked before the position moves and gets the proposed value, already limited to
// the range. At 32767 a step up is therefore still reported, with the value unchanged.
TEST_F(ControlsTest, UpDownReportsTheDirectionAndMayBeRefused) {
    auto* ud = form.make<UpDown>(nullptr, "UpDown1");
    ud->setMin(-32767);
    ud->setMax(32767);
    std::vector<std::pair<int, UpDownDirection>> seen;
    bool allow = true;
    ud->OnChangingEx = [&](Control&, bool& ok, int v, UpDownDirection d) {
        seen.emplace_back(v, d);
        ok = allow;
    };
    ud->setPosition(40000);   // clamped, runs nothing
    EXPECT_EQ(ud->position(), 32767);
    ud->userStep(UpDownButton::Up);
    ud->userStep(UpDownButton::Down);
    allow = false;
    // The refused step is reported as well, so three events are seen, but the position stays at
    // the 32766 accepted before.
    ud->userStep(UpDownButton::Down);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(32767, UpDownDirection::Up));
    EXPECT_EQ(seen[1], std::make_pair(32766, UpDownDirection::Down));
    EXPECT_EQ(ud->position(), 32766);
}

// Buttons belong together by an equal group index, not by their parent; pressing the second
// releases the first.
TEST_F(ControlsTest, SpeedButtonsOfOneGroupStayDownOneAtATime) {
    auto* a = form.make<SpeedButton>(nullptr, "SpeedButton1");
    auto* b = form.make<SpeedButton>(nullptr, "SpeedButton2");
    a->setGroupIndex(1);
    b->setGroupIndex(1);
    a->userClick();
    b->userClick();
    EXPECT_FALSE(a->down());
    EXPECT_TRUE(b->down());
}

// The exception passes through two nested user actions, the text change inside the click. Only one
// message and one record may come out, so an inner action must not report what the outer one will
// report again.
TEST_F(ControlsTest, AnExceptionInAUsersActionIsShownAsAnErrorAndRecordedOnce) {
    auto* button = form.make<Button>(nullptr, "Button1");
    auto* edit = form.make<Edit>(nullptr, "Edit1");
    edit->OnChange = [](Control&) { throw std::runtime_error("disk full"); };
    // The click's own cascade reaches the edit: one action, one exception.
    button->OnClick = [&](Control&) { edit->userSetText("1"); };
    button->userClick();
    ASSERT_EQ(fake.messages().size(), 1u);
    EXPECT_EQ(fake.messages()[0].request.text, "disk full");
    EXPECT_EQ(fake.messages()[0].request.kind, MsgKind::Error);
    EXPECT_EQ(application().handlerExceptions(), std::vector<std::string>{"disk full"});
    // The record belongs to the application and not to the form, so without this it would still be
    // there for later tests.
    application().clear();
    EXPECT_TRUE(application().handlerExceptions().empty());
}

// The observer is the path by which a view follows the model: it learns which property of which
// control changed, also for changes made by code. It is attached after the edit is made, so the
// list holds just the two changes below.
TEST_F(ControlsTest, ObserverHearsModelChangesButNoHandlerRunsForThem) {
    struct Recorder : FormObserver {
        std::vector<std::pair<std::string, Prop>> changes;
        void controlChanged(Control& c, Prop p) override { changes.emplace_back(c.name(), p); }
    } recorder;
    auto* edit = form.make<Edit>(nullptr, "Edit1");
    form.setObserver(&recorder);
    edit->setColor(colors::Red);
    edit->setText("x");
    // The recorder is local and the form lives on until the fixture is freed, so the pointer has
    // to be taken back here.
    form.setObserver(nullptr);
    EXPECT_EQ(recorder.changes,
              (std::vector<std::pair<std::string, Prop>>{{"Edit1", Prop::Color}, {"Edit1", Prop::Text}}));
}

// The two sizing flags limit only the user; they are off at first, and the same call that was
// ignored works once they are on. Resizing one column or row leaves its neighbours at the default,
// and a height of -4 is raised to 1.
TEST_F(ControlsTest, StringGridResizesByTheUserOnlyWhereItAllowsIt) {
    auto* grid = form.make<StringGrid>(nullptr, "StringGrid1");
    grid->setDefaultColWidth(50);
    grid->setDefaultRowHeight(18);
    grid->userSetColWidth(1, 80);
    grid->userSetRowHeight(1, 30);
    EXPECT_EQ(grid->colWidth(1), 50);
    EXPECT_EQ(grid->rowHeight(1), 18);
    grid->setColSizing(true);
    grid->setRowSizing(true);
    grid->userSetColWidth(1, 80);
    grid->userSetRowHeight(2, 30);
    grid->userSetColWidth(9, 80);   // no such column
    grid->userSetRowHeight(3, -4);  // at least a pixel
    EXPECT_EQ(grid->colWidth(1), 80);
    EXPECT_EQ(grid->colWidth(2), 50);
    EXPECT_EQ(grid->rowHeight(2), 30);
    EXPECT_EQ(grid->rowHeight(3), 1);
    EXPECT_EQ(grid->rowHeight(1), 18);
}

// A user's edit needs a grid set editable and a cell outside the fixed ones. Reading outside the 3
// by 3 cells gives an empty text instead of failing.
TEST_F(ControlsTest, StringGridReportsUserEditsOfEditableCells) {
    auto* grid = form.make<StringGrid>(nullptr, "StringGrid1");
    grid->setColCount(3);
    grid->setRowCount(3);
    grid->setEditable(true);
    std::string seen;
    grid->OnSetEditText = [&](Control&, int c, int r, const std::string& v) {
        seen = std::to_string(c) + "," + std::to_string(r) + "=" + v;
    };
    grid->userSetCell(0, 0, "fixed");   // fixed cell: refused
    grid->userSetCell(2, 1, "4.7");
    EXPECT_EQ(seen, "2,1=4.7");
    EXPECT_EQ(grid->cell(0, 0), "");
    EXPECT_EQ(grid->cell(9, 9), "");
}

}  // namespace
