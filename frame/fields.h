#pragma once
// Declared fields: a window names each number input once, in a row that
// holds what every place needs of it (control name and position, caption,
// hint and unit in both languages, default text, what a text that is no
// number gives, valid and doubtful range, the keys of the settings and
// configuration sections), and each result once (label, prefix, decimals,
// unit). `Fields` builds the controls from the rows, colours each edit by
// its ranges and states them in its hint, recomputes a group when one of
// its inputs changes, shows "?" for what cannot be computed, resets to the
// defaults and reads and writes the sections in declaration order. A
// window writes a handler only where it departs.
//
// Besides: the number-edit read with its substitute, the edit colours, the
// shown number with the language's decimal mark, and key tables for the
// other bound controls (check boxes, radio buttons, scroll bars, lists).

#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/ini_file.h"

namespace frame {

/// A number edit's value: the number, or `substitute` (chosen outside the
/// field's range) when the text is not a number.
double editValue(const platform::Edit& edit, double substitute);
/// Red outside the range, the window colour inside; the text is never changed.
void colourEdit(platform::Edit& edit, bool inRange);
/// A number with `decimals` decimals, a comma unless the language is English.
std::string localNumber(double value, int decimals);
/// The text with every number in it replaced by "?": a result's label and unit
/// stay while its value is unknown ("R = 1,023 mOhm" -> "R = ? mOhm"). Digits
/// that follow a letter belong to a name and stay ("U2", "R1").
std::string withUnknownNumbers(const std::string& text);
/// Integer key of a section clamped into lo..hi (a text that is no integer gives the default).
int readClamped(const platform::IniFile& ini, const std::string& section, const std::string& key, int def, int lo,
                int hi);

/// A text in both languages.
struct Text {
    const char* german = nullptr;
    const char* english = nullptr;
    const char* in(bool english_) const { return english_ ? english : german; }
};

/// An interval of numbers; an end at infinity is open. A value not above
/// 1e-11 in size counts as zero, so "above 0" is the program's "> 1e-11".
struct Range {
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    bool loIncluded = true;
    bool hiIncluded = true;
    bool contains(double v) const;
    bool bounded() const;
};
/// v >= lo, v > lo, lo <= v <= hi, lo < v <= hi, v <= hi, v < hi.
constexpr Range from(double lo) { return {lo, std::numeric_limits<double>::infinity(), true, true}; }
constexpr Range above(double lo) { return {lo, std::numeric_limits<double>::infinity(), false, true}; }
constexpr Range between(double lo, double hi) { return {lo, hi, true, true}; }
constexpr Range aboveUpTo(double lo, double hi) { return {lo, hi, false, true}; }
constexpr Range upTo(double hi) { return {-std::numeric_limits<double>::infinity(), hi, true, true}; }
constexpr Range below(double hi) { return {-std::numeric_limits<double>::infinity(), hi, true, false}; }
constexpr Range anyNumber() { return {}; }

/// The hint text of a field's ranges in one language: "gültig ab 0,1 l;
/// zweifelhaft bis 1 l und ab 200 l" / "valid from 0.1 l; doubtful up to
/// 1 l and from 200 l". `usual` is the part of `valid` that is not doubtful.
std::string rangeText(const Range& valid, const std::optional<Range>& usual, const char* unit, bool english);
/// The colour of a value by its ranges: red outside `valid`, yellow outside
/// `usual`, else the window colour.
platform::Color rangeColour(double value, const Range& valid, const std::optional<Range>& usual);

/// How a field's text is read.
enum class NumberKind {
    Real,      ///< `IsNumberText` / `ParseNumber`, either decimal mark
    Integer,   ///< `IsIntegerText`: digits only
};

/// One number input.
struct Field {
    platform::Edit** edit = nullptr;      ///< the window's member the frame fills
    const char* name = "";                ///< the control's name
    int left = 0, top = 0, width = 0;
    platform::Label** label = nullptr;    ///< its caption label; nullptr none
    const char* labelName = nullptr;
    int labelLeft = 0, labelTop = 0;
    Text caption = {};                    ///< the label's text
    Text hint = {};                       ///< what the field is; the range is added
    const char* unit = "";                ///< unit of the ranges in the hint
    const char* defaultText = "";
    double substitute = 0;                ///< the value of a text that is no number
    NumberKind kind = NumberKind::Real;
    Range valid = {};                     ///< red outside
    std::optional<Range> usual = {};      ///< yellow outside (inside `valid`)
    const char* key = nullptr;            ///< key of the settings section; nullptr none
    const char* configKey = nullptr;      ///< key of the configuration section; nullptr: `key`
    const char* configDefault = nullptr;  ///< default when the configuration lacks the key; nullptr: `defaultText`
    /// The change routine of a field whose change does more than recompute
    /// its group; it runs instead of the recomputation.
    std::function<void()> onChange = {};
    /// The field applies (else silver and left out); none: always. A result
    /// field does not apply while it is chosen.
    std::function<bool()> applies = {};
    /// The radio button that makes this field its group's result: while it
    /// is checked the edit is disabled and not read, and the computation's
    /// value for it is written into it with `decimals` (or "?").
    platform::RadioButton** resultWhen = nullptr;
    int decimals = 0;
    /// The window writes a proposal into this input (the user may type over
    /// it): a text of exactly "?" is a proposal that could not be made, so
    /// the field is unknown (its group shows "?") but not red.
    bool proposed = false;
};

/// One result shown in a label: prefix, number and unit, or "?".
struct Result {
    platform::Label** label = nullptr;
    const char* name = "";
    int left = 0, top = 0;
    Text prefix = {};                     ///< before the number, e.g. "Fläche " / "area "
    int decimals = 1;
    const char* unit = "";                ///< after the number, with a blank before it
    Text unknown = {};                    ///< shown when it cannot be computed; none: prefix "?" unit
};

/// Inputs of a group in declaration order, read from their edits; the
/// field that is the group's result (`chosen`) reads as 0.
struct Values {
    std::vector<double> v;
    std::size_t chosen = npos;
    static constexpr std::size_t npos = std::size_t(-1);
    double operator[](std::size_t i) const { return v[i]; }
};
/// What a group's computation gives: one value per result, nullopt "?";
/// in a group with a chosen result field, its value follows the results'.
using Outcome = std::vector<std::optional<double>>;

/// Fields, results and the one computation between them. The computation
/// runs only when every field that applies (and is no result) is valid;
/// else every result shows "?" and `whenInvalid` runs.
struct Group {
    std::vector<Field> fields = {};
    std::vector<Result> results = {};
    std::function<Outcome(const Values&)> compute = {};
    std::function<void()> whenInvalid = {};
};

/// The order in which the user changed a window's edits.
class LastTyped {
public:
    void typed(const platform::Edit& edit) { changedAt_[&edit] = ++changes_; }
    /// The edit of `among` changed last (the last of them when none was changed).
    platform::Edit* last(std::initializer_list<platform::Edit*> among) const;
    platform::Edit* last(std::span<platform::Edit* const> among) const;

private:
    std::unordered_map<const platform::Edit*, unsigned> changedAt_;
    unsigned changes_ = 0;
};

/// While `holds` is false, the edit of `among` changed last is red and its
/// hint ends with `rule`. Returns that edit (nullptr while the rule holds).
platform::Edit* markBrokenRule(const LastTyped& order, std::span<platform::Edit* const> among, bool holds, Text rule,
                               bool english);

class Fields {
public:
    explicit Fields(platform::Form& form);
    ~Fields();
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    /// Builds the group's labels, edits and results on `parent` (nullptr:
    /// the form) and wires them: a change recomputes the group (or runs the
    /// field's own routine); a double click on a result copies its text, on
    /// a field's caption resets the field to its default. Returns its index.
    std::size_t add(Group group, platform::Control* parent = nullptr);

    std::size_t groupCount() const { return groups_.size(); }
    const Group& group(std::size_t i) const { return groups_[i]; }

    /// The captions and hints (with the ranges) of every field in one language.
    void applyTexts(bool english);
    /// Reads, colours and recomputes group `i` (all groups without an index).
    void recompute(std::size_t i);
    void recompute();
    /// The value of `edit` as its field reads it (its substitute for no number).
    double value(const platform::Edit& edit) const;
    /// True when `edit` holds a value in its valid range.
    bool valid(const platform::Edit& edit) const;
    /// A rule between fields ("U2 above U1"): while it does not hold, the
    /// field of `among` changed last is red and its hint ends with the rule;
    /// while it holds, their hints are their own. Returns the red field
    /// (nullptr while the rule holds).
    platform::Edit* applyRule(std::initializer_list<platform::Edit*> among, bool holds, Text rule);
    /// Every field's default text, with the language's decimal mark.
    void resetToDefaults();
    /// The fields' keys of `section` in declaration order; `config` reads
    /// the configuration keys with their defaults.
    void read(const platform::IniFile& ini, const std::string& section, bool config = false);
    void write(platform::IniText& text, const std::string& section, bool config = false) const;
    /// Each field once, in declaration order.
    std::vector<const Field*> fields() const;
    platform::Form& form() const { return form_; }

private:
    struct Place {
        std::size_t group;
        std::size_t field;
    };
    const Field* fieldOf(const platform::Edit& edit) const;
    /// The default text with the language's decimal mark.
    std::string defaultShown(const Field& f) const;
    bool fieldApplies(const Field& f) const { return !f.applies || f.applies(); }
    /// The field's hint with its range in the current language.
    std::string hintOf(const Field& f) const;

    platform::Form& form_;
    std::vector<Group> groups_;
    bool english_ = false;
    /// The order in which the user changed the fields.
    LastTyped typed_;
};

/// The declared fields of `form` (the first `Fields` built on it); nullptr none.
const Fields* fieldsOf(const platform::Form& form);

/// A bound control other than a number field and its key: an edit's text,
/// a check box or radio button as "1"/"0", a scroll bar's or up-down's
/// position (clamped into its range on reading), a list's item index.
struct KeyRow {
    platform::Control* control;
    const char* key;
    const char* defaultText;
};
/// Reads the rows' keys of `section` into their controls, in table order.
void readKeys(std::span<const KeyRow> rows, const platform::IniFile& ini, const std::string& section);
/// Writes the rows' keys into `section`, in table order.
void writeKeys(std::span<const KeyRow> rows, platform::IniText& text, const std::string& section);

}  // namespace frame
