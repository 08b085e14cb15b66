/*
 * Builds the main window in code and links it to the module windows. The tables topMenus() and
 * windowOpeners() drive the menu, the opener buttons, their captions, their clicks and their
 * visibility; an entry's name is the key that ties a control to its table row. Controls must exist
 * before captions and handlers are set, because both find them by name. Hand-overs let other
 * modules tick the filter box or write to the chain list. Showing, activating and painting the
 * window each read the settings again, and modulesCreated later hides openers that have no window.
 */
#include "shell/main_window.h"

#include <string>

#include "core/main_panel.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "core/shared_records.h"
#include "core/window_color.h"
#include "shell/startup.h"
#include "shell/window_openers.h"
#include "platform/services.h"

using namespace platform;

TForm1* Form1 = nullptr;

namespace {

constexpr int kPanelLeft = 8;
constexpr int kPanelTop = 34;
constexpr int kPanelWidth = 804;
constexpr int kPanelHeight = 460;
// Tabs start 134 pixels apart, which leaves a gap of 4 between them. The sixth runs from 8 + 5 *
// 134 = 678 to 808, just inside the panels' right edge at 812.
constexpr int kTabWidth = 130;

/// The left edge of the tab of panel 1..6.
int tabLeft(int panel) { return kPanelLeft + (panel - 1) * 134; }

}  // namespace

TForm1::TForm1() : Form("Form1") {
    // The order matters: the menu and the panels create the controls that SetCaptionsGerman and
    // connectHandlers look up by name. The hand-overs are registered last, since their callbacks
    // use the check box, the list and the chain buttons.
    createControls();
    createPanels();
    createMenu();
    SetCaptionsGerman();
    connectHandlers();
    // Through the box, so that its own handler runs.
    FilterHandOver = frame::overallFilterOn.provide([this] { CheckBoxFilter->setChecked(true); });
    FilterOffHandOver = frame::overallFilterOff.provide([this] { CheckBoxFilter->setChecked(false); });
    // A step adds two lines to the list, heading and level, and a new chain empties the list
    // first. The undo and clear buttons are updated afterwards, because the chain is no longer
    // empty.
    ChainHandOver = frame::filterChainListed.provide([this](const frame::FilterChainListing& step) {
        if (step.newChain) ListBoxRCFilter->clearItems();
        ListBoxRCFilter->addItem(step.heading);
        ListBoxRCFilter->addItem(step.level);
        LabelRCFilterpanelMaxdB->setCaption(step.maxLabel);
        showChainUndo();
    });
    ChainLinesHandOver = frame::filterChainLines.provide([this] { return ListBoxRCFilter->items(); });
}

void TForm1::createControls() {
    // The panels span 8 to 812, so 8 pixels stay free on either side. Below them, from 494 on,
    // there is room for the AutoPanel box.
    setClientSize(820, 530);
    setBorderStyle(FormBorder::Single);   // nothing in it grows with the window
    for (int i = 1; i <= 6; ++i) {
        auto* tab = make<Label>(nullptr, "LabelPanel" + std::to_string(i));
        tab->setBounds(tabLeft(i) + 6, 12, kTabWidth - 10, 18);
        tab->setAutoSize(false);   // the whole tab's width takes the click
        tab->setCursor(Cursor::Hand);
        // The tag holds the panel number 1 to 6, because all six labels share one click handler.
        tab->setTag(i);
        // Bold from the start, as every panel switch sets them: showing the
        // window then restyles only the current tab.
        Font f = tab->font();
        f.bold = true;
        tab->setFont(f);
        TabLabel[std::size_t(i)] = tab;
    }
    AutoPanel = make<CheckBox>(nullptr, "AutoPanel");
    AutoPanel->setBounds(kPanelLeft, 502, 140, 20);
    AutoPanel->setChecked(true);
}

void TForm1::createPanels() {
    // The empty first name makes the index equal to the panel number.
    const char* names[] = {"", "PanelMess", "PanelLS", "PanelBoxsim", "PanelFilter", "Panel_RCFilter", "PanelButtons"};
    for (int i = 1; i <= 6; ++i) {
        auto* panel = make<Panel>(nullptr, names[i]);
        panel->setBounds(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
        panel->setBevelOuter(Bevel::Lowered);
        // The panels lie on top of each other, so all start hidden; FormShow brings up the first
        // one through ShowMainPanel.
        panel->setVisible(false);
        PanelOf[std::size_t(i)] = panel;
    }
    // These are second names for the same six panels, not further controls. They must be set
    // before the rows below are created, which use them as parents.
    PanelMess = PanelOf[1];
    PanelLS = PanelOf[2];
    PanelBoxsim = PanelOf[3];
    PanelFilter = PanelOf[4];
    Panel_RCFilter = PanelOf[5];
    PanelButtons = PanelOf[6];
    // Narrowed from 804 to make room for PanelAdvice, which starts at 8 + 404 = 412, is 400 wide
    // and so ends at 812 like the other panels.
    PanelLS->setWidth(400);

    // Panel 1: one row per measurement slot.
    for (int k = 1; k <= 6; ++k) {
        auto* button = make<SpeedButton>(PanelMess, "SpeedButtonmess" + std::to_string(k));
        button->setBounds(12, 16 + (k - 1) * 40, 26, 26);
        button->setGlyph(Glyph::Delete);
        button->setTag(k);
        SpeedButtonmess[std::size_t(k)] = button;
        auto* label = make<Label>(PanelMess, "LabelMess" + std::to_string(k));
        label->setBounds(48, 20 + (k - 1) * 40, 740, 18);
        LabelMess[std::size_t(k)] = label;
    }

    // Panel 2: the driver on the left, the advice beside it.
    LabelDriverName = make<Label>(PanelLS, "LabelDriverName");
    LabelDriverName->setBounds(12, 10, 380, 20);
    LabelDriverName->setFontStyle(true, false, false);
    LabelDriverName->setAutoSize(false);   // a long name is cut short with "…", whole in the hint
    LabelDriverName->setShowHint(true);
    MemoDriver = make<Memo>(PanelLS, "MemoDriver");
    MemoDriver->setBounds(12, 36, 376, 410);
    MemoDriver->setReadOnly(true);
    // Not a child of PanelLS and not an element of PanelOf, so it has to be shown and hidden on
    // its own along with panel 2.
    PanelAdvice = make<Panel>(nullptr, "PanelAdvice");
    PanelAdvice->setBounds(kPanelLeft + 404, kPanelTop, kPanelWidth - 404, kPanelHeight);
    PanelAdvice->setBevelOuter(Bevel::Lowered);
    PanelAdvice->setVisible(false);
    LabelAdviceTitle = make<Label>(PanelAdvice, "LabelAdviceTitle");
    LabelAdviceTitle->setBounds(12, 10, 370, 20);
    LabelAdviceTitle->setFontStyle(true, false, false);
    for (int i = 0; i < 3; ++i) {
        auto* button = make<Button>(PanelAdvice, "ButtonAdvice" + std::to_string(i + 1));
        button->setBounds(12, 44 + i * 70, 150, 26);
        // The tag counts from 0 and is the index into the window names in ButtonAdviceClick.
        button->setTag(i);
        ButtonAdvice[std::size_t(i)] = button;
        auto* label = make<Label>(PanelAdvice, "LabelAdvice" + std::to_string(i + 1));
        label->setBounds(12, 74 + i * 70, 370, 34);
        label->setWordWrap(true);
        LabelAdvice[std::size_t(i)] = label;
    }

    // Panel 3: one row per comparison slot.
    for (int k = 1; k <= 6; ++k) {
        auto* button = make<SpeedButton>(PanelBoxsim, "SpeedButtonbox" + std::to_string(k));
        button->setBounds(12, 16 + (k - 1) * 40, 26, 26);
        button->setGlyph(Glyph::Delete);
        // The tag is the slot number; the six buttons share SpeedButtonboxClick, unlike the
        // measurement buttons, which have one handler each.
        button->setTag(k);
        SpeedButtonbox[std::size_t(k)] = button;
        auto* label = make<Label>(PanelBoxsim, "LabelBoxsim" + std::to_string(k));
        label->setBounds(48, 20 + (k - 1) * 40, 740, 18);
        LabelBoxsim[std::size_t(k)] = label;
    }

    // Panel 4: sections, the total, the exports of the correction networks.
    for (int b = 0; b < 3; ++b) {
        auto* label = make<Label>(PanelFilter, "LabelSection" + std::to_string(b + 1));
        label->setBounds(12, 12 + b * 24, 780, 18);
        LabelSection[std::size_t(b)] = label;
    }
    CheckBoxFilter = make<CheckBox>(PanelFilter, "CheckBoxFilter");
    CheckBoxFilter->setBounds(12, 86, 140, 20);
    LabelTotal = make<Label>(PanelFilter, "LabelTotal");
    LabelTotal->setBounds(160, 84, 370, 34);   // left of the two buttons, in two lines where one does not do
    LabelTotal->setAutoSize(false);
    LabelTotal->setWordWrap(true);
    for (int e = 0; e < 11; ++e) {
        // SpeedButton43..46 impedance correction, 47..49 equalizer, 50..53 attenuator.
        auto* button = make<SpeedButton>(PanelFilter, "SpeedButton" + std::to_string(43 + e));
        button->setBounds(12, 120 + e * 30, 24, 24);
        button->setGlyph(Glyph::Delete);
        // The tag is the row 0 to 10, not the number in the name: SpeedButton47 has tag 4. The
        // last row ends at 120 + 300 + 24 = 444, within the panel's height of 460.
        button->setTag(e);
        SpeedButtonExport[std::size_t(e)] = button;
        auto* label = make<Label>(PanelFilter, "LabelExport" + std::to_string(e + 1));
        label->setBounds(44, 124 + e * 30, 740, 18);
        LabelExport[std::size_t(e)] = label;
    }

    // Panel 5: the filter chain.
    ListBoxRCFilter = make<ListBox>(Panel_RCFilter, "ListBoxRCFilter");
    ListBoxRCFilter->setBounds(12, 12, 600, 400);
    LabelRCFilterpanelMaxdB = make<Label>(Panel_RCFilter, "LabelRCFilterpanelMaxdB");
    LabelRCFilterpanelMaxdB->setBounds(12, 420, 300, 20);
    LabelRCFilterpanelMaxdB->setCaption("Max.: 0 dB");
    SpeedButtonRCFilterPanelUndo = make<SpeedButton>(Panel_RCFilter, "SpeedButtonRCFilterPanelUndo");
    SpeedButtonRCFilterPanelUndo->setBounds(624, 12, 30, 30);
    SpeedButtonRCFilterPanelUndo->setGlyph(Glyph::Undo);
    SpeedButtonRCFilterPanelClear = make<SpeedButton>(Panel_RCFilter, "SpeedButtonRCFilterPanelClear");
    SpeedButtonRCFilterPanelClear->setBounds(658, 12, 30, 30);
    SpeedButtonRCFilterPanelClear->setGlyph(Glyph::Clear);

    // The buttons that open windows: the grid of panel 6 and those of the other panels.
    int gridIndex = 0, filterIndex = 0, chainIndex = 0;
    // Entries with a menu are left to createMenu; the others become buttons on the panel named as
    // their parent. The panels must therefore exist already, and each counter places the buttons
    // in table order.
    for (const WindowOpener& o : windowOpeners()) {
        if (o.menu) continue;
        const std::string parent = o.parent;
        if (parent == "PanelButtons") {
            auto* b = make<Button>(PanelButtons, o.name);
            // Four buttons to a row: index 5 lands in column 1 of row 1, at left 208 and top 52.
            // The fourth column ends at 788, within the panel's 804.
            b->setBounds(12 + (gridIndex % 4) * 196, 12 + (gridIndex / 4) * 40, 188, 30);
            ++gridIndex;
        } else {
            auto* b = make<SpeedButton>(findControl(parent), o.name);
            if (parent == "PanelFilter") {
                // "Impedanzkorrektur" / "impedance correction" whole, "Equalizer" beside it.
                const bool first = filterIndex++ == 0;
                // The first button spans 540 to 670, the next starts at 676. Every later entry for
                // this panel would get that same second place, so the row has room for two.
                b->setBounds(first ? 540 : 676, 82, first ? 130 : 110, 26);
            } else if (parent == "PanelBoxsim") {
                b->setBounds(48, 260, 150, 28);   // below the six slot rows
            } else if (parent == "PanelMess") {
                b->setBounds(12, 262, 180, 28);   // under the six slot rows
            } else {
                // Any other parent ends up here, in a column right of the chain list: tops 52, 86,
                // 120 and so on, below the undo and clear buttons.
                b->setBounds(624, 52 + (chainIndex++) * 34, 150, 28);
            }
        }
    }
}

void TForm1::createMenu() {
    // The order of topMenus() gives the order of the menus, and the order of windowOpeners() that
    // of the items within each.
    MainMenu1 = createMainMenu();
    for (const TopMenu& top : topMenus()) {
        MenuItem* menu = MainMenu1->add(top.name, "");
        for (const WindowOpener& o : windowOpeners()) {
            // The null test has to come first, because a std::string cannot be built from a null
            // pointer. Entries without a menu already have their button.
            if (!o.menu || std::string(o.menu) != top.name) continue;
            // The separator gets a name of its own, derived from the item it precedes.
            if (o.groupStart) menu->add(std::string("N") + o.name, "-");
            menu->add(o.name, "");
        }
    }
    // Relies on topMenus() keeping an entry named Datei1. Adding the exit item after the loop puts
    // it last in that menu, behind its own separator.
    Datei1 = static_cast<MenuItem*>(findControl("Datei1"));
    Datei1->add("N1", "-");
    Beenden1 = Datei1->add("Beenden1", "");
}

void TForm1::connectHandlers() {
    OnShow = handler(this, &TForm1::FormShow);
    OnActivate = handler(this, &TForm1::FormActivate);
    OnPaint = handler(this, &TForm1::FormPaint);
    OnCloseQuery = handler(this, &TForm1::FormCloseQuery);
    // Arrays numbered by panel or slot are walked from 1, since their element 0 stays null.
    // ButtonAdvice and SpeedButtonExport are filled from 0 and can be walked whole.
    for (int i = 1; i <= 6; ++i) TabLabel[std::size_t(i)]->OnClick = handler(this, &TForm1::TabLabelClick);
    Beenden1->OnClick = handler(this, &TForm1::Beenden1Click);
    // One handler serves every opener and tells them apart by the control's name. Each table entry
    // must have its menu item or button by now, as the result of the lookup is used unchecked.
    for (const WindowOpener& o : windowOpeners()) findControl(o.name)->OnClick = handler(this, &TForm1::OpenerClick);
    for (auto* b : ButtonAdvice) b->OnClick = handler(this, &TForm1::ButtonAdviceClick);
    SpeedButtonmess[1]->OnClick = handler(this, &TForm1::SpeedButtonmess1Click);
    SpeedButtonmess[2]->OnClick = handler(this, &TForm1::SpeedButtonmess2Click);
    SpeedButtonmess[3]->OnClick = handler(this, &TForm1::SpeedButtonmess3Click);
    SpeedButtonmess[4]->OnClick = handler(this, &TForm1::SpeedButtonmess4Click);
    SpeedButtonmess[5]->OnClick = handler(this, &TForm1::SpeedButtonmess5Click);
    SpeedButtonmess[6]->OnClick = handler(this, &TForm1::SpeedButtonmess6Click);
    for (int k = 1; k <= 6; ++k) SpeedButtonbox[std::size_t(k)]->OnClick = handler(this, &TForm1::SpeedButtonboxClick);
    for (auto* b : SpeedButtonExport) b->OnClick = handler(this, &TForm1::SpeedButtonExportClick);
    SpeedButtonRCFilterPanelUndo->OnClick = handler(this, &TForm1::SpeedButtonRCFilterPanelUndoClick);
    SpeedButtonRCFilterPanelClear->OnClick = handler(this, &TForm1::SpeedButtonRCFilterPanelClearClick);
    // Ticked by hand with no section published: the panel says so.
    CheckBoxFilter->OnClick = [this](Control&) { RefreshMainPanel(4); };
    LabelRCFilterpanelMaxdB->OnDblClick = handler(this, &TForm1::LabelRCFilterpanelMaxdBDblClick);
}

// ---------------------------------------------------------------- captions

void TForm1::SetCaptionsGerman() {
    // Sets every text that depends on the language, so it can run again at any time to switch back
    // from English. The constructor uses it to give the controls texts before the settings are
    // read.
    setCaption("Korvalde");
    applyOpenerCaptions(false);
    Beenden1->setCaption("&Beenden");
    const char* tabs[] = {"", "Messungen", "Lautsprecher", "Boxsimulationen", "Filter", "RC-Filterexport", "Module"};
    for (int i = 1; i <= 6; ++i) TabLabel[std::size_t(i)]->setCaption(tabs[i]);
    AutoPanel->setCaption("auto-Panel");
    AutoPanel->setHint("nach jedem Export das Panel zeigen, in das er geschrieben wurde");
    CheckBoxFilter->setCaption("Gesamtweiche");
    LabelAdviceTitle->setCaption("Gehäuseempfehlung");
    const char* boxes[] = {"geschlossen", "Bassreflex", "Bandpass"};
    for (int i = 0; i < 3; ++i) ButtonAdvice[std::size_t(i)]->setCaption(boxes[i]);
    for (int k = 1; k <= 6; ++k) {
        SpeedButtonmess[std::size_t(k)]->setHint("Messung " + std::to_string(k) + " löschen");
        SpeedButtonbox[std::size_t(k)]->setHint("Boxsimulation #" + std::to_string(k) + " löschen");
    }
    for (SpeedButton* b : SpeedButtonExport) b->setHint("diesen Export löschen");
    // The hints of the undo and clear buttons depend on the state of the chain as well as on the
    // language, so they are set there and not here.
    showChainUndo();
}

// Has to cover the same controls as SetCaptionsGerman; a text set in only one of the two would
// stay in the old language after a switch.
void TForm1::SetCaptionsEnglish() {
    setCaption("Korvalde");
    applyOpenerCaptions(true);
    Beenden1->setCaption("E&xit");
    const char* tabs[] = {"", "Measurements", "Loudspeaker", "Box simulations", "Filters", "RC filter export", "Modules"};
    for (int i = 1; i <= 6; ++i) TabLabel[std::size_t(i)]->setCaption(tabs[i]);
    AutoPanel->setCaption("auto-Panel");
    AutoPanel->setHint("after each export, show the panel it was written to");
    CheckBoxFilter->setCaption("total crossover");
    LabelAdviceTitle->setCaption("Box-type advice");
    const char* boxes[] = {"closed box", "vented box", "band-pass box"};
    for (int i = 0; i < 3; ++i) ButtonAdvice[std::size_t(i)]->setCaption(boxes[i]);
    for (int k = 1; k <= 6; ++k) {
        SpeedButtonmess[std::size_t(k)]->setHint("delete measurement " + std::to_string(k));
        SpeedButtonbox[std::size_t(k)]->setHint("delete box simulation #" + std::to_string(k));
    }
    for (SpeedButton* b : SpeedButtonExport) b->setHint("delete this export");
    showChainUndo();
}

// ---------------------------------------------------------------- handlers

void TForm1::applyOptions() {
    // Comes first, because the colour below is taken from the AppSettings it refreshes. As this
    // runs on show, activation and painting, settings changed elsewhere reach the window without a
    // message of their own.
    ReadAppSettings();
    setColor(WindowColor(AppSettings.color));
    if (isEnglish())
        SetCaptionsEnglish();
    else
        SetCaptionsGerman();
}

void TForm1::FormShow(Control&) {
    // The driver is loaded before ShowMainPanel builds the panel that displays it.
    LoadDriverFromSettings();
    applyOptions();
    RecordProgramStart();
    // The program always starts on the loudspeaker panel.
    ShowMainPanel(2);
}

void TForm1::FormActivate(Control&) { applyOptions(); }

void TForm1::FormPaint(Control&) {
    // Has to precede the drawing: drawTabs takes the current panel from AppSettings and the
    // current tab's fill from the window colour.
    applyOptions();
    drawTabs();
}

void TForm1::drawTabs() {
    // The current tab stands higher and in the window's colour, on the panel's edge; the others behind it.
    Canvas& c = canvas();
    for (int i = 1; i <= 6; ++i) {
        const bool current = i == AppSettings.CurrentPanel;
        c.pen = {colors::Gray, 1, PenStyle::Solid};
        c.brush = {current ? color() : rgb(216, 216, 216), BrushStyle::Solid};
        // With panel 2 current, its tab is drawn from 142 to 272 and starts at height 4, the
        // others at 8. All reach one pixel past the panels' top edge, so no gap shows between tab
        // and panel.
        c.rectangle(tabLeft(i), current ? 4 : 8, tabLeft(i) + kTabWidth, kPanelTop + 1);
    }
}

void TForm1::FormCloseQuery(Control&, bool& canClose) {
    // With this setting on, canClose keeps the value the caller passed in, and no question is
    // asked.
    if (keys::NoCheckEnd.read(SettingsStore())) return;
    // Only an explicit Yes lets the window close; any other result of the dialog keeps the program
    // running.
    canClose = messageDlg(isEnglish() ? "end program?" : "Programm beenden ?", MsgKind::Confirmation,
                          MsgButtons::YesNo) == MsgResult::Yes;
}

void TForm1::showWindow(const char* formName) {
    // A name without a window does nothing, so callers need no test of their own.
    if (Form* form = application().findForm(formName)) form->show();
}

void TForm1::Beenden1Click(Control&) { close(); }

void TForm1::OpenerClick(Control& sender) {
    // The control's name is the key into the opener table; a sender that is not in it is ignored.
    const WindowOpener* opener = findOpener(sender.name().c_str());
    if (!opener) return;
    if (std::string(opener->form) == "Chassisform") {
        // The box windows compute afresh with the new driver when shown again.
        for (const char* box : {"closed", "Reflex", "bandkiste", "ventpass", "offen"})
            if (Form* form = application().findForm(box)) form->hide();
    }
    showWindow(opener->form);
    // A window of several circuits opens at the opener's page, after its show handler.
    if (opener->page < 0) return;
    if (Form* form = application().findForm(opener->form))
        if (auto* notebook = dynamic_cast<PageControl*>(form->findControl("TabbedNotebook1")))
            notebook->setActivePageIndex(opener->page);
}

void TForm1::ButtonAdviceClick(Control& sender) {
    // Indexed by the tags 0 to 2 given in createPanels. The order closed, vented, band-pass must
    // match the button captions and the list in modulesCreated.
    const char* windows[] = {"closed", "Reflex", "bandkiste"};
    showWindow(windows[sender.tag()]);
}

void TForm1::applyOpenerCaptions(bool english) {
    // Uses each lookup unchecked, so it may only run once createPanels and createMenu have made a
    // control for every table entry.
    for (const TopMenu& top : topMenus()) findControl(top.name)->setCaption(english ? top.english : top.german);
    for (const WindowOpener& o : windowOpeners()) findControl(o.name)->setCaption(english ? o.english : o.german);
}

void TForm1::modulesCreated() {
    // A window that is not part of the program has no item and no button.
    for (const WindowOpener& o : windowOpeners())
        findControl(o.name)->setVisible(application().findForm(o.form) != nullptr);
    // The advice buttons are not in the opener table and need their own check, with names in the
    // same order as in ButtonAdviceClick.
    const char* adviceWindows[] = {"closed", "Reflex", "bandkiste"};
    for (int i = 0; i < 3; ++i)
        ButtonAdvice[std::size_t(i)]->setVisible(application().findForm(adviceWindows[i]) != nullptr);
    // Runs after the items have been set, since it counts the visible ones. Separators do not
    // count, so a menu left with nothing but lines disappears, while Datei1 stays because of its
    // exit item.
    for (MenuItem* top : MainMenu1->items()) {
        bool any = false;
        for (MenuItem* item : top->items()) any = any || (item->visible() && !item->isSeparator());
        top->setVisible(any);
    }
}
