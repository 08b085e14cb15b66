/*
 * Turns rows of field declarations into working inputs: edits are built, wired, coloured by their
 * ranges and fed to a computation whose results go into labels. Fields::add creates the controls
 * and stores the group; later a change of text runs the edit's handler, which notes the edit in
 * typed_ and then recomputes the group or runs the field's own routine. The language kept in
 * english_ decides hints, results and the decimal mark. The range helpers work without a window,
 * and readKeys and writeKeys carry other controls to and from a section by their type.
 */
#include "frame/fields.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/number_text.h"
#include "core/settings.h"
#include "frame/start_texts.h"
#include "platform/services.h"

namespace frame {

using namespace platform;

double editValue(const Edit& edit, double substitute) {
    return IsNumberText(edit.text()) ? ParseNumber(edit.text()) : substitute;
}

void colourEdit(Edit& edit, bool inRange) { edit.setColor(inRange ? colors::Window : colors::Red); }

std::string localNumber(double value, int decimals) { return localFixed(value, decimals); }

// Scans once from left to right and looks back one character to tell a number from a name: "U2 =
// -1,5 V" becomes "U2 = ? V", since the 2 follows a letter while the minus follows a blank.
std::string withUnknownNumbers(const std::string& text) {
    const auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    // Bytes from 0x80 on count as letters, so a digit after a non-ASCII character belongs to a
    // name. The cast matters: std::isalpha is undefined for a negative char.
    const auto letter = [&](std::size_t i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        return std::isalpha(c) || c >= 0x80 || c == '_';
    };
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // A minus after a digit or letter is no sign and is copied: "3-5" becomes "?-?".
        const bool sign = text[i] == '-' && digit(i + 1) && (i == 0 || (!letter(i - 1) && !digit(i - 1)));
        if ((digit(i) && (i == 0 || !letter(i - 1))) || sign) {
            // j runs to the end of the number. A comma or point is taken only with a digit behind
            // it, so "5." keeps its full stop while "1.000,5" becomes a single "?".
            std::size_t j = sign ? i + 1 : i;
            while (digit(j) || ((text[j] == ',' || text[j] == '.') && digit(j + 1) && j > i)) ++j;
            out += '?';
            i = j;
        } else if (digit(i)) {
            // a name's digits
            while (digit(i)) out += text[i++];
        } else {
            out += text[i++];
        }
    }
    return out;
}

Edit* LastTyped::last(std::initializer_list<Edit*> among) const {
    return last(std::span<Edit* const>(among.begin(), among.size()));
}

// An edit never changed counts as 0 and typed() numbers from 1, so a changed edit beats an
// unchanged one. The >= lets the later edit win a tie, which gives the last of the list when none
// was changed. An empty list gives nullptr.
Edit* LastTyped::last(std::span<Edit* const> among) const {
    Edit* latest = nullptr;
    unsigned latestAt = 0;
    for (Edit* e : among) {
        const auto it = changedAt_.find(e);
        const unsigned at = it == changedAt_.end() ? 0 : it->second;
        if (!latest || at >= latestAt) {
            latest = e;
            latestAt = at;
        }
    }
    return latest;
}

// Appends to the hint as it stands, so a second call without resetting the hint would add the rule
// twice; Fields::applyRule resets the hints first. An empty `among` gives nullptr even when the
// rule is broken.
Edit* markBrokenRule(const LastTyped& order, std::span<Edit* const> among, bool holds, Text rule, bool english) {
    Edit* last = order.last(among);
    if (holds || !last) return nullptr;
    last->setColor(colors::Red);
    const std::string text = rule.in(english) ? rule.in(english) : "";
    last->setHint(last->hint().empty() ? text : last->hint() + "; " + text);
    return last;
}

// The default is clamped as well: def 50 with the range 0 to 10 gives 10 when the key is missing.
int readClamped(const IniFile& ini, const std::string& section, const std::string& key, int def, int lo, int hi) {
    const int v = ini.readInteger(section, key, def);
    return v < lo ? lo : v > hi ? hi : v;
}

// ---- ranges -------------------------------------------------------------------------

bool Range::contains(double v) const {
    if (std::isnan(v)) return false;
    // The program's zero tolerance: a value not above 1e-11 counts as zero.
    if (std::fabs(v) <= 1e-11) v = 0;
    // With tiny values already set to 0, above(0) refuses 5e-12, while from(0) accepts -5e-12.
    const bool aboveLo = loIncluded ? v >= lo : v > lo;
    const bool belowHi = hiIncluded ? v <= hi : v < hi;
    return aboveLo && belowHi;
}

bool Range::bounded() const { return std::isfinite(lo) || std::isfinite(hi); }

namespace {

/// A bound as shown, as a user reads it: whole when six significant digits
/// or fewer give it exactly (-273,15), else with four (1/60 is 0,01667);
/// never in E notation; the language's decimal mark; a value the program
/// counts as zero is "0".
std::string bound(double v, bool english) {
    if (std::fabs(v) <= 1e-11) return "0";
    // Position of the leading digit: 2 for 273.15, -2 for 0.01667. Zero has returned above because
    // it has no logarithm.
    const int magnitude = int(std::floor(std::log10(std::fabs(v))));
    // Rounds to `digits` significant digits: 273.15 with five has the step 10^(2+1-5) = 0.01.
    const auto rounded = [&](int digits) {
        const double step = std::pow(10.0, magnitude + 1 - digits);
        return std::round(v / step) * step;
    };
    // The smallest digit count that reproduces the value wins; four stay when none up to six does.
    // The comparison is relative because dividing and multiplying by the step leaves a small
    // floating-point error.
    int digits = 4;
    for (int d = 1; d <= 6; ++d)
        if (std::fabs(rounded(d) - v) <= 1e-12 * std::fabs(v)) {
            digits = d;
            break;
        }
    // Decimals follow from the digits and the magnitude: 1/60 has four digits and magnitude -2, so
    // 4 - 1 + 2 = 5 decimals, "0.01667". For large numbers the count would be negative and is held
    // at 0.
    std::string s = formatFixed(rounded(digits), std::max(0, digits - 1 - magnitude));
    // Zeros are cut only behind a decimal point, or "100000" would shrink to "1". A value such as
    // 1.0000001 falls back to four digits, "1.000", and ends as "1".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (!english) std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

/// A bound with its unit. A unit of the SI (Hz, Ohm, V, A, W, F, H, s, with
/// or without a prefix) and of data (B, B/s, bps) takes the prefix that keeps
/// the number below 1000 and from 0,01 on: 100000 Hz is "100 kHz", 0,000001 µF
/// is "1 pF". Seconds take no prefix above one: "1000000000 s", never "1 Gs".
struct Shown {
    std::string number;
    std::string unit;
};

Shown shownBound(double v, const char* unit, bool english) {
    // Matched as endings in this order, so "B/s" and "bps" must stand before "s", which would
    // match both.
    static constexpr const char* kBases[] = {"B/s", "bps", "Hz", "Ohm", "V", "A", "W", "F", "H", "s", "B"};
    // The position carries the power: entry i stands for 10^(3 * (i - 4)), so the empty prefix
    // must stay at index 4.
    static constexpr const char* kPrefixes[] = {"p", "n", "µ", "m", "", "k", "M", "G", "T"};   // 1e-12 .. 1e12
    const std::string u = unit ? unit : "";
    if (std::fabs(v) <= 1e-11 || u.empty()) return {bound(v, english), u};
    for (const char* base : kBases) {
        const std::string b = base;
        if (u.size() < b.size() || u.compare(u.size() - b.size(), b.size(), b) != 0) continue;
        const std::string prefix = u.substr(0, u.size() - b.size());
        // -1 marks an unknown prefix and cannot clash with a real power, as those are multiples of
        // 3. "dB" ends in "B", but "d" is not in the table, so it keeps its unit and number.
        int power = -1;
        for (int i = 0; i < 9; ++i)
            if (prefix == kPrefixes[i] || (i == 2 && prefix == "u")) power = 3 * (i - 4);
        if (power == -1 && !prefix.empty()) break;
        if (prefix.empty()) power = 0;
        const double shown = std::fabs(v);
        // A number that already reads well keeps the unit the row was declared with.
        if (shown >= 0.01 && shown < 1000) break;
        // Converts to the base unit first, then picks the power of 1000 below it: 2500 mV is 2.5
        // V, group 0, shown as "2.5 V"; 0.005 V has group -3 and becomes "5 mV".
        const double base_ = v * std::pow(10.0, power);
        int group = int(std::floor(std::log10(std::fabs(base_)) / 3)) * 3;
        // The limits keep the index group / 3 + 4 within the table, 0 to 8; for seconds it ends at
        // 4, the empty prefix.
        group = std::clamp(group, -12, b == "s" ? 0 : 12);
        return {bound(base_ / std::pow(10.0, group), english), std::string(kPrefixes[group / 3 + 4]) + b};
    }
    return {bound(v, english), u};
}

std::string withUnit(double v, const char* unit, bool english) {
    const Shown s = shownBound(v, unit, english);
    return s.unit.empty() ? s.number : s.number + " " + s.unit;
}

}  // namespace

std::string rangeText(const Range& valid, const std::optional<Range>& usual, const char* unit, bool english) {
    std::string text;
    const bool hasLo = std::isfinite(valid.lo), hasHi = std::isfinite(valid.hi);
    if (hasLo && hasHi && valid.loIncluded && valid.hiIncluded) {
        // The lower bound's unit only where it is not the upper's: "gültig 1 Hz bis 100 kHz", "gültig 2 bis 20 cm".
        const Shown lo = shownBound(valid.lo, unit, english);
        const Shown hi = shownBound(valid.hi, unit, english);
        // A zero lower bound takes no unit of its own: 0 to 100000 Hz reads "valid 0 to 100 kHz",
        // although the units differ.
        const bool ownUnit = lo.unit != hi.unit && !lo.unit.empty() && lo.number != "0";
        text = (english ? "valid " : "gültig ") + lo.number + (ownUnit ? " " + lo.unit : "") +
               (english ? " to " : " bis ") + withUnit(valid.hi, unit, english);
    } else if (hasLo || hasHi) {
        // An excluded or infinite end needs its own wording: above 0 and up to 10 cm reads "valid
        // above 0 cm up to 10 cm".
        text = english ? "valid" : "gültig";
        if (hasLo)
            text += std::string(valid.loIncluded ? (english ? " from " : " ab ") : (english ? " above " : " über ")) +
                    withUnit(valid.lo, unit, english);
        if (hasHi)
            text += std::string(valid.hiIncluded ? (english ? " up to " : " bis ") : (english ? " below " : " unter ")) +
                    withUnit(valid.hi, unit, english);
    }
    if (!usual) return text;
    std::vector<std::string> parts;
    // Names the values outside `usual`, so the wording is reversed: an included bound is itself
    // not doubtful and gives "below", an excluded one gives "up to". A bound shared with `valid`
    // is left out, since beyond it the field is red, not doubtful. Valid from 0.1 l with usual 1
    // to 200 l gives "valid from 0.1 l; doubtful below 1 l and above 200 l".
    if (std::isfinite(usual->lo) && !(usual->lo == valid.lo && usual->loIncluded == valid.loIncluded))
        parts.push_back(std::string(usual->loIncluded ? (english ? "below " : "unter ") : (english ? "up to " : "bis ")) +
                        withUnit(usual->lo, unit, english));
    if (std::isfinite(usual->hi) && !(usual->hi == valid.hi && usual->hiIncluded == valid.hiIncluded))
        parts.push_back(std::string(usual->hiIncluded ? (english ? "above " : "über ") : (english ? "from " : "ab ")) +
                        withUnit(usual->hi, unit, english));
    if (parts.empty()) return text;
    text += english ? "; doubtful " : "; zweifelhaft ";
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? (english ? " and " : " und ") : "") + parts[i];
    return text;
}

Color rangeColour(double value, const Range& valid, const std::optional<Range>& usual) {
    // Tested first, so a value outside both ranges is red, not yellow.
    if (!valid.contains(value)) return colors::Red;
    if (usual && !usual->contains(value)) return colors::Yellow;
    return colors::Window;
}

// ---- fields ---------------------------------------------------------------------------

namespace {

bool readsAsNumber(const Field& f, const std::string& text) {
    return f.kind == NumberKind::Integer ? IsIntegerText(text) : IsNumberText(text);
}

// The substitute is then judged like a typed value: with substitute 0, a text that is no number
// turns the edit red under above(0) but leaves it valid under from(0).
double fieldValue(const Field& f, const Edit& edit) {
    return readsAsNumber(f, edit.text()) ? ParseNumber(edit.text()) : f.substitute;
}

// `resultWhen` points to the window's pointer, so the button is looked up at the time of the call;
// a missing button counts as not chosen.
bool isChosen(const Field& f) { return f.resultWhen && *f.resultWhen && (*f.resultWhen)->checked(); }

std::string resultText(const Result& r, const std::optional<double>& v, bool english) {
    const bool known = v && std::isfinite(*v);
    // The `unknown` text replaces the whole caption, prefix and unit included; without it the
    // number alone becomes "?".
    if (!known && r.unknown.in(english)) return r.unknown.in(english);
    std::string s = r.prefix.in(english) ? r.prefix.in(english) : "";
    s += v && std::isfinite(*v) ? localNumber(*v, r.decimals) : std::string("?");
    if (r.unit && *r.unit) s += std::string(" ") + r.unit;
    return s;
}

/// Every `Fields` alive, for `fieldsOf`.
std::vector<const Fields*>& allFields() {
    static std::vector<const Fields*> all;
    return all;
}

}  // namespace

Fields::Fields(Form& form) : form_(form) { allFields().push_back(this); }

// Takes the entry out so that fieldsOf cannot return a dead object. The handlers set in add hold
// `this` as well, so they must not run after this point.
Fields::~Fields() { std::erase(allFields(), this); }

const Fields* fieldsOf(const Form& form) {
    for (const Fields* f : allFields())
        if (&f->form() == &form) return f;
    return nullptr;
}

std::vector<const Field*> Fields::fields() const {
    std::vector<const Field*> out;
    for (const Group& g : groups_)
        for (const Field& f : g.fields) out.push_back(&f);
    return out;
}

// The index is fixed before the group is stored because the handlers capture it; they must not
// fire until push_back at the end has made groups_[index] exist. Nothing is computed here: results
// show "?" until a recompute, such as the one that ends applyTexts.
std::size_t Fields::add(Group group, Control* parent) {
    const std::size_t index = groups_.size();
    for (Field& f : group.fields) {
        // A chosen result field is no input: it does not apply while its button is checked.
        if (f.resultWhen)
            f.applies = [chosenBy = f.resultWhen, own = std::move(f.applies)] {
                return !(*chosenBy)->checked() && (!own || own());
            };
        if (f.label) {
            *f.label = form_.label(parent, f.labelName, f.labelLeft, f.labelTop, f.caption.german ? f.caption.german : "");
            (*f.label)->OnDblClick = [this, edit = f.edit](Control&) {
                if (const Field* field = fieldOf(**edit)) (*edit)->setText(defaultShown(*field));
            };
        }
        *f.edit = form_.edit(parent, f.name, f.left, f.top, f.width, f.defaultText);
        (*f.edit)->setShowHint(true);
        (*f.edit)->OnChange = [this, index, edit = f.edit](Control&) {
            // The handler holds the address of the window's edit pointer and looks the field up on
            // each change, rather than keeping a reference into `group`, which is moved away
            // below.
            const Field* field = fieldOf(**edit);
            if (field && isChosen(*field)) return;   // its own computation wrote it
            // Noted before the routine runs, so a rule checked from there through applyRule
            // already sees this edit as the latest.
            typed_.typed(**edit);
            if (field && field->onChange)
                field->onChange();
            else
                recompute(index);
        };
    }
    // The radio buttons are not built here: they must exist before add is called, and their
    // OnClick is replaced.
    for (Field& f : group.fields)
        if (f.resultWhen) (*f.resultWhen)->OnClick = [this, index](Control&) { recompute(index); };
    for (Result& r : group.results) {
        *r.label = form_.label(parent, r.name, r.left, r.top, "?");
        (*r.label)->OnDblClick = [label = r.label](Control&) { services().setClipboardText((*label)->caption()); };
    }
    groups_.push_back(std::move(group));
    return index;
}

void Fields::applyTexts(bool english) {
    // Set first, because hintOf and recompute below read it.
    english_ = english;
    for (const Group& g : groups_) {
        for (const Field& f : g.fields) {
            // A field that still shows its default shows it with the language's decimal mark;
            // the value is the same, so nothing is computed again.
            Edit& edit = **f.edit;
            // Both spellings are compared, since the edit may still show the previous language's.
            // A default without a decimal mark, such as "10", is the same in both and is skipped.
            const std::string point = CommaToPoint(f.defaultText), comma = PointToComma(f.defaultText);
            if (point != comma && (edit.text() == point || edit.text() == comma)) {
                NotifyEvent change = std::move(edit.OnChange);
                edit.setText(english ? point : comma);
                edit.OnChange = std::move(change);
            }
            if (f.label && f.caption.in(english)) (*f.label)->setCaption(f.caption.in(english));
            (*f.edit)->setHint(hintOf(f));
        }
    }
    // The results carry language-dependent prefixes and decimal marks, so their captions are built
    // anew.
    recompute();
}

// Works in three steps: read and colour the inputs, compute when none of them is invalid, then
// write the labels and the chosen field. A doubtful, yellow value does not stop the computation.
void Fields::recompute(std::size_t i) {
    const Group& g = groups_[i];
    Values values;
    bool allValid = true;
    for (const Field& f : g.fields) {
        Edit& edit = **f.edit;
        if (f.resultWhen) edit.setEnabled(!isChosen(f));
        if (isChosen(f)) {
            // The 0 holds the place, so that positions in `values` match those in g.fields;
            // `chosen` is used below as an index into the latter.
            values.chosen = values.v.size();
            values.v.push_back(0);
            continue;
        }
        const double v = fieldValue(f, edit);
        values.v.push_back(v);
        // Comes after the push for the same reason: a silver field keeps its place and hands over
        // its value, but cannot make the group invalid.
        if (!fieldApplies(f)) {
            edit.setColor(colors::Silver);
            continue;
        }
        // Must precede the range test: "?" is no number, so its substitute would be judged and
        // might turn the edit red.
        if (f.proposed && edit.text() == "?") {
            edit.setColor(colors::Window);
            allValid = false;
            continue;
        }
        const Color c = rangeColour(v, f.valid, f.usual);
        edit.setColor(c);
        if (c == colors::Red) allValid = false;
    }
    Outcome outcome;
    if (allValid && g.compute) outcome = g.compute(values);
    // Fills up with nullopt, so an invalid group or one without `compute` shows "?" throughout.
    // With two results and a chosen field the size is 3: entries 0 and 1 go to the labels, the
    // last to the field.
    outcome.resize(g.results.size() + (values.chosen != Values::npos ? 1 : 0));
    for (std::size_t r = 0; r < g.results.size(); ++r)
        (*g.results[r].label)->setCaption(resultText(g.results[r], outcome[r], english_));
    if (values.chosen != Values::npos) {
        // The result field: its value, then its colour. It is no input, so never red:
        // "?" where it cannot be computed, yellow where its value lies outside its range.
        const Field& f = g.fields[values.chosen];
        const std::optional<double>& v = outcome.back();
        const bool known = v && std::isfinite(*v);
        (*f.edit)->setText(known ? localNumber(*v, f.decimals) : std::string("?"));
        // Reads back the text just written, so the colour fits the rounded number on show. An
        // unknown value is handled apart because "?" would be read as the substitute.
        const Color c = rangeColour(fieldValue(f, **f.edit), f.valid, f.usual);
        (*f.edit)->setColor(!known ? colors::Window : c == colors::Red ? colors::Yellow : c);
    }
    // Runs last, so whatever the window writes here is not overwritten by the "?" captions. It
    // runs for an unmade proposal too, but not when `compute` itself returns nullopt.
    if (!allValid && g.whenInvalid) g.whenInvalid();
}

void Fields::recompute() {
    for (std::size_t i = 0; i < groups_.size(); ++i) recompute(i);
}

std::string Fields::hintOf(const Field& f) const {
    std::string hint = f.hint.in(english_) ? f.hint.in(english_) : "";
    const std::string range = rangeText(f.valid, f.usual, f.unit, english_);
    if (!range.empty()) hint += hint.empty() ? range : "; " + range;
    return hint;
}

// Resetting the hints first removes a rule left by an earlier call, also from an edit that is no
// longer the latest. Colours are not reset here: an earlier red stays until the edit is coloured
// again, as recompute does.
Edit* Fields::applyRule(std::initializer_list<Edit*> among, bool holds, Text rule) {
    for (Edit* e : among)
        if (const Field* f = fieldOf(*e)) e->setHint(hintOf(*f));
    return markBrokenRule(typed_, std::span<Edit* const>(among.begin(), among.size()), holds, rule, english_);
}

std::string Fields::defaultShown(const Field& f) const {
    return english_ ? CommaToPoint(f.defaultText) : PointToComma(f.defaultText);
}

// Compares addresses, not names, so the edit must be the very control that add created.
const Field* Fields::fieldOf(const Edit& edit) const {
    for (const Group& g : groups_)
        for (const Field& f : g.fields)
            if (*f.edit == &edit) return &f;
    return nullptr;
}

double Fields::value(const Edit& edit) const {
    const Field* f = fieldOf(edit);
    // An edit that no row declares is still read, with 0 for a text that is no number; valid()
    // below returns false for such an edit.
    return f ? fieldValue(*f, edit) : editValue(edit, 0);
}

bool Fields::valid(const Edit& edit) const {
    const Field* f = fieldOf(edit);
    return f && f->valid.contains(fieldValue(*f, edit));
}

void Fields::resetToDefaults() {
    for (const Group& g : groups_)
        for (const Field& f : g.fields) (*f.edit)->setText(defaultShown(f));
}

void Fields::read(const IniFile& ini, const std::string& section, bool config) {
    for (const Group& g : groups_) {
        for (const Field& f : g.fields) {
            // write() picks the key in the same way, and the two must agree. A field with just a
            // configKey is skipped when `config` is false; one with just a key appears in both
            // kinds of section.
            const char* key = config && f.configKey ? f.configKey : f.key;
            if (!key) continue;
            const char* def = config && f.configDefault ? f.configDefault : f.defaultText;
            (*f.edit)->setText(shownFileNumber(ini.readString(section, key, def)));
        }
    }
}

void Fields::write(IniText& text, const std::string& section, bool config) const {
    for (const Group& g : groups_) {
        for (const Field& f : g.fields) {
            const char* key = config && f.configKey ? f.configKey : f.key;
            // Stores the text as it stands in the edit, decimal mark included, without checking it
            // against the range.
            if (key) text.set(section, key, (*f.edit)->text());
        }
    }
}

// ---- key tables ---------------------------------------------------------------------------

void readKeys(std::span<const KeyRow> rows, const IniFile& ini, const std::string& section) {
    // The first matching type decides and a null control matches none, so its row is skipped.
    for (const KeyRow& row : rows) {
        // One text column serves all types: "1" means checked, and bars, up-downs and lists need
        // an integer, because std::stoi throws on a text that does not begin with one.
        const std::string def = row.defaultText;
        if (auto* e = dynamic_cast<Edit*>(row.control)) {
            e->setText(shownFileNumber(ini.readString(section, row.key, def)));
        } else if (auto* c = dynamic_cast<CheckBox*>(row.control)) {
            c->setChecked(ini.readBool(section, row.key, def == "1"));
        } else if (auto* r = dynamic_cast<RadioButton*>(row.control)) {
            r->setChecked(ini.readBool(section, row.key, def == "1"));
        } else if (auto* s = dynamic_cast<ScrollBar*>(row.control)) {
            // The limits come from the control, so they must be set before the keys are read.
            s->setPosition(readClamped(ini, section, row.key, std::stoi(def), s->min(), s->max()));
        } else if (auto* u = dynamic_cast<UpDown*>(row.control)) {
            u->setPosition(readClamped(ini, section, row.key, std::stoi(def), u->min(), u->max()));
        } else if (auto* b = dynamic_cast<ComboBox*>(row.control)) {
            b->setItemIndex(ini.readInteger(section, row.key, std::stoi(def)));
        }
    }
}

void writeKeys(std::span<const KeyRow> rows, IniText& text, const std::string& section) {
    // Tests the types in the same order as readKeys, so a row is written in the form in which it
    // is read back.
    for (const KeyRow& row : rows) {
        if (auto* e = dynamic_cast<Edit*>(row.control))
            text.set(section, row.key, e->text());
        else if (auto* c = dynamic_cast<CheckBox*>(row.control))
            text.setBool(section, row.key, c->checked());
        else if (auto* r = dynamic_cast<RadioButton*>(row.control))
            text.setBool(section, row.key, r->checked());
        else if (auto* s = dynamic_cast<ScrollBar*>(row.control))
            text.setInt(section, row.key, s->position());
        else if (auto* u = dynamic_cast<UpDown*>(row.control))
            text.setInt(section, row.key, u->position());
        else if (auto* b = dynamic_cast<ComboBox*>(row.control))
            text.setInt(section, row.key, b->itemIndex());
    }
}

}  // namespace frame
