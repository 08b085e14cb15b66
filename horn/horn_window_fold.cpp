// The horn window's fold table: the number of folds, the fill on the
// exponential course and the check that enables the folded course.

#include <cmath>

#include "core/number_text.h"
#include "core/settings.h"
#include "horn/horn_window.h"

using namespace platform;
using frame::localNumber;

// Three folds need four table rows and a heading, hence n + 2 = 5 grid rows and a height of 19 * 5
// + 5 = 100. The cells are not checked here; a caller that changes the count has to run
// ReadFoldTable afterwards.
void TExpo::SetFoldCount() {
    const int n = ScrollBar2->position();
    Folds.count = n;
    Label20->setCaption((isEnglish() ? "number : " : "Anzahl : ") + std::to_string(n));
    StringGrid1->setRowCount(n + 2);
    StringGrid1->setHeight(19 * (n + 2) + 5);
    for (int r = 1; r <= n + 1; ++r) StringGrid1->setCell(0, r, std::to_string(r));
}

// The enabled state of CheckBox5 doubles as the record of the last check by ReadFoldTable.
// Enabling or disabling the box for another reason would change the folded height and the saved
// files too.
bool TExpo::foldTableValid() const { return CheckBox5->enabled(); }

double TExpo::FoldedHornHeight(double xCm) const {
    return horn::FoldedHornHeight(Folds, foldTableValid(), Design.Xm, xCm);
}

void TExpo::ScrollBar2Change(Control&) {
    // The grid must have its new size first, because ReadFoldTable takes the number of rows to
    // check from it.
    SetFoldCount();
    ReadFoldTable();
}

void TExpo::Button10Click(Control&) {
    const int n = ScrollBar2->position();
    Folds.count = n;
    // A horn of 10 mm or less has no linear width to fill with.
    if (horn::fillFoldTable(Folds, n, geometry())) {
        for (int i = 1; i <= n + 1; ++i) {
            const horn::FoldRow& row = Folds.rows[std::size_t(i)];
            StringGrid1->setCell(2, i, localNumber(row.X, 1));
            StringGrid1->setCell(3, i, localNumber(row.Y, 1));
            StringGrid1->setCell(1, i, localNumber(row.A, 0));
        }
    }
    // Reads the rounded cells back, so the rows in Folds agree with what the grid shows. It also
    // runs when nothing could be filled, and then judges the table as it stands.
    ReadFoldTable();
}

void TExpo::StringGrid1SetEditText(Control&, int, int, const std::string&) { ReadFoldTable(); }

void TExpo::CheckBox4Click(Control&) { StringGrid1->setVisible(CheckBox4->checked()); }

// Copies the grid into Folds, checks each row against the horn and the row before it, and
// recomputes A. The outcome is the fault text and the state of CheckBox5.
void TExpo::ReadFoldTable() {
    const HornDesign& d = Design;
    // Row 0 is no real row: its X of -1 and Y of 0 let row 1 be compared with a predecessor like
    // the others, and X = 0 at the throat counts as rising.
    horn::FoldRow& sentinel = Folds.rows[0];
    sentinel.X = -1;
    sentinel.Y = 0;
    int errors = 0;
    // The first fault, said in the window: a filled or typed table that fails
    // its check shows no folded course, and the user should know why.
    const bool english = isEnglish();
    std::string fault;
    // Each fault is counted, but only the first one keeps its text.
    const auto fails = [&](int row, const std::string& german, const std::string& englishText) {
        ++errors;
        if (fault.empty())
            fault = (english ? "no folding: row " : "keine Faltung: Zeile ") + std::to_string(row) + ": " +
                    (english ? englishText : german);
    };
    const auto cm = [](double v) { return localNumber(v, 1); };
    bool anyTyped = false;
    // An unreadable cell yields -1. The next row's X is then compared with -1, so one bad cell
    // does not make its successor fail as not rising.
    const auto cellValue = [this](int col, int row, bool& valid) {
        const std::string t = StringGrid1->cell(col, row);
        valid = IsNumberText(t);
        return valid ? ParseNumber(t) : -1.0;
    };
    // Bounded by the grid without its heading and by the array of rows, whichever is smaller.
    const int last = std::min(StringGrid1->rowCount() - 1, horn::kFoldRows - 1);
    for (int j = 1; j <= last; ++j) {
        horn::FoldRow& row = Folds.rows[std::size_t(j)];
        const horn::FoldRow& before = Folds.rows[std::size_t(j - 1)];
        row.X = cellValue(2, j, row.XValid);
        row.Y = cellValue(3, j, row.YValid);
        anyTyped = anyTyped || row.XValid || row.YValid;
        if (!row.XValid)
            fails(j, "X keine Zahl", "X no number");
        else if (j == 1 && std::fabs(row.X) > 1e-11)
            fails(j, "X muss 0 sein (Hals)", "X must be 0 (throat)");
        else if (!(row.X >= 0 && row.X <= d.Xm / 10 + 0.5))
            fails(j, "X außerhalb des Horns", "X outside the horn");
        else if (!(row.X > before.X))
            fails(j, "X steigt nicht", "X does not rise");
        // One-decimal cells of a filled table may lie just below the throat.
        if (!row.YValid)
            fails(j, "Y keine Zahl", "Y no number");
        else if (!(row.Y >= d.hThroat - 0.05))
            fails(j, "Y " + cm(row.Y) + " < Hals " + cm(d.hThroat) + " cm (weniger Faltungen)",
                  "Y " + cm(row.Y) + " < throat " + cm(d.hThroat) + " cm (fewer folds)");
        else if (!(row.Y <= 1.05 * d.hMouth + 0.5))
            fails(j, "Y " + cm(row.Y) + " > Mund " + cm(d.hMouth) + " cm", "Y " + cm(row.Y) + " > mouth " +
                                                                            cm(d.hMouth) + " cm");
        else if (!(row.Y >= before.Y))
            fails(j, "Y fällt", "Y falls");
        // A is the height times the width at X, with X in centimetres and Xm in millimetres: a0 =
        // 20, az = 70, Xm = 1000, X = 50 and Y = 30 give 30 * 45 = 1350. The test of Xm guards the
        // division.
        if (row.XValid && row.YValid && d.Xm > 1) {
            row.A = row.Y * (d.a0 + (d.az - d.a0) * row.X * 10 / d.Xm);
            StringGrid1->setCell(1, j, localNumber(row.A, 0));
        }
        if (!IsNumberText(StringGrid1->cell(1, j))) fails(j, "A keine Zahl", "A no number");
    }
    // An empty table is no fault to speak of.
    LabelFold->setCaption(anyTyped ? fault : "");
    CheckBox5->setHint(LabelFold->caption());
    // An empty table counts as faulty here as well, although its message stays blank.
    if (errors > 0) {
        CheckBox5->setChecked(false);
        CheckBox5->setEnabled(false);
        return;
    }
    CheckBox5->setEnabled(true);
    redraw();
}
