// What a typing slip gives in the electronics, network, filter, calculator
// and options windows, checked from the declarations themselves: every
// declared field (a `frame::Field`, or an edit whose hint states a
// `frame::RangeRule`) takes a table of bad texts, and then
//  - the typed field is red, its hint states its range with both bounds,
//    without E notation or a bound of more than six significant digits;
//  - no other edit turns red (a computed field is no input);
//  - every label or computed edit that follows the field (it changes
//    between two valid values) shows "?" and no number;
//  - no text of the window holds a number of more than 15 significant digits.

#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/settings.h"
#include "frame/fields.h"
#include "frame/range_rules.h"
#include "platform/ini_file.h"
#include "shell_fixture.h"

namespace {

using namespace platform;

/// The windows under the rule, by form name.
const std::vector<std::string> kWindows = {
    "ElectroStandards", "car",      "NTCR",      "Capacitor", "OPV",
    "roehren",          "PCBform",  "Dampfform", "RCForm",    "cables",
    "options",          "EQ",       "coils",     "Imp",       "Resistorform",
    "cooling",          "unitcalc", "mehrbox"};

/// The choices that make other edits inputs ("solve for"), by form name: each
/// control is clicked in turn, and the edits it makes inputs take the bad
/// texts.
const std::map<std::string, std::vector<std::string>> kSolveForChoices = {
    {"cables",
     {"LVRButton1", "LVRButton2", "LVRButton7", "CRButton1", "CRButton2",
      "CRButton3", "CRButton4", "CRButton5", "CheckBoxnr"}}};

/// Texts a user may type by mistake; each is out of every range a window
/// declares or no number at all.
const std::vector<std::string> kBadTexts = {
    "", "abc", "0", "-5", "1e308", std::string(308, '9'), "99999999"};

/// The significant digits of the longest number in `text`.
int longestNumber(const std::string &text) {
  int longest = 0, digits = 0;
  bool leading = true;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : ' ';
    if (std::isdigit(static_cast<unsigned char>(c))) {
      if (c != '0' || !leading) {
        leading = false;
        ++digits;
      }
    } else if ((c == ',' || c == '.') && i + 1 < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[i + 1])) && i > 0 &&
               std::isdigit(static_cast<unsigned char>(text[i - 1]))) {
      // a decimal mark inside a number
    } else {
      longest = std::max(longest, digits);
      digits = 0;
      leading = true;
    }
  }
  return longest;
}

/// The most significant digits of a number in `text`: those from the first
/// digit that is no zero to the last one.
int mostSignificantDigits(const std::string &text) {
  int most = 0;
  std::string number;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : ' ';
    const bool mark = (c == ',' || c == '.') && !number.empty() &&
                      i + 1 < text.size() &&
                      std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (std::isdigit(static_cast<unsigned char>(c))) {
      number += c;
    } else if (!mark) {
      const std::size_t first = number.find_first_not_of('0');
      if (first != std::string::npos)
        most = std::max(most, int(number.find_last_not_of('0') - first + 1));
      number.clear();
    }
  }
  return most;
}

/// One declared input: its edit and its valid and usual range.
struct Input {
  Edit *edit;
  frame::Range valid;
  std::optional<frame::Range> usual;
  double substitute;
};

class BadInput : public shelltest::ShellTest {
protected:
  Form *form(const std::string &name) {
    for (const auto &f : application().forms())
      if (f->name() == name)
        return f.get();
    return nullptr;
  }
  /// The declared inputs a user can type into now.
  static std::vector<Input> inputs(Form &form) {
    std::vector<Input> out;
    std::vector<const Edit *> seen;
    if (const frame::Fields *fields = frame::fieldsOf(form)) {
      for (const frame::Field *f : fields->fields()) {
        Edit &edit = **f->edit;
        seen.push_back(&edit);
        if ((f->applies && !f->applies()) || !edit.enabled() || edit.readOnly())
          continue;
        out.push_back({&edit, f->valid, f->usual, f->substitute});
      }
    }
    for (const auto &c : form.controls()) {
      auto *edit = dynamic_cast<Edit *>(c.get());
      if (!edit || std::find(seen.begin(), seen.end(), edit) != seen.end())
        continue;
      if (const frame::RangeRule *rule = frame::rangeRuleOf(*edit);
          rule && edit->enabled() && !edit->readOnly()) {
        frame::Range valid = rule->valid;
        valid.lo /= rule->unitValue;
        valid.hi /= rule->unitValue;
        out.push_back({edit, valid, {}, -1});
      }
    }
    return out;
  }
  /// Every label's caption and every edit's text and colour, by control.
  struct Shown {
    std::map<const Control *, std::string> texts;
    std::map<const Control *, Color> colours;
  };
  static Shown shown(Form &form) {
    Shown s;
    for (const auto &c : form.controls()) {
      if (const auto *label = dynamic_cast<const Label *>(c.get())) {
        if (label->visible())
          s.texts[label] = label->caption();
      } else if (const auto *edit = dynamic_cast<const Edit *>(c.get())) {
        s.texts[edit] = edit->text();
        s.colours[edit] = edit->color();
      }
    }
    return s;
  }
  /// A value at `share` of the range (its usual part where there is one).
  static std::string sample(const Input &in, double share) {
    const frame::Range r = in.usual ? *in.usual : in.valid;
    const bool lo = std::isfinite(r.lo), hi = std::isfinite(r.hi);
    double v = lo && hi ? r.lo + (r.hi - r.lo) * share
               : lo     ? r.lo + 20 * share
               : hi     ? r.hi - 20 * share
                        : 20 * share;
    if (std::fabs(v) >= 10)
      v = std::round(v);
    return formatFloatGeneral(v, ',');
  }
};

TEST_F(BadInput,
       ATypingSlipIsRedWhereItWasTypedAndQuestionMarksWhereItDepends) {
  start();
  for (const std::string &name : kWindows) {
    Form *f = form(name);
    ASSERT_NE(f, nullptr) << name;
    userAction([&] { f->show(); });
    fake.runPendingPaints();
    std::vector<Input> declared = inputs(*f);
    EXPECT_FALSE(declared.empty()) << name;
    std::vector<const Edit *> checked;
    // The inputs of the window as it opens, then those each choice adds.
    std::vector<std::string> choices = {""};
    if (const auto it = kSolveForChoices.find(name);
        it != kSolveForChoices.end())
      choices.insert(choices.end(), it->second.begin(), it->second.end());
    for (const std::string &choice : choices) {
      if (!choice.empty()) {
        Control *c = nullptr;
        for (const auto &control : f->controls())
          if (control->name() == choice)
            c = control.get();
        ASSERT_NE(c, nullptr) << choice;
        userAction([&] { c->userClick(); });
        declared = inputs(*f);
      }
      for (const Input &in : declared) {
        Edit &edit = *in.edit;
        if (std::find(checked.begin(), checked.end(), &edit) != checked.end())
          continue;
        checked.push_back(&edit);
        SCOPED_TRACE(name + "." + edit.name() +
                     (choice.empty() ? "" : " after " + choice));
        const std::string before = edit.text();
        EXPECT_TRUE(std::isfinite(in.valid.lo) && std::isfinite(in.valid.hi))
            << "a range with both bounds: " << edit.hint();
        // A hint a user reads: no E notation, no bound of many digits.
        EXPECT_EQ(edit.hint().find("E-"), std::string::npos) << edit.hint();
        EXPECT_EQ(edit.hint().find("E+"), std::string::npos) << edit.hint();
        EXPECT_LE(mostSignificantDigits(edit.hint()), 6) << edit.hint();
        // What follows the field: what changes between two valid values.
        userAction([&] { edit.userSetText(sample(in, 0.37)); });
        const Shown first = shown(*f);
        userAction([&] { edit.userSetText(sample(in, 0.61)); });
        const Shown second = shown(*f);
        std::vector<const Control *> following;
        for (const auto &[control, text] : second.texts)
          if (control != &edit && first.texts.at(control) != text)
            following.push_back(control);
        for (const std::string &bad : kBadTexts) {
          SCOPED_TRACE("typed '" + bad.substr(0, 20) + "'");
          if (IsNumberText(bad) && in.valid.contains(ParseNumber(bad)))
            continue;
          userAction([&] { edit.userSetText(bad); });
          if (edit.text() != bad)
            continue; // the window wrote over it
          const Shown now = shown(*f);
          EXPECT_EQ(edit.color(), colors::Red);
          EXPECT_TRUE(edit.hint().find("gültig") != std::string::npos ||
                      edit.hint().find("valid") != std::string::npos)
              << edit.hint();
          for (const auto &[control, colour] : now.colours) {
            if (control != &edit && colour == colors::Red) {
              EXPECT_EQ(second.colours.at(control), colors::Red)
                  << control->name() << " turned red";
            }
          }
          for (const Control *control : following) {
            const std::string &text = now.texts.at(control);
            if (text.empty())
              continue;
            EXPECT_TRUE(text.find('?') != std::string::npos)
                << control->name() << ": " << text;
          }
          for (const auto &[control, text] : now.texts) {
            if (control != &edit) {
              EXPECT_LE(longestNumber(text), kShownDigits)
                  << control->name() << ": " << text.substr(0, 80);
            }
          }
        }
        userAction([&] { edit.userSetText(before); });
      }
    }
    userAction([&] { f->close(); });
  }
}

TEST_F(BadInput, ADamagedSettingsFileIsHeldToItsRangesAtEveryPaint) {
  // The drawing margins and the window colour at the ends of the integer
  // range: each window re-reads them when it paints and draws with them
  // (a sanitized build reports any overflow).
  for (const char *value : {"2147483647", "-2147483648"}) {
    SCOPED_TRACE(value);
    start();
    {
      IniFile ini(AppSettings.SettingsFile);
      for (const char *key :
           {"spaceside", "spacebottom", "spacetext", "spacetextside", "color"})
        ini.writeString("Options", key, value);
    }
    for (const auto &f : application().forms()) {
      userAction([&] { f->show(); });
      fake.runPendingPaints();
      f->invalidate();
      fake.runPendingPaints();
    }
    EXPECT_GE(AppSettings.spaceside, 0);
    EXPECT_LE(AppSettings.spaceside, 300);
    EXPECT_LE(AppSettings.spacebottom, 300);
    EXPECT_LE(AppSettings.spacetext, 300);
    EXPECT_LE(AppSettings.spacetextside, 300);
    application().clear();
  }
}

TEST_F(BadInput, TheLongestNumberOfATextCountsItsSignificantDigits) {
  EXPECT_EQ(longestNumber("R = 30,69 kOhm, U = 1.229 V"), 4);
  EXPECT_EQ(longestNumber("A = 404489893.122 mm²"), 12);
  EXPECT_EQ(longestNumber("0,000012"), 2);
  EXPECT_EQ(longestNumber("P(Ra) = 219999995600000000,0 mW"), 19);
  EXPECT_EQ(longestNumber("?"), 0);
  const std::pair<const char *, int> hints[] = {
      {"gültig über 0 bis 1000000000 s", 1},
      {"gültig 0,01667 bis 16670000 min", 4},
      {"gültig 0,0166666666666667 min", 15},
      {"gültig ab 1,5 mm²; zweifelhaft über 120 mm²", 2}};
  for (const auto &[hint, digits] : hints)
    EXPECT_EQ(mostSignificantDigits(hint), digits) << hint;
}

} // namespace
