/*
 * Lets the user pick a number of speakers and one way to split them into equal parallel groups,
 * then shows the total impedance and the wiring. Edits and scroll bar moves lead to the single
 * calculation in Inputs, which calls showWiring with true or false depending on whether the
 * impedance is valid. showWiring reads the controls, looks up the divisor in Variants, stores the
 * result in members, writes the labels and asks for a repaint. DrawSpeakerWiring then draws from
 * those members alone, so it must follow a showWiring. FormCreate has to fill Variants before any
 * of this can give an arrangement.
 */
#include "circuits/several_speakers_window.h"

#include <cmath>
#include <iterator>

#include "circuits/cable_window.h"
#include "core/arithmetic.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shared_records.h"
#include "frame/chart_style.h"
#include "frame/tool_window.h"
#include "frame/window_captions.h"

using namespace platform;
using circuits::kZero;

Tmehrbox* mehrbox = nullptr;

namespace {

/// Nothing saved; the window is printed as it is.
const frame::WindowRow kMehrboxRow{
    .settingsSection = "",
    .family = frame::kNoFamily,
    .configSection = "",
    .help = {"#How_to_connect_many_loudspeakers", "#Zusammenschaltung_mehrerer_Lautsprecher", "", 27},
    .saveName = "",
    .saveKinds = frame::SaveKinds::None,
    .print = frame::PrintKind::WindowOnly,
    .asksAboutDriver = false,
    .onPaint = frame::kLanguage | frame::kColor | frame::kOnlineHelp,
    .onActivate = frame::kLanguage | frame::kOnlineHelp};

Button* smallButton(Form& f, const char* name, int left, int top, int width, const char* caption) {
    auto* b = f.make<Button>(nullptr, name);
    b->setBounds(left, top, width, 21);
    b->setCaption(caption);
    return b;
}

/// One speaker of the diagrams, its lead in at (x + 20, y).
void drawSpeaker(Canvas& c, int x, int y) {
    // The lead enters at y and leaves at y + 60, both at x + 20, so speakers stacked 60 px apart
    // join into one series string with no extra wire. The short cross at the top of the box is the
    // plus mark.
    c.moveTo(x + 20, y);
    c.lineTo(x + 20, y + 20);
    c.rectangle(x + 10, y + 20, x + 30, y + 40);
    c.moveTo(x + 30, y + 20);
    c.lineTo(x + 50, y + 5);
    c.moveTo(x + 30, y + 40);
    c.lineTo(x + 50, y + 55);
    c.moveTo(x + 50, y + 5);
    c.lineTo(x + 50, y + 55);
    c.moveTo(x + 18, y + 25);
    c.lineTo(x + 23, y + 25);
    c.moveTo(x + 20, y + 23);
    c.lineTo(x + 20, y + 28);
    c.moveTo(x + 20, y + 40);
    c.lineTo(x + 20, y + 60);
}

void line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

}  // namespace

std::string nominalImpedanceText(double re) {
    // The hint and the click of Button7 both use this text, so the hint shows exactly what a click
    // will enter. For example 8 becomes "8" and 0.5 keeps one decimal.
    const double zn = NominalImpedance(re);
    // 0.5 ohm keeps its half; whole impedances are written without decimals.
    return LocalizeDecimalMark(formatFixed(zn, zn == std::floor(zn) ? 0 : 1), 0);
}

Tmehrbox::Tmehrbox() : Form("mehrbox"), Frame(*this, kMehrboxRow) {
    // The order matters: connectHandlers dereferences the controls, so createControls comes first.
    // Attaching handlers last also keeps the scroll bars' starting values from reaching them while
    // Variants is still unfilled.
    Frame.languageStep.set(frame::captionsStep(*this));
    setPosition(FormPosition::ScreenCenter);
    setBorderStyle(FormBorder::Dialog);
    createControls();
    setHelpContext(Frame.helpContext());
    connectHandlers();
    frame::applyLanguage(*this);
}

void Tmehrbox::createControls() {
    setClientSize(533, 530);
    setCaption("Zusammenschaltung mehrerer Lautsprecher");
    const ButtonPlace row[] = {{&SpeedButton1, "SpeedButton1", Glyph::Close},
                               {&SpeedButton2, "SpeedButton2", Glyph::Print},
                               {&SpeedButton3, "SpeedButton3", Glyph::Help}};
    buttonRow(row, 8, 6);
    // Everything else below the row of tool buttons.
    constexpr int top = 40;
    // This is the first calculation added, which is why CalcSpeakerWiring recomputes index 0. The
    // callback ignores the values it is given and returns an empty outcome, because showWiring
    // reads Edit1 itself and writes the labels directly. Zero is outside the valid range, which
    // leaves 0 free to mark an invalid impedance.
    Inputs.add({.fields = {{.edit = &Edit1, .name = "Edit1", .left = 190, .top = top + 8, .width = 50, .label = &Label1,
                            .labelName = "Label1", .labelLeft = 8, .labelTop = top + 12,
                            .caption = {"Impedanz Z eines LS (Ohm)", "impedance of one speaker (Ohm)"},
                            .unit = "Ohm", .defaultText = "4", .substitute = 0, .valid = frame::aboveUpTo(0, 1000)}},
                .compute = [this](const frame::Values&) {
                    showWiring(true);
                    return frame::Outcome{};
                },
                .whenInvalid = [this] { showWiring(false); }});
    Button7 = smallButton(*this, "Button7", 244, top + 8, 21, "<");
    // The hint's text is set in FormPaint, so it follows the current driver.
    Button7->setShowHint(true);
    // Escape presses the cancel button; the scroll bar covers it.
    Button1 = frame::cancelButton(*this, "Button1", 10, top + 62);
    Button1->setVisible(false);   // Escape still closes; Enter in an edit does not
    Button1->setBounds(10, top + 62, 16, 16);
    ScrollBar1 = scrollBar(nullptr, "ScrollBar1", 8, top + 38, 120, 2, 2, 50);
    Label2 = label(nullptr, "Label2", 134, top + 40, "Anzahl: 2 LS");
    // The maximum of 2 fits the starting count of 2, whose divisors are 1 and 2.
    // UpdateVariantRange replaces it whenever the count changes.
    ScrollBar2 = scrollBar(nullptr, "ScrollBar2", 8, top + 62, 120, 1, 1, 2);
    Label3 = label(nullptr, "Label3", 134, top + 64, "Variante 1");
    Button3 = smallButton(*this, "Button3", 8, top + 88, 52, "&Tipp");
    Button4 = smallButton(*this, "Button4", 64, top + 88, 90, "Anzahl + Tipp");
    Label6 = label(nullptr, "Label6", 162, top + 92, "2 x 1");
    Label5 = label(nullptr, "Label5", 8, top + 118, "Gesamtimpedanz");
    Button6 = smallButton(*this, "Button6", 8, top + 140, 110, "Verluste");
    Label4 = label(nullptr, "Label4", 8, top + 182, "Reihenschaltung");
    // The fixed example beside the real drawing, captioned as what a double click applies.
    LabelExample = label(nullptr, "LabelExample", 282, top + 2);
    Image1 = make<Image>(nullptr, "Image1");
    Image1->setBounds(282, top + 20, 249, 129);
    drawPicture();
    PaintBox1 = make<PaintBox>(nullptr, "PaintBox1");
    // The largest diagram must fit here: its lower rail lies at y = 270, and the dotted extension
    // for further groups reaches x = 60 * 6 + 30 + 101 = 491.
    PaintBox1->setBounds(10, top + 202, 513, 281);
}

/// The fixed picture: three parallel branches of two speakers in series.
void Tmehrbox::drawPicture() {
    // Unlike the wiring diagram, this is drawn once, when the controls are created. The size
    // cleared here must match the bounds given to Image1. The second speaker of a group starts at
    // y = 64 and its lead ends at 124, exactly on the lower rail.
    Canvas& c = Image1->canvas();
    c.clear(colors::White, 249, 129);
    c.pen = {colors::Black, 1, PenStyle::Solid};
    c.brush.style = BrushStyle::Clear;
    line(c, 10, 4, 230, 4);
    line(c, 10, 124, 230, 124);
    for (int col = 0; col < 3; ++col)
        for (int i = 0; i < 2; ++i) {
            const int x = 40 + 70 * col, y = 4 + 60 * i;
            line(c, x + 10, y, x + 10, y + 20);
            c.rectangle(x + 4, y + 20, x + 16, y + 40);
            line(c, x + 16, y + 20, x + 30, y + 8);
            line(c, x + 16, y + 40, x + 30, y + 52);
            line(c, x + 30, y + 8, x + 30, y + 52);
            line(c, x + 10, y + 40, x + 10, y + 60);
        }
    c.textOut(12, 8, "+");
    c.textOut(12, 106, "-");
    Image1->pictureChanged();
}

void Tmehrbox::applyCaptions(bool english) {
    // Only fixed texts belong in this table. Label2 to Label6 depend on the values and are written
    // by showWiring in the language of the moment.
    std::vector<frame::WindowText> table =
        frame::standardButtonTexts({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr});
    const frame::WindowText texts[] = {
        {Image1, nullptr, nullptr,
         "Das Beispiel zeigt 3 parallele Gruppen von je 2 in Reihe geschalteten LS (3 x 2); ein Doppelklick wendet es an",
         "the example shows 3 parallel groups of 2 speakers in series each (3 x 2); a double click applies it"},
        {LabelExample, "Beispiel 3 x 2 (Doppelklick wendet es an)", "example 3 x 2 (a double click applies it)",
         nullptr, nullptr},
        {Button3, "&Tipp", "&Tip", "wählt die empfohlene Variante für diese LS-Anzahl",
         "chooses the advised variant for this number of speakers"},
        {Button4, "Anzahl + Tipp", "count + tip",
         "wählt wo nötig eine nahe LS-Anzahl mit mehr Varianten, dann die empfohlene Variante",
         "chooses, where needed, a nearby number of speakers with more variants, then the advised variant"},
        {ScrollBar1, nullptr, nullptr, "Anzahl der Lautsprecher (2 bis 50)", "number of speakers (2 to 50)"},
        {ScrollBar2, nullptr, nullptr, "Variante: Parallelgruppen x Lautsprecher in Reihe",
         "variant: parallel groups x speakers in series"},
        {Button6, "Kabelverluste", "power loss",
         "öffnet die Lautsprecherkabel-Seite des Kabelfensters mit der Gesamtimpedanz",
         "opens the speaker-cable page of the cable window with the total impedance"},
    };
    table.insert(table.end(), std::begin(texts), std::end(texts));
    setCaption(english ? "Connection of many speakers" : "Zusammenschaltung mehrerer Lautsprecher und Kabelverluste");
    frame::applyCaptions(table, Inputs, english);
}

void Tmehrbox::SetCaptionsGerman() { applyCaptions(false); }
void Tmehrbox::SetCaptionsEnglish() { applyCaptions(true); }

void Tmehrbox::connectHandlers() {
    OnCreate = handler(this, &Tmehrbox::FormCreate);
    OnActivate = handler(this, &Tmehrbox::FormActivate);
    OnPaint = handler(this, &Tmehrbox::FormPaint);
    PaintBox1->OnPaint = [this](Control&) { DrawSpeakerWiring(); };
    ScrollBar1->OnChange = handler(this, &Tmehrbox::ScrollBar1Change);
    // The count is unchanged here, so a recompute is enough; ScrollBar1 has to refit the variant
    // range first.
    ScrollBar2->OnChange = [this](Control&) { CalcSpeakerWiring(); };
    Button3->OnClick = handler(this, &Tmehrbox::Button3Click);
    Button4->OnClick = handler(this, &Tmehrbox::Button4Click);
    Button6->OnClick = handler(this, &Tmehrbox::Button6Click);
    Button7->OnClick = handler(this, &Tmehrbox::Button7Click);
    Image1->OnDblClick = handler(this, &Tmehrbox::Image1DblClick);
    // The slots follow the same order as in applyCaptions, with nullptr for a standard button this
    // window does not have.
    Frame.wireStandardButtons({SpeedButton1, nullptr, SpeedButton2, SpeedButton3, nullptr, nullptr}, Button1, {});
}

void Tmehrbox::FormCreate(Control&) {
    Variants = circuits::makeVariantTables();
    SpeakerImpedance = 4.0;
}

void Tmehrbox::FormActivate(Control&) {
    // Settings are read again first, then the language is applied, and the recompute comes last so
    // that the value labels are rewritten in that language.
    Frame.reReadOnActivate();
    frame::applyLanguage(*this);
    CalcSpeakerWiring();
}

void Tmehrbox::FormPaint(Control&) {
    // The scope is opened before anything else, so that a recompute during this paint finds
    // Frame.painting() set and does not request another repaint.
    frame::WindowFrame::PaintScope scope(Frame);
    Frame.reReadOnPaint();
    Frame.applyWindowColor();
    Button7->setHint("TSP: " + nominalImpedanceText(CurrentDriver.Re) + " Ohm");
}

void Tmehrbox::ScrollBar1Change(Control&) {
    // The range must be refitted before the recompute. Going from 6 speakers at variant 4 to 7
    // speakers, which have only the divisors 1 and 7, would otherwise look up a variant that does
    // not exist.
    UpdateVariantRange();
    CalcSpeakerWiring();
}

void Tmehrbox::UpdateVariantRange() {
    SpeakerCount = ScrollBar1->position();
    // Every count has a variant 1, so going back to it first keeps the position inside the range
    // even when the new maximum is smaller.
    ScrollBar2->setPosition(1);
    ScrollBar2->setMax(Variants.count[std::size_t(SpeakerCount)]);
}

void Tmehrbox::CalcSpeakerWiring() { Inputs.recompute(0); }

void Tmehrbox::showWiring(bool valid) {
    const bool english = isEnglish();
    // An invalid input is recorded as impedance 0, which DrawSpeakerWiring and Button6Click test
    // for.
    SpeakerImpedance = valid ? Inputs.value(*Edit1) : 0;
    SpeakerCount = ScrollBar1->position();
    VariantIndex = ScrollBar2->position();
    ParallelCount = Variants.divisor[std::size_t(SpeakerCount)][std::size_t(VariantIndex)];
    // P divides N, so the integer division is exact. A P of 0 gives S = 0, which skips the labels
    // below and makes the paint show a reason instead of a diagram.
    SeriesCount = ParallelCount > 0 ? SpeakerCount / ParallelCount : 0;
    const int n = SpeakerCount, v = VariantIndex, p = ParallelCount, s = SeriesCount;
    if (!valid) {
        // No total belongs to an impedance that is no number.
        Label5->setCaption(english ? "new total impedance Z= ?" : "neue Gesamt-Impedanz Z= ?");
    } else if (p > 0 && s > 0) {
        const std::string ns = std::to_string(n), ps = std::to_string(p), ss = std::to_string(s);
        Label2->setCaption(english ? "number of speakers: " + ns : "Anzahl: " + ns + " LS");
        const std::string max = std::to_string(ScrollBar2->max());
        Label3->setCaption((english ? "option " : "Variante ") + std::to_string(v) + (english ? " of " : " von ") + max);
        // P times S is at least 2, so P and S are never both 1 and these three cases cover every
        // arrangement.
        if (s > 1 && p > 1)
            Label4->setCaption(english ? "series connection of every " + ss + " speakers, then these " + ps +
                                             " groups parallel connected"
                                       : "Reihenschaltung von je " + ss + " Lautsprechern, dann diese " + ps +
                                             " Gruppen parallel");
        else if (s == 1 && p > 1)
            Label4->setCaption(english ? "parallel connection of " + ps + " speakers"
                                       : "Parallelschaltung von " + ps + " Lautsprechern");
        else if (s > 1 && p == 1)
            Label4->setCaption(english ? "series connection of " + ss + " speakers"
                                       : "Reihenschaltung von " + ss + " Lautsprechern");
        Label6->setCaption(ps + " x " + ss + (english ? " (parallel x serial)" : " (parallel x Reihe)"));
        // Series speakers add up and equal parallel groups divide. Six speakers of 4 ohm as 3 x 2
        // give 4 * 2 / 3 = 2.67 ohm. Multiplying first keeps the arithmetic in double; s / p on
        // its own would be an integer division and give 0 here.
        TotalImpedance = SpeakerImpedance * s / p;
        const std::string z = formatFixed(TotalImpedance, 2);
        Label5->setCaption(english ? "new total impedance Z= " + z + " Ohm"
                                   : "neue Gesamt-Impedanz Z= " + PointToComma(z) + " Ohm");
    }
    // The paint boxes' paint draws the diagram.
    if (!Frame.painting()) repaint();
}

void Tmehrbox::DrawSpeakerWiring() {
    const int p = ParallelCount, s = SeriesCount;
    Canvas& c = PaintBox1->canvas();
    if (SpeakerImpedance <= kZero || p <= 0 || s <= 0) {
        frame::ChartFrame area;
        area.right = PaintBox1->width();
        area.bottom = PaintBox1->height();
        frame::drawChartReason(c, area, frame::invalidDesignReason(isEnglish()));
        return;
    }
    c.brush.style = BrushStyle::Clear;
    const Pen solid{colors::Black, 1, PenStyle::Solid};
    const Pen dotted{colors::Black, 1, PenStyle::Dot};
    // At most 6 groups of 4 speakers are drawn; what is left over is written as a count beside
    // dotted lines.
    const int cols = MinInt(6, p), rows = MinInt(4, s);
    c.pen = solid;
    line(c, 10, 0, 60 * cols + 30, 0);
    line(c, 10, 10, 17, 10);
    line(c, 13, 7, 13, 14);
    for (int col = 1; col <= cols; ++col) {
        const int x = 10 + 60 * col;
        for (int i = 0; i < rows; ++i) {
            // With more than 4 in series, the third and fourth speakers move down 30 px, to y =
            // 150 and 210. The dotted line from 120 to 150 bridges that gap and stands for the
            // speakers left out.
            const bool gap = s > 4 && i > 1;
            const int y = 60 * i + (gap ? 30 : 0);
            drawSpeaker(c, x, y);
            if (gap) {
                c.pen = dotted;
                line(c, x + 20, 120, x + 20, 150);
                c.pen = solid;
            }
        }
    }
    // The lower rail sits where the last speaker's lead ends: 120 for two in series, 270 once the
    // gap is added.
    const int yb = 60 * rows + (s > 4 ? 30 : 0);
    line(c, 10, yb, 60 * cols + 31, yb);
    line(c, 10, yb - 10, 17, yb - 10);
    // The dotted branch stands for all groups beyond the sixth. It stops 15 px above and below the
    // middle to leave room for the text, which reads "+ 4x" for 10 groups.
    if (p > 6) {
        const int right = 60 * cols + 30;
        const int middle = int(std::lround(yb / 2.0));
        c.pen = dotted;
        line(c, right, 0, right + 100, 0);
        line(c, right, yb, right + 101, yb);
        line(c, right + 100, 0, right + 100, middle - 15);
        line(c, right + 100, yb, right + 100, middle + 15);
        c.pen = solid;
        c.textOut(right + 90, middle - 5, "+ " + std::to_string(p - 6) + "x");
    }
    // Written at the height of the gap, left of the first group's wire: 10 in series give "+ 6x".
    if (s > 4) c.textOut(55, 130, "+ " + std::to_string(s - 4) + "x");
}

// Only the scroll bar is moved; the recompute is left to its OnChange.
void Tmehrbox::Button3Click(Control&) { ScrollBar2->setPosition(Variants.tip[std::size_t(ScrollBar1->position())]); }

void Tmehrbox::Button4Click(Control&) {
    for (const circuits::CountMove& m : circuits::kCountMoves)
        if (ScrollBar1->position() == m.from) ScrollBar1->setPosition(m.to);
    // The tip is looked up after the loop, because it must belong to the count the moves have led
    // to.
    ScrollBar2->setPosition(Variants.tip[std::size_t(ScrollBar1->position())]);
}

// The value goes in through the edit, so it meets the same range check as a typed one.
void Tmehrbox::Button7Click(Control&) { Edit1->setText(nominalImpedanceText(CurrentDriver.Re)); }

void Tmehrbox::Button6Click(Control&) {
    if (!cables) return;
    // The cable feeds the whole array: its total impedance, when there is one.
    if (TotalImpedance > kZero && SpeakerImpedance > kZero)
        cables->showSpeakerCablePage(TotalImpedance);
    else
        cables->showSpeakerCablePage();
}

void Tmehrbox::Image1DblClick(Control&) {
    // The count has to come first: its change handler resets the variant to 1 and raises the
    // maximum to the 4 divisors of 6. Set earlier, variant 3 would be lost. It stands for the 3 x
    // 2 arrangement of the picture.
    ScrollBar1->setPosition(6);
    ScrollBar2->setPosition(3);
}
