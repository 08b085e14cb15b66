// Forms: the retained surface, showing, activation and closing.

#include <gtest/gtest.h>

#include "platform/form.h"
#include "platform/scripted_services.h"

using namespace platform;

namespace {

// Forms belong to the application, which is global, so each test must empty it or the next one
// would inherit its forms and its main form. They are freed before the fake is detached, while
// services are still installed.
struct FormTest : ::testing::Test {
    ScriptedServices fake;
    void SetUp() override { setServices(&fake); }
    void TearDown() override {
        application().clear();
        setServices(nullptr);
    }
    // With a log, the four events are written to it under the form's name. The name is captured by
    // value because the argument is gone after the call; the log is captured as a pointer, so the
    // vector has to live as long as events can run. The first form added becomes the main form.
    Form* addForm(const std::string& name, std::vector<std::string>* log = nullptr) {
        auto* f = application().addForm(std::make_unique<Form>(name));
        if (log) {
            f->OnShow = [log, name](Control&) { log->push_back(name + " show"); };
            f->OnActivate = [log, name](Control&) { log->push_back(name + " activate"); };
            f->OnDeactivate = [log, name](Control&) { log->push_back(name + " deactivate"); };
            f->OnPaint = [log, name](Control&) { log->push_back(name + " paint"); };
        }
        return f;
    }
};

// The canvas keeps a list of operations. Drawing at any time appends to it, and a repaint empties
// it before running OnPaint, so the text is lost and only the line returns.
TEST_F(FormTest, DrawingOutsideThePaintEventStaysUntilTheNextRepaint) {
    Form* f = addForm("Form1");
    f->setColor(colors::White);
    f->OnPaint = [f](Control&) {
        f->canvas().moveTo(0, 0);
        f->canvas().lineTo(10, 10);
    };
    f->show();
    fake.runPendingPaints();
    // One operation, not two: the move only sets the starting point.
    ASSERT_EQ(f->canvas().list().ops.size(), 1u);
    f->canvas().textOut(5, 5, "cursor");                 // drawn from a mouse handler, say
    EXPECT_EQ(f->canvas().list().ops.size(), 2u);
    f->repaint();                                         // erases, then paints again
    ASSERT_EQ(f->canvas().list().ops.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<draw::Line>(f->canvas().list().ops[0]));
    EXPECT_EQ(f->canvas().list().background, colors::White);
}

// Repainting a visible form reaches its paint boxes at once, without waiting for the pending
// paints.
TEST_F(FormTest, RepaintAlsoPaintsThePaintBoxesAndNothingWhileHidden) {
    Form* f = addForm("Form1");
    auto* box = f->make<PaintBox>(nullptr, "PaintBox1");
    int boxPaints = 0;
    box->OnPaint = [&](Control&) { ++boxPaints; };
    f->repaint();
    EXPECT_EQ(boxPaints, 0);
    f->show();
    f->repaint();
    EXPECT_EQ(boxPaints, 1);
}

// Showing and activation run inside show(), with the old form deactivated before the new one is
// activated. Painting is only queued, so both paints come after all of that, in the order of
// showing.
TEST_F(FormTest, ShowingRunsShowThenActivationAndAPaintLater) {
    std::vector<std::string> log;
    Form* main = addForm("Form1", &log);
    Form* other = addForm("closed", &log);
    main->show();
    other->show();
    fake.runPendingPaints();
    EXPECT_EQ(log, (std::vector<std::string>{"Form1 show", "Form1 activate", "closed show", "Form1 deactivate",
                                             "closed activate", "Form1 paint", "closed paint"}));
    log.clear();
    other->userClose();   // closing only hides; activation goes back
    EXPECT_FALSE(other->visible());
    EXPECT_EQ(log, (std::vector<std::string>{"closed deactivate", "Form1 activate"}));
    EXPECT_FALSE(application().terminated());
}

// Only a change of the active form runs the activation handlers, so a click on the form already in
// front repeats nothing.
TEST_F(FormTest, ReactivatingTheActiveFormRunsNothing) {
    std::vector<std::string> log;
    Form* main = addForm("Form1", &log);
    main->show();
    log.clear();
    main->userActivate();
    EXPECT_TRUE(log.empty());
}

// OnCloseQuery decides first: while it refuses, the form stays visible and the program goes on.
// Only the main form ends the program, unlike the second form closed above.
TEST_F(FormTest, ClosingTheMainFormEndsTheProgramUnlessRefused) {
    Form* main = addForm("Form1");
    main->show();
    bool allow = false;
    main->OnCloseQuery = [&](Control&, bool& canClose) { canClose = allow; };
    main->userClose();
    EXPECT_TRUE(main->visible());
    EXPECT_FALSE(application().terminated());
    allow = true;
    main->userClose();
    EXPECT_TRUE(application().terminated());
}

// Escape has no effect of its own here; it runs OnClick of the button marked as cancel, and that
// handler closes the form.
TEST_F(FormTest, EscapeClicksTheCancelButton) {
    Form* f = addForm("Form1");
    auto* cancel = f->make<Button>(nullptr, "Button1");
    cancel->setCancel(true);
    cancel->OnClick = [f](Control&) { f->close(); };
    f->show();
    f->userEscape();
    EXPECT_FALSE(f->visible());
}

// Position and border style are both told as Prop::Style, so an observer must read the form to
// learn which one changed. Of the five calls two repeat the current value, which leaves three
// notices.
TEST_F(FormTest, AFormIsPlacedAsDesignedAndSizeableUntilToldOtherwiseAndEachRealChangeIsTold) {
    struct Recorder : FormObserver {
        std::vector<Prop> changes;
        void controlChanged(Control&, Prop p) override { changes.push_back(p); }
    } recorder;
    Form* f = addForm("gueten");
    EXPECT_EQ(f->position(), FormPosition::Designed);
    EXPECT_EQ(f->borderStyle(), FormBorder::Sizeable);
    f->setObserver(&recorder);
    f->setPosition(FormPosition::ScreenCenter);
    f->setPosition(FormPosition::ScreenCenter);   // unchanged: nothing to tell
    f->setBorderStyle(FormBorder::Dialog);
    f->setBorderStyle(FormBorder::Dialog);
    f->setBorderStyle(FormBorder::Single);
    // The form outlives the local recorder, being freed only in TearDown.
    f->setObserver(nullptr);
    EXPECT_EQ(f->position(), FormPosition::ScreenCenter);
    EXPECT_EQ(f->borderStyle(), FormBorder::Single);
    EXPECT_EQ(recorder.changes, (std::vector<Prop>{Prop::Style, Prop::Style, Prop::Style}));
}

// The lookup ignores case, but names keep their spelling. An unknown name gives a null pointer, so
// callers have to check.
TEST_F(FormTest, ControlsAreFoundByNameWithoutRegardToCase) {
    Form* f = addForm("Chassisform");
    auto* edit = f->make<Edit>(nullptr, "Edit8");
    EXPECT_EQ(f->findControl("edit8"), edit);
    EXPECT_EQ(application().findForm("chassisForm"), f);
    EXPECT_EQ(f->findControl("Edit9"), nullptr);
}

}  // namespace

namespace {

// The application keeps hold of this variable until the form is freed and then writes to it, so it
// must not be a local of the test.
platform::Form* registeredForm = nullptr;

TEST(ApplicationTest, ARegisteredFormVariableIsClearedWhenTheFormsAreFreed) {
    // Passing the variable lets addForm fill it in and clear() set it back to null together with
    // the form.
    platform::application().addForm(std::make_unique<platform::Form>("Form1"), registeredForm);
    ASSERT_NE(registeredForm, nullptr);
    EXPECT_EQ(platform::application().mainForm(), registeredForm);
    platform::application().clear();
    EXPECT_EQ(registeredForm, nullptr) << "no dangling pointer to a freed form";
}

}  // namespace
