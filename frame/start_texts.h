#pragma once
// Designed start values in the window's decimal mark: an edit that still
// holds its designed number (with either mark) shows it again in the mark of
// the language the window is shown in; a text the user typed stays. Only for
// edits whose text no file takes as it stands. Numbers read from a file are
// shown in the window's mark too.

#include <span>
#include <string>

#include "core/number_text.h"
#include "platform/controls.h"

namespace frame {

/// An edit and its designed number, written with a point.
struct StartText {
    platform::Edit* edit = nullptr;
    const char* design = "";
};

/// Each edit of `rows` that holds its designed number gets it in the
/// language's decimal mark (its change handler runs when the text changes).
inline void localizeStartTexts(std::span<const StartText> rows) {
    for (const StartText& row : rows) {
        const std::string shown = row.edit->text();
        if (shown == row.design || shown == PointToComma(row.design))
            row.edit->setText(LocalizeDecimalMark(row.design, 0));
    }
}

/// A number read from a file (with either mark) in the language's decimal
/// mark, for an edit; any other text as it stands. The file keeps what it holds.
inline std::string shownFileNumber(const std::string& text) {
    return IsNumberText(text) ? LocalizeDecimalMark(CommaToPoint(text), 0) : text;
}

/// An edit that still holds the number the program wrote into it (`written`,
/// with either mark) shows it in the language's decimal mark; a text the
/// user typed since stays.
inline void localizeWrittenNumber(platform::Edit& edit, const std::string& written) {
    if (CommaToPoint(edit.text()) == CommaToPoint(written)) edit.setText(LocalizeDecimalMark(CommaToPoint(written), 0));
}

}  // namespace frame
