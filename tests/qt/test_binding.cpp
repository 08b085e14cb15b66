// The binding follows the model without echo, passes user actions in through
// the controls' user entry points, and mirrors what the model shows.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

#include "qt/convert.h"
#include "qt/qt_services.h"
#include "qt_fixture.h"

namespace {

using namespace platform;

class Binding : public qttest::QtTest {
protected:
    /// Shows the form as the program does and lets its first paint run.
    void showForm(Form& form) {
        form.show();
        settle();
    }
    // Sends the event straight to `w`, so its handlers have run when this returns. The button
    // fields follow Qt's rules: a release no longer lists its button among the held ones, and a
    // move names no button of its own but reports `button` as held, which makes a move after a
    // press a drag.
    static void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), type == QEvent::MouseMove ? Qt::NoButton : button,
                      buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(Binding, ModelTextReachesTheEditWithoutComingBackAsAUserChange) {
    Form& form = makeForm("Form1");
    auto* edit = form.make<Edit>(nullptr, "Edit1");
    edit->setBounds(10, 10, 100, 21);
    int changes = 0;
    edit->OnChange = [&](Control&) { ++changes; };
    showForm(form);
    auto* line = qobject_cast<QLineEdit*>(widget(*edit));
    ASSERT_NE(line, nullptr);

    edit->setText("12,5");
    settle();
    EXPECT_EQ(line->text(), "12,5");
    EXPECT_EQ(changes, 1);   // the model's own cascade, nothing from the widget

    // Puts the caret behind the last character wherever the model's update left it, so that the
    // typed 7 turns "12,5" into "12,57".
    QTest::keyClick(line, Qt::Key_End);
    QTest::keyClicks(line, "7");
    EXPECT_EQ(edit->text(), "12,57");
    EXPECT_EQ(changes, 2);
}

TEST_F(Binding, AHandlerThatRewritesTheTextIsShownInTheWidget) {
    Form& form = makeForm("Form1");
    auto* edit = form.make<Edit>(nullptr, "Edit1");
    edit->setBounds(10, 10, 100, 21);
    // The fourth typed character makes the text "abcd", and the handler cuts it back to "abc"
    // while the widget's own change is still being handled. The nested setText raises OnChange
    // again, but three characters are not more than three, so the recursion ends there.
    edit->OnChange = [edit](Control&) {
        if (edit->text().size() > 3) edit->setText(edit->text().substr(0, 3));
    };
    showForm(form);
    auto* line = qobject_cast<QLineEdit*>(widget(*edit));
    QTest::keyClicks(line, "abcd");
    EXPECT_EQ(edit->text(), "abc");
    // The widget has to take the shortened text although it was the source of the change; a guard
    // against echo that ignored model changes during user input would leave "abcd" here.
    EXPECT_EQ(line->text(), "abc");
}

TEST_F(Binding, TickBoxesFollowTheModelAndRadioSiblingsAreUntickedByIt) {
    Form& form = makeForm("Form1");
    auto* box = form.make<CheckBox>(nullptr, "CheckBox1");
    box->setBounds(10, 10, 100, 17);
    box->setCaption("Auto panel");
    auto* r1 = form.make<RadioButton>(nullptr, "RadioButton1");
    r1->setBounds(10, 40, 100, 17);
    r1->setCaption("closed");
    auto* r2 = form.make<RadioButton>(nullptr, "RadioButton2");
    r2->setBounds(10, 60, 100, 17);
    r2->setCaption("vented");
    int boxClicks = 0, r2Clicks = 0;
    box->OnClick = [&](Control&) { ++boxClicks; };
    r2->OnClick = [&](Control&) { ++r2Clicks; };
    // Ticked before there is a window, so the radio button's widget has to pick up its first state
    // from the model when it is built.
    r1->setChecked(true);
    showForm(form);

    auto* qbox = qobject_cast<QCheckBox*>(widget(*box));
    QTest::mouseClick(qbox, Qt::LeftButton);
    EXPECT_TRUE(box->checked());
    EXPECT_TRUE(qbox->isChecked());
    EXPECT_EQ(boxClicks, 1);
    box->setChecked(false);
    EXPECT_FALSE(qbox->isChecked());
    EXPECT_EQ(boxClicks, 2);   // the model's cascade; the widget adds none

    QTest::mouseClick(qobject_cast<QRadioButton*>(widget(*r2)), Qt::LeftButton);
    EXPECT_TRUE(r2->checked());
    EXPECT_FALSE(r1->checked());
    // The sibling's widget is checked as well as the model, since both have to agree after one
    // click on the other button.
    EXPECT_FALSE(qobject_cast<QRadioButton*>(widget(*r1))->isChecked());
    EXPECT_EQ(r2Clicks, 1);
}

TEST_F(Binding, ComboChoicesFromCodeRunNoHandlerWhileTheUsersRunClickThenChange) {
    Form& form = makeForm("Form1");
    auto* combo = form.make<ComboBox>(nullptr, "ComboBox1");
    combo->setStyle(ComboStyle::DropDownList);
    combo->setBounds(10, 10, 120, 21);
    combo->setItems({"deutsch", "english", "français"});
    std::string events;
    combo->OnClick = [&](Control&) { events += "click "; };
    combo->OnChange = [&](Control&) { events += "change "; };
    showForm(form);
    auto* q = qobject_cast<QComboBox*>(widget(*combo));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->count(), 3);

    // Moving the widget's index makes QComboBox emit its change signal, which must not be taken
    // for a choice by the user.
    combo->setItemIndex(1);
    EXPECT_EQ(q->currentIndex(), 1);
    EXPECT_EQ(events, "");

    // setCurrentIndex() alone does not emit activated(), which Qt keeps for user choices, so the
    // test emits it by hand after moving the index.
    q->setCurrentIndex(2);
    emit q->activated(2);   // what the popup does when the user picks an item
    EXPECT_EQ(combo->itemIndex(), 2);
    EXPECT_EQ(combo->text(), "français");
    // The order matters as well as the count: OnClick runs first, then OnChange, each of them
    // once.
    EXPECT_EQ(events, "click change ");
}

TEST_F(Binding, ListChoicesFromCodeRunNoHandlerWhileTheUsersClickDoes) {
    Form& form = makeForm("Form1");
    auto* list = form.make<ListBox>(nullptr, "ListBox1");
    list->setBounds(10, 10, 120, 80);
    list->setItems({"slot 1", "slot 2", "slot 3"});
    int clicks = 0;
    list->OnClick = [&](Control&) { ++clicks; };
    showForm(form);
    auto* q = qobject_cast<QListWidget*>(widget(*list));
    ASSERT_NE(q, nullptr);

    list->setItemIndex(1);   // the list widget would tell this change back
    EXPECT_EQ(q->currentRow(), 1);
    EXPECT_EQ(clicks, 0);

    // visualItemRect() is in viewport coordinates, and the viewport is also the widget that gets a
    // list's mouse events, so the click goes there and not to the list widget itself.
    const QRect row = q->visualItemRect(q->item(2));
    QTest::mouseClick(q->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(list->itemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(q->viewport(), Qt::LeftButton, {}, row.center());   // the chosen one again
    // Clicking the chosen row again changes no row, so this click cannot be derived from a row
    // change signal alone.
    EXPECT_EQ(clicks, 2);
}

TEST_F(Binding, AGridCellShowsTheColourSetForItAndTheGridsOnceItIsReset) {
    Form& form = makeForm("Form1");
    auto* grid = form.make<StringGrid>(nullptr, "StringGrid1");
    grid->setColCount(3);
    grid->setRowCount(3);
    // The model addresses cells as column, row and QTableWidget as row, column: the model's (2, 1)
    // is item(1, 2) below.
    grid->setCell(2, 1, "abc");
    grid->setCellColor(2, 1, colors::Red);
    grid->setCellColor(9, 9, colors::Red);   // outside the grid: nothing
    showForm(form);
    auto* q = qobject_cast<QTableWidget*>(widget(*grid));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->item(1, 2)->background().color(), qtbind::toQColor(colors::Red));
    // A cell without a colour of its own has no brush at all, which lets the grid's colour show
    // through.
    EXPECT_EQ(q->item(2, 2)->background().style(), Qt::NoBrush);
    // Setting the grid's own colour is how a cell is reset: the item must lose its brush, not get
    // one that happens to have the same colour.
    grid->setCellColor(2, 1, grid->color());
    settle();
    EXPECT_EQ(grid->cellColor(2, 1), grid->color());
    EXPECT_EQ(q->item(1, 2)->background().style(), Qt::NoBrush);
}

TEST_F(Binding, TheUserDragsAGridsLinesOnlyWhereTheGridAllowsIt) {
    Form& form = makeForm("Form1");
    auto* grid = form.make<StringGrid>(nullptr, "StringGrid1");
    grid->setBounds(10, 10, 300, 150);
    grid->setColCount(4);
    grid->setRowCount(4);
    grid->setDefaultColWidth(50);
    grid->setDefaultRowHeight(18);
    grid->setColSizing(true);
    showForm(form);
    auto* q = qobject_cast<QTableWidget*>(widget(*grid));
    ASSERT_NE(q, nullptr);
    QWidget* v = q->viewport();
    // Column 1's right line in the fixed row, dragged 30 pixels to the right.
    const int line = q->columnViewportPosition(1) + q->columnWidth(1);
    // y = 9 is halfway down the fixed row, which is 18 pixels high. Dragging the line by 30 pixels
    // widens column 1 from 50 to 80.
    sendMouse(v, QEvent::MouseButtonPress, {line, 9});
    sendMouse(v, QEvent::MouseMove, {line + 30, 9});
    sendMouse(v, QEvent::MouseButtonRelease, {line + 30, 9});
    EXPECT_EQ(grid->colWidth(1), 80);
    EXPECT_EQ(q->columnWidth(1), 80);
    // The neighbour keeps its width: the drag moves the following columns along and takes nothing
    // from them.
    EXPECT_EQ(grid->colWidth(2), 50);
    // Rows are not to be resized in this grid: the drag selects instead.
    const int below = q->rowViewportPosition(1) + q->rowHeight(1);
    // x = 20 lies in the fixed column, 50 pixels wide, where row lines would be gripped if the
    // grid allowed it.
    sendMouse(v, QEvent::MouseButtonPress, {20, below});
    sendMouse(v, QEvent::MouseMove, {20, below + 20});
    sendMouse(v, QEvent::MouseButtonRelease, {20, below + 20});
    EXPECT_EQ(grid->rowHeight(1), 18);
    // The same drag is repeated with row sizing switched on, so the flag is the one difference: 18
    // + 20 gives a height of 38.
    grid->setRowSizing(true);
    settle();
    sendMouse(v, QEvent::MouseButtonPress, {20, below});
    sendMouse(v, QEvent::MouseMove, {20, below + 20});
    sendMouse(v, QEvent::MouseButtonRelease, {20, below + 20});
    EXPECT_EQ(grid->rowHeight(1), 38);
    // A column line away from the fixed row is the cells' border, not a grip.
    const int line2 = q->columnViewportPosition(2) + q->columnWidth(2);
    // Five pixels into row 2, well below the fixed row. Column sizing is still on, so it is the
    // place of the press alone that keeps column 2 at 50.
    sendMouse(v, QEvent::MouseButtonPress, {line2, q->rowViewportPosition(2) + 5});
    sendMouse(v, QEvent::MouseMove, {line2 + 25, q->rowViewportPosition(2) + 5});
    sendMouse(v, QEvent::MouseButtonRelease, {line2 + 25, q->rowViewportPosition(2) + 5});
    EXPECT_EQ(grid->colWidth(2), 50);
}

TEST_F(Binding, ARedEditLooksRed) {
    Form& form = makeForm("Form1");
    auto* edit = form.make<Edit>(nullptr, "Edit1");
    edit->setBounds(20, 20, 120, 24);
    edit->setText("abc");
    showForm(form);
    edit->setColor(colors::Red);
    // No settle() stands between the colour change and the picture, so image() has to show the
    // model's current colour by itself.
    const QImage image = window(form).image();
    // Right of the text, inside the frame.
    const QPoint probe = window(form).client()->mapTo(&window(form), QPoint(20 + 110, 20 + 12));
    // The probe is at x = 130 in an edit reaching from 20 to 140, and at half its height. It is
    // mapped from the client area to the window because the image covers the whole window.
    EXPECT_TRUE(qttest::near(image.pixelColor(probe), Qt::red, 30));
    edit->setColor(colors::Window);
    const QImage back = window(form).image();
    EXPECT_TRUE(qttest::near(back.pixelColor(probe), qtbind::toQColor(colors::Window), 30));
}

TEST_F(Binding, AGaugesPercentageStandsOutFromItsBar) {
    Form& form = makeForm("Form1");
    auto* gauge = form.make<Gauge>(nullptr, "Gauge1");
    gauge->setBounds(20, 20, 200, 24);
    gauge->setForeColor(colors::Blue);
    gauge->setProgress(100);   // the whole text over the bar
    showForm(form);
    const QImage image = window(form).image();
    int light = 0, dark = 0;
    // The scan stays two pixels inside the gauge's bounds of 20..220 by 20..44, so that its frame
    // is not counted as text.
    for (int x = 22; x < 218; ++x)
        for (int y = 22; y < 42; ++y) {
            const QColor c = image.pixelColor(window(form).client()->mapTo(&window(form), QPoint(x, y)));
            // Pure blue is 255 away from white in red and green, and 255 away from black in blue,
            // so with a tolerance of 60 the bar itself counts as neither. Smoothed edges between
            // white and blue keep their full blue channel and cannot count as dark.
            if (qttest::near(c, Qt::white, 60)) ++light;
            if (qttest::near(c, Qt::black, 60)) ++dark;
        }
    EXPECT_GT(light, 10) << "the percentage in white over the blue bar";
    EXPECT_EQ(dark, 0) << "no black text on blue";
}

TEST_F(Binding, ADisabledEditShowsItsValueReadOnlyWithNormalText) {
    Form& form = makeForm("Form1");
    auto* edit = form.make<Edit>(nullptr, "Edit1");
    edit->setBounds(20, 20, 120, 24);
    edit->setText("41,3");
    showForm(form);
    // The model's disabled state is shown by three other properties of the line edit: still
    // enabled, but read-only and out of reach of the focus.
    edit->setEnabled(false);
    settle();
    auto* line = qobject_cast<QLineEdit*>(widget(*edit));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isEnabled()) << "disabled text would be pale";
    EXPECT_TRUE(line->isReadOnly());
    EXPECT_EQ(line->focusPolicy(), Qt::NoFocus);
    // keyClicks() delivers to the given widget even without focus, so it is the read-only state
    // that has to turn the 7 away.
    QTest::keyClicks(line, "7");
    EXPECT_EQ(edit->text(), "41,3");
    edit->setEnabled(true);
    settle();
    EXPECT_FALSE(line->isReadOnly());
}

TEST_F(Binding, TickBoxesAndLabelsAreTransparentAndGroupBoxesTakeTheWindowsColour) {
    Form& form = makeForm("Form1");
    auto* group = form.make<GroupBox>(nullptr, "GroupBox1");
    group->setBounds(10, 10, 200, 100);
    auto* box = form.make<CheckBox>(group, "CheckBox1");
    box->setBounds(10, 20, 120, 17);
    auto* label = form.make<Label>(nullptr, "Label1");
    label->setBounds(10, 120, 120, 17);
    showForm(form);
    // Changed after the window is shown, so the group box's palette has to follow the form's
    // colour while it is on screen and not just when it is built.
    form.setColor(colors::White);
    settle();
    // Without automatic filling the parent's background shows through, which is what makes these
    // two transparent.
    EXPECT_FALSE(widget(*box)->autoFillBackground());
    EXPECT_FALSE(widget(*label)->autoFillBackground());
    EXPECT_TRUE(widget(*group)->autoFillBackground());
    EXPECT_EQ(widget(*group)->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(Binding, TheTabKeyGoesThroughAContainersControlsAlsoWhenItIsShownLater) {
    // Walks Qt's circular focus chain from `w` to the next widget that Tab would stop at, passing
    // over containers and other widgets without Qt::TabFocus. The step comes before the test, so
    // `w` itself is returned only after a full round. The chain must hold at least one tab stop,
    // or the loop would not end.
    const auto nextTabStop = [](QWidget* w) {
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    for (const bool hiddenAtFirst : {false, true}) {
        SCOPED_TRACE(hiddenAtFirst ? "panel shown later" : "panel shown with the form");
        // The forms of both rounds live in the application until TearDown, so they get different
        // names.
        Form& form = makeForm(hiddenAtFirst ? "Form2" : "Form1");
        auto* first = form.make<Edit>(nullptr, "Edit1");
        first->setBounds(10, 10, 100, 21);
        auto* panel = form.make<Panel>(nullptr, "Panel1");
        panel->setBounds(10, 40, 200, 100);
        panel->setVisible(!hiddenAtFirst);
        auto* inner = form.make<Edit>(panel, "Edit2");
        inner->setBounds(10, 10, 100, 21);
        auto* last = form.make<Edit>(nullptr, "Edit3");
        last->setBounds(10, 150, 100, 21);
        showForm(form);
        if (hiddenAtFirst) {
            EXPECT_EQ(widget(*panel), nullptr);   // built when first shown
            // Inner has no widget at this point, so the text can reach the screen only by being
            // read from the model when the panel is built.
            inner->setText("changed while hidden");
            panel->setVisible(true);
            settle();
            auto* line = qobject_cast<QLineEdit*>(widget(*inner));
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->text(), "changed while hidden");
            EXPECT_TRUE(line->isVisible());
        }
        // Qt puts newly made widgets at the end of the focus chain. A panel built late would
        // therefore come after Edit3, unless the binding moves its controls into the model's
        // order: Edit1, Edit2, Edit3.
        EXPECT_EQ(nextTabStop(widget(*first)), widget(*inner));
        EXPECT_EQ(nextTabStop(widget(*inner)), widget(*last));
    }
}

TEST_F(Binding, AFixedWidthLabelCutsALongCaptionWithAnEllipsis) {
    Form& form = makeForm("Form1");
    auto* label = form.make<Label>(nullptr, "Label1");
    // With automatic sizing off, the 80 pixels hold and the caption has to give way.
    label->setAutoSize(false);
    label->setBounds(10, 10, 80, 17);
    label->setCaption("Korvalde Standard 30 cm with a very long name indeed");
    showForm(form);
    auto* text = qobject_cast<QLabel*>(widget(*label));
    ASSERT_NE(text, nullptr);
    // QLabel does not shorten plain text by itself, so the widget's text must already be the cut
    // one, ending in the single character U+2026 and not in three dots.
    EXPECT_TRUE(text->text().endsWith(QChar(0x2026)));
    // Measured with the label's own font, and with the ellipsis included in the 80 pixels.
    EXPECT_LE(text->fontMetrics().horizontalAdvance(text->text()), 80);
}

TEST_F(Binding, RepaintRequestsAreCoalescedAndTheSurfaceIsShown) {
    Form& form = makeForm("Form1");
    int paints = 0;
    form.OnPaint = [&](Control&) {
        ++paints;
        form.canvas().brush.color = colors::Blue;
        form.canvas().fillRect({0, 0, 50, 40});
    };
    showForm(form);
    // Building and showing the window may ask for several repaints, yet the handler has to run
    // just once.
    EXPECT_EQ(paints, 1);
    // Three requests before the event loop gets its turn must lead to a single further run of
    // OnPaint, so the count goes from 1 to 2.
    form.invalidate();
    form.invalidate();
    form.invalidate();
    settle();
    EXPECT_EQ(paints, 2);
    const QImage image = window(form).client()->grab().toImage();
    EXPECT_TRUE(qttest::near(image.pixelColor(10, 10), Qt::blue));
    // x = 60 is to the right of the 50 pixel wide rectangle, so the form's own colour must be
    // there.
    EXPECT_TRUE(qttest::near(image.pixelColor(60, 10), qtbind::toQColor(colors::BtnFace)));
}

TEST_F(Binding, MouseEventsReachTheControlUnderThemOnly) {
    Form& form = makeForm("Form1");
    auto* panel = form.make<Panel>(nullptr, "Panel1");
    panel->setBounds(10, 10, 200, 100);
    auto* label = form.make<Label>(panel, "Label1");
    label->setBounds(10, 10, 60, 16);
    label->setCaption("Vb");
    auto* box = form.make<PaintBox>(panel, "PaintBox1");
    box->setBounds(100, 10, 80, 60);
    int labelClicks = 0, panelClicks = 0;
    Point moved{-1, -1};
    label->OnClick = [&](Control&) { ++labelClicks; };
    panel->OnClick = [&](Control&) { ++panelClicks; };
    box->OnMouseMove = [&](Control&, ShiftState, int x, int y) { moved = {x, y}; };
    showForm(form);

    // Qt passes a mouse event that a widget ignores on to its parent. The label has to accept the
    // press and release, or the panel would count a click as well.
    sendMouse(widget(*label), QEvent::MouseButtonPress, {5, 5});
    sendMouse(widget(*label), QEvent::MouseButtonRelease, {5, 5});
    EXPECT_EQ(labelClicks, 1);
    EXPECT_EQ(panelClicks, 0);
    sendMouse(widget(*box), QEvent::MouseMove, {7, 9});
    // The handler gets coordinates relative to the paint box, not to the panel or the form.
    EXPECT_EQ(moved, (Point{7, 9}));
}

TEST_F(Binding, TheWheelTurnsNotchesOnTheFormsSurface) {
    Form& form = makeForm("Form1");
    int down = 0, up = 0;
    Point at{-1, -1};
    form.OnMouseWheelDown = [&](Control&, ShiftState, int x, int y) {
        ++down;
        at = {x, y};
    };
    form.OnMouseWheelUp = [&](Control&, ShiftState, int, int) { ++up; };
    showForm(form);
    QWidget* surface = window(form).client();
    // Qt reports 120 units for one notch of a common wheel, positive when turned away from the
    // user, so -240 is two notches down.
    const auto turn = [&](int delta) {
        QWheelEvent e(QPointF(30, 40), surface->mapToGlobal(QPointF(30, 40)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(surface, &e);
    };
    turn(-240);   // two notches towards the user
    EXPECT_EQ(down, 2);
    EXPECT_EQ(at, (Point{30, 40}));
    turn(120);
    turn(30);     // part of a notch on a fine wheel still counts once
    // One run for the full notch of 120 and one for the 30: a part is rounded up to a notch and
    // not saved up until 120 is reached.
    EXPECT_EQ(up, 2);
}

TEST_F(Binding, EscapeInAnEditClicksTheFormsCancelButton) {
    Form& form = makeForm("Form1");
    auto* edit = form.make<Edit>(nullptr, "Edit1");
    edit->setBounds(10, 10, 100, 21);
    auto* cancel = form.make<Button>(nullptr, "Button1");
    cancel->setBounds(10, 40, 75, 25);
    cancel->setCancel(true);
    int clicks = 0;
    cancel->OnClick = [&](Control&) { ++clicks; };
    showForm(form);
    // The key goes to the edit, which has no use for Escape. It has to be passed on to the form,
    // which finds the button marked as cancel.
    QTest::keyClick(widget(*edit), Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Binding, KeyHandlersCanSwallowOrReplaceTypedCharacters) {
    Form& form = makeForm("Form1");
    auto* edit = form.make<Edit>(nullptr, "Edit1");
    edit->setBounds(10, 10, 100, 21);
    // The handler gets the character by reference before it is inserted: a changed value replaces
    // it, and 0 drops it. "1x.5" thus becomes "1,5".
    edit->OnKeyPress = [](Control&, char& key) {
        if (key == '.') key = ',';
        if (key == 'x') key = 0;
    };
    showForm(form);
    QTest::keyClicks(widget(*edit), "1x.5");
    EXPECT_EQ(edit->text(), "1,5");
}

TEST_F(Binding, TheMainMenuFollowsItsItems) {
    Form& form = makeForm("Form1");
    auto* menu = form.createMainMenu();
    auto* file = menu->add("File1", "&Datei");
    auto* save = file->add("Save1", "&Speichern");
    int saves = 0;
    save->OnClick = [&](Control&) { ++saves; };
    showForm(form);
    auto* bar = window(form).findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    QMenu* fileMenu = bar->actions()[0]->menu();
    ASSERT_NE(fileMenu, nullptr);
    // value(0) gives a null pointer for an empty menu, so the assertion below reports it and the
    // test does not read past the list.
    QAction* saveAction = fileMenu->actions().value(0);
    ASSERT_NE(saveAction, nullptr);
    EXPECT_EQ(saveAction->text(), "&Speichern");

    saveAction->trigger();
    EXPECT_EQ(saves, 1);
    // Both changes have to reach the existing action at once; there is no settle() before the
    // checks.
    save->setChecked(true);
    save->setEnabled(false);
    EXPECT_TRUE(saveAction->isChecked());
    EXPECT_FALSE(saveAction->isEnabled());

    file->add("End1", "&Beenden");   // items added later appear once the event is done
    settle();
    // The menu is fetched again, because adding an item may have rebuilt it. The earlier fileMenu
    // and saveAction must not be relied on from here.
    fileMenu = bar->actions()[0]->menu();
    ASSERT_EQ(fileMenu->actions().size(), 2);
    EXPECT_EQ(fileMenu->actions()[1]->text(), "&Beenden");
}

TEST_F(Binding, TheCloseButtonAsksTheModelWhichMayRefuse) {
    makeForm("Form1");
    Form& tool = makeForm("portform");
    bool allow = false;
    // The handler reads `allow` through its reference each time it is asked, so the same handler
    // first refuses and later agrees.
    tool.OnCloseQuery = [&](Control&, bool& canClose) { canClose = allow; };
    showForm(tool);
    ASSERT_TRUE(window(tool).isVisible());
    window(tool).close();
    // After a refusal, the model and the window must both still be visible; a window that closed
    // by itself would leave the two in disagreement.
    EXPECT_TRUE(tool.visible());
    EXPECT_TRUE(window(tool).isVisible());
    allow = true;
    window(tool).close();
    EXPECT_FALSE(tool.visible());
    EXPECT_FALSE(window(tool).isVisible());
}

TEST_F(Binding, TimersTickThroughTheEventLoop) {
    Form& form = makeForm("Form1");
    auto* timer = form.make<Timer>(nullptr, "Timer1");
    timer->setInterval(5);
    int ticks = 0;
    timer->OnTimer = [&](Control&) { ++ticks; };
    // The form is never shown in this test, and the binding is told about the timer directly.
    binding_->timerChanged(*timer);
    // Waits for at most 400 * 5 = 2000 ms but stops at the first tick, so a slow machine gets time
    // and a fast one loses none.
    for (int i = 0; i < 400 && ticks == 0; ++i) QTest::qWait(5);
    EXPECT_GT(ticks, 0);
    timer->setTimerEnabled(false);
    binding_->timerChanged(*timer);
    const int stopped = ticks;
    // 30 ms would be six more intervals, enough for a timer that was left running to show itself.
    QTest::qWait(30);
    EXPECT_EQ(ticks, stopped);
}

TEST_F(Binding, ACentredWindowIsCentredOnItsFirstShowingAndEveryWindowLaterStaysWhereTheUserLeftIt) {
    Form& form = makeForm("gueten", 347, 284);
    form.setPosition(FormPosition::ScreenCenter);
    showForm(form);
    qtbind::FormWindow& w = window(form);
    const QRect area = w.screen()->availableGeometry();
    const QPoint off = w.frameGeometry().center() - area.center();
    // One pixel of difference is allowed, because centring an odd width such as 347 and
    // QRect::center() both work in whole pixels.
    EXPECT_LE(std::abs(off.x()), 1) << off.x();
    EXPECT_LE(std::abs(off.y()), 1) << off.y();

    const QPoint dragged = area.topLeft() + QPoint(15, 25);
    // move() places the frame and not the client area, which is why frameGeometry() is compared
    // below.
    w.move(dragged);   // the user moves it, then closes and reopens it
    form.hide();
    settle();
    // The position is still ScreenCenter at this second showing, so the binding must remember that
    // the window has already been placed once.
    showForm(form);
    EXPECT_EQ(w.frameGeometry().topLeft(), dragged);

    // A window in its designed place keeps where the user left it as well.
    Form& designed = makeForm("swerte", 300, 200);
    showForm(designed);
    const QPoint elsewhere = area.topLeft() + QPoint(35, 45);
    window(designed).move(elsewhere);
    designed.hide();
    settle();
    showForm(designed);
    EXPECT_EQ(window(designed).frameGeometry().topLeft(), elsewhere);

    // Larger than the screen: its title bar stays in view.
    Form& large = makeForm("dezibelarea", area.width() + 300, area.height() + 200);
    large.setPosition(FormPosition::ScreenCenter);
    showForm(large);
    // Plain centring would put the corner 150 pixels to the left of the area and 100 above it,
    // even without a frame. It is held at the area's top left corner, where the title bar can be
    // reached.
    EXPECT_EQ(window(large).frameGeometry().topLeft(), area.topLeft());
}

TEST_F(Binding, AFixedBorderKeepsTheWindowAtTheProgramsSizeAndOffersNoMaximise) {
    struct Case {
        FormBorder border;
        bool resizable, minimise, maximise;
    };
    // Single and Dialog are both fixed in size and differ only in the minimise button.
    const Case cases[] = {
        {FormBorder::Sizeable, true, true, true},
        {FormBorder::Single, false, true, false},
        {FormBorder::Dialog, false, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        // The trace above shows the index of the case, 0 to 2, while the forms are named Form1 to
        // Form3.
        Form& form = makeForm("Form" + std::to_string(++n), 493, 475);
        form.setBorderStyle(c.border);
        showForm(form);
        qtbind::FormWindow& w = window(form);
        const Qt::WindowFlags flags = w.windowFlags();
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minimise);
        EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), c.maximise);
        // A fixed size is expressed by equal minimum and maximum sizes, which keep the frame from
        // being dragged.
        EXPECT_EQ(w.minimumSize() == w.maximumSize(), !c.resizable);

        // For a fixed window Qt clamps this to the equal limits, so the model stays at 493 by 475.
        // A sizeable one has to report its new size back to the form.
        w.resize(600, 560);   // as a drag on the frame asks
        settle();
        EXPECT_EQ(form.clientWidth(), c.resizable ? 600 : 493);
        EXPECT_EQ(form.clientHeight(), c.resizable ? 560 : 475);

        // For a fixed border the limits have to move along with the new size, or the window would
        // be clamped to the old one.
        form.setClientSize(520, 400);   // the program itself may still size it
        EXPECT_EQ(w.size(), QSize(520, 400));
    }
}

TEST_F(Binding, ABorderMadeFixedWhileShownKeepsTheWindowShownInItsPlace) {
    Form& form = makeForm("Form1", 300, 200);
    showForm(form);
    qtbind::FormWindow& w = window(form);
    const QPoint at = w.pos();
    // Qt hides a window when its flags are changed, and may place it anew. The binding therefore
    // has to show it again and put it back where it was.
    form.setBorderStyle(FormBorder::Single);
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.pos(), at);
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    form.setBorderStyle(FormBorder::Sizeable);
    // Checked without settle(): the limits are lifted as soon as the border changes.
    EXPECT_NE(w.minimumSize(), w.maximumSize());
}

TEST_F(Binding, ARealDialogInATestIsReportedAndClosedInsteadOfHanging) {
    // Called directly, while the scripted services stay the installed ones, so a real modal box
    // opens and blocks in its own event loop until the fixture's timer finds it.
    qtbind::QtServices real(*binding_);
    MessageRequest request;
    request.text = "Overwrite slot 1?";
    request.buttons = MsgButtons::YesNo;
    // Starts as Yes so that the No expected below can only come from the call.
    MsgResult answer = MsgResult::Yes;
    // The macro catches the guard's failure and requires exactly one with this text, so the test
    // passes only if the dialog was reported once.
    EXPECT_NONFATAL_FAILURE(answer = real.messageBox(request), "unexpected modal dialog");
    EXPECT_EQ(answer, MsgResult::No);
}

TEST_F(Binding, AHiddenWindowGivesBackItsNativeWindowAndWidgetsAndLooksTheSameWhenShownAgain) {
    Form& form = makeForm("Form1", 400, 260);
    int saves = 0;
    form.createMainMenu()->add("File1", "&Datei")->add("Save1", "&Speichern")->OnClick = [&](Control&) { ++saves; };
    form.OnPaint = [&](Control&) {   // a chart on the surface
        form.canvas().brush.color = colors::Blue;
        form.canvas().fillRect({300, 10, 80, 60});
    };
    auto* box = form.make<GroupBox>(nullptr, "GroupBox1");
    box->setBounds(10, 10, 180, 110);
    box->setCaption("Chassis");
    auto* edit = form.make<Edit>(box, "Edit1");
    edit->setBounds(10, 20, 120, 21);
    edit->setText("Lautsprecher");
    auto* other = form.make<Edit>(box, "Edit2");
    other->setBounds(10, 50, 120, 21);
    other->setText("12,5");
    auto* check = form.make<CheckBox>(box, "CheckBox1");
    check->setBounds(10, 80, 120, 17);
    check->setCaption("AutoSim");
    check->setChecked(true);
    auto* list = form.make<ListBox>(nullptr, "ListBox1");
    list->setBounds(200, 80, 100, 100);
    std::vector<std::string> items, lines;
    for (int i = 0; i < 60; ++i) items.push_back("Slot " + std::to_string(i));
    for (int i = 0; i < 40; ++i) lines.push_back("Zeile " + std::to_string(i));
    list->setItems(items);
    list->setItemIndex(3);
    auto* memo = form.make<Memo>(nullptr, "Memo1");
    memo->setBounds(10, 130, 180, 80);
    memo->setLines(lines);
    int enters = 0;
    // Both edits share one counter, so a focus that visits either of them on the way back would be
    // noticed.
    edit->OnEnter = other->OnEnter = [&](Control&) { ++enters; };
    showForm(form);
    // What only the widgets know: the user's scrolling, the focus, a selection
    // (with a caret that does not blink between the two pictures).
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    auto* text = qobject_cast<QPlainTextEdit*>(widget(*memo));
    QTextCursor memoCursor = text->textCursor();
    // Each of the first ten lines takes 8 positions, seven characters and the line break. 25 = 3 *
    // 8 + 1 is therefore in "Zeile 3", behind its first letter.
    memoCursor.setPosition(25);
    text->setTextCursor(memoCursor);
    qobject_cast<QListWidget*>(widget(*list))->verticalScrollBar()->setValue(30);
    text->verticalScrollBar()->setValue(20);
    widget(*other)->setFocus();
    settle();
    qobject_cast<QLineEdit*>(widget(*other))->setSelection(3, -2);   // "2,", selected backwards
    qtbind::FormWindow& w = window(form);
    const QImage before = w.image();
    const QRect place = w.geometry();
    // Setting the focus above is itself an entry, so the count starts afresh before the window is
    // hidden.
    enters = 0;

    form.hide();
    settle();
    // The native window and the widgets are gone once the events have run, while the FormWindow
    // object behind `w` lives on and can be used for the next showing.
    EXPECT_EQ(w.windowHandle(), nullptr);
    EXPECT_FALSE(w.testAttribute(Qt::WA_WState_Created));
    EXPECT_EQ(widget(*edit), nullptr);

    showForm(form);
    ASSERT_NE(w.windowHandle(), nullptr);
    EXPECT_EQ(w.geometry(), place);
    const QImage after = w.image();
    ASSERT_EQ(after.size(), before.size());
    // Every pixel is compared, so the scroll positions, the selection, the focus, the tick and the
    // painted chart all have to come back exactly.
    int differing = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) differing += after.pixel(x, y) != before.pixel(x, y);
    EXPECT_EQ(differing, 0);
    QApplication::setCursorFlashTime(flashTime);
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget(*other))->selectedText(), "2,");
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget(*other))->cursorPosition(), 1);
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(widget(*memo))->textCursor().position(), 25);
    EXPECT_EQ(w.focusWidget(), widget(*other));
    EXPECT_EQ(enters, 0);   // the focus came back with no focus change of the form
    // The menu is looked up from the window again, and triggering its item shows that it is still
    // connected to the model's handler.
    w.findChild<QMenuBar*>()->actions().value(0)->menu()->actions().value(0)->trigger();
    EXPECT_EQ(saves, 1);

    // What the form changes while its window is hidden is there on the next show.
    form.hide();
    settle();
    // These changes find no widgets to go to. The next showing has to take them from the model,
    // and what was remembered of the old widgets must not overwrite them.
    check->setChecked(false);
    other->setText("13");
    showForm(form);
    EXPECT_FALSE(qobject_cast<QCheckBox*>(widget(*check))->isChecked());
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget(*other))->text(), "13");

    // A text the program shortened while the window was hidden keeps the cursor within it.
    qobject_cast<QLineEdit*>(widget(*other))->setCursorPosition(2);
    form.hide();
    settle();
    other->setText("7");
    // A message handler is a plain function pointer, so the lambda cannot capture anything and
    // reaches the list only because it is static. It is cleared for the case that the test runs
    // more than once in a process.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtWarningMsg) warnings << message;
        });
    // The handler is in place for this showing alone. QLineEdit warns when it is given a selection
    // start beyond its text, so restoring the old position 2 in "7" without a check would be
    // recorded.
    showForm(form);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("; ").toStdString();
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget(*other))->text(), "7");
    // The remembered position 2 is limited to the length of "7", which is 1.
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget(*other))->cursorPosition(), 1);
}

TEST_F(Binding, AWindowKeepsItsNativeWindowUntilTheEventThatHidItIsDoneAndWhileADialogOfItIsOpen) {
    Form& form = makeForm("Form1");
    auto* close = form.make<Button>(nullptr, "Button1");
    close->setBounds(10, 10, 80, 25);
    close->setCaption("Close");
    // The form is hidden while the button's own mouse handling is still running. Destroying the
    // widget at this point would leave Qt returning into a deleted object.
    close->OnClick = [&](Control&) { form.hide(); };
    showForm(form);
    qtbind::FormWindow& w = window(form);
    // Its own button hides it: the button's widget outlives its click.
    QTest::mouseClick(qobject_cast<QPushButton*>(widget(*close)), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    // The widget is still there right after the click; only settle() lets the release take place.
    EXPECT_NE(widget(*close), nullptr);
    settle();
    EXPECT_EQ(w.windowHandle(), nullptr);
    EXPECT_EQ(widget(*close), nullptr);

    showForm(form);
    // The dialog has the form's window as its parent, so releasing that window's native side would
    // pull it away from under a dialog that is still open.
    QDialog dialog(&w);
    dialog.show();
    form.hide();
    settle();
    // The form is hidden and the events have run, just as above, so the open dialog is the one
    // thing that keeps the native window and the widgets.
    EXPECT_NE(w.windowHandle(), nullptr);
    EXPECT_NE(widget(*close), nullptr);
}

}  // namespace
