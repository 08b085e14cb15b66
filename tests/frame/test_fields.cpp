// Declared fields: one declaration gives an edit its colour and the hint
// that states its range in the window's language; a group computes only
// from valid inputs and shows "?" otherwise; sections are read and written
// in declaration order; the double clicks copy a result and reset a field.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <tuple>

#include "core/settings.h"
#include "frame/fields.h"
#include "platform/ini_file.h"
#include "window_harness.h"

namespace {

using namespace platform;
using frame::Range;

TEST(RangeText, StatesTheValidAndTheDoubtfulRangeInBothLanguages) {
    // A row without a usual range expects no doubtful part in either text. The unit is the one the
    // bounds are given in, which need not be the one shown.
    struct Case {
        Range valid;
        std::optional<Range> usual;
        const char* unit;
        const char* german;
        const char* english;
    };
    // The wording tells whether a bound belongs to its range. The usual range 1 to 200 excludes
    // both ends, so 1 itself is doubtful and the text says "up to 1" and "from 200". The usual
    // range 3 to 11 includes them, hence "below 3" and "above 11". Each bound takes its own
    // prefix: 0.1 / 8000 MB/s is 12.5 B/s, while 1e8 / 8000 MB/s is 12.5 GB/s. 1/60 is cut to
    // 0.01667 and 1e9/60 to 16670000, but 65535 and -273.15 keep all their digits.
    const Case cases[] = {
        {frame::from(0.1), Range{1, 200, false, false}, "l", "gültig ab 0,1 l; zweifelhaft bis 1 l und ab 200 l",
         "valid from 0.1 l; doubtful up to 1 l and from 200 l"},
        {frame::between(2, 20), frame::between(3, 11), "cm", "gültig 2 bis 20 cm; zweifelhaft unter 3 cm und über 11 cm",
         "valid 2 to 20 cm; doubtful below 3 cm and above 11 cm"},
        {frame::above(0), std::nullopt, "mm", "gültig über 0 mm", "valid above 0 mm"},
        {frame::aboveUpTo(0, 1000), std::nullopt, "mm", "gültig über 0 mm bis 1000 mm", "valid above 0 mm up to 1000 mm"},
        {frame::below(90), std::nullopt, "°", "gültig unter 90 °", "valid below 90 °"},
        // a doubtful part only at the top: the lower bound is not repeated
        {frame::from(2), frame::between(2, 50), "", "gültig ab 2; zweifelhaft über 50", "valid from 2; doubtful above 50"},
        {frame::anyNumber(), std::nullopt, "", "", ""},
        // a unit of the SI takes the prefix that keeps its number below 1000 and from 0,01 on
        {frame::between(1, 100000), std::nullopt, "Hz", "gültig 1 Hz bis 100 kHz", "valid 1 Hz to 100 kHz"},
        {frame::aboveUpTo(0, 10000), frame::between(0.1, 800), "MHz",
         "gültig über 0 MHz bis 10 GHz; zweifelhaft unter 0,1 MHz und über 800 MHz",
         "valid above 0 MHz up to 10 GHz; doubtful below 0.1 MHz and above 800 MHz"},
        {frame::aboveUpTo(1e-11, 1), std::nullopt, "F", "gültig über 0 F bis 1 F", "valid above 0 F up to 1 F"},
        {frame::between(0.001, 100000), std::nullopt, "kOhm", "gültig 1 Ohm bis 100 MOhm", "valid 1 Ohm to 100 MOhm"},
        {frame::between(0, 1e6), std::nullopt, "mV", "gültig 0 bis 1 kV", "valid 0 to 1 kV"},
        {frame::between(2, 20000), std::nullopt, "mm", "gültig 2 bis 20000 mm", "valid 2 to 20000 mm"},
        // bounds as a user reads them: a few digits, no E notation, no prefix above seconds
        {frame::aboveUpTo(0.1 / 8000, 1e8 / 8000), std::nullopt, "MB/s", "gültig über 12,5 B/s bis 12,5 GB/s",
         "valid above 12.5 B/s up to 12.5 GB/s"},
        {frame::between(1.0 / 60, 1e9 / 60), std::nullopt, "min", "gültig 0,01667 bis 16670000 min",
         "valid 0.01667 to 16670000 min"},
        {frame::between(1, 1e9), std::nullopt, "s", "gültig 1 bis 1000000000 s", "valid 1 to 1000000000 s"},
        {frame::between(1e-3, 1e9), std::nullopt, "kB", "gültig 1 B bis 1 TB", "valid 1 B to 1 TB"},
        {frame::Range{1.0 / 3, 65535, true, false}, std::nullopt, "", "gültig ab 0,3333 unter 65535",
         "valid from 0.3333 below 65535"},
        {frame::between(-273.15, 1e6), frame::between(-100, 1000), "°C",
         "gültig -273,15 bis 1000000 °C; zweifelhaft unter -100 °C und über 1000 °C",
         "valid -273.15 to 1000000 °C; doubtful below -100 °C and above 1000 °C"},
    };
    for (const Case& c : cases) {
        // The English text identifies the failing row, since both languages are checked in one
        // pass; the last argument of rangeText selects English.
        SCOPED_TRACE(c.english);
        EXPECT_EQ(frame::rangeText(c.valid, c.usual, c.unit, false), c.german);
        EXPECT_EQ(frame::rangeText(c.valid, c.usual, c.unit, true), c.english);
    }
}

// A digit that follows a letter belongs to a name and stays, as in U2 or R2/R1. A leading minus
// goes with its number, so -102.28 becomes one "?", but the hyphen in 2-3 separates two numbers
// and stays. Comma and point both count as decimal marks, and spacing is kept.
TEST(UnknownNumbers, KeepTheLabelTheUnitAndTheNamesDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"R = 1,023 mOhm @ 140 °C", "R = ? mOhm @ ? °C"},
        {"P = -102.28 mW", "P = ? mW"},
        {"A = 404489893.122 mm² = 1.5 sq. mils", "A = ? mm² = ? sq. mils"},
        {"U2= 14,286 V", "U2= ? V"},
        {"R2/R1=0,500", "R2/R1=?"},
        {"AWG  0", "AWG  ?"},
        {"Kabel-Länge 2-3 m", "Kabel-Länge ?-? m"},
        {"no number", "no number"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(frame::withUnknownNumbers(text), expected) << text;
}

// Validity is decided before doubt: 0.0999 is red although it is outside the usual range too. The
// valid range includes its bound 0.1, which is therefore only yellow, while the usual range
// excludes 1 and 200, so both are yellow and 1.001 is the first plain value here. NAN belongs to
// no range and must come out red.
TEST(RangeColour, RedOutsideYellowWhenDoubtfulAtEachBound) {
    const Range valid = frame::from(0.1);
    const Range usual{1, 200, false, false};
    struct Case {
        double v;
        Color colour;
    };
    const Case cases[] = {{0.0999, colors::Red}, {0.1, colors::Yellow}, {1, colors::Yellow}, {1.001, colors::Window},
                          {199.9, colors::Window}, {200, colors::Yellow}, {NAN, colors::Red}};
    for (const Case& c : cases) EXPECT_EQ(frame::rangeColour(c.v, valid, usual), c.colour) << c.v;
}

// The tolerance works on both sides of zero. 1e-11 is still zero and so not above it, and -1e-12
// is zero too and so accepted by a range that starts there; at twice 1e-11 the sign counts again
// in both directions.
TEST(RangeColour, AValueNotAbove1e11CountsAsZero) {
    EXPECT_FALSE(frame::above(0).contains(1e-11));
    EXPECT_TRUE(frame::above(0).contains(2e-11));
    EXPECT_TRUE(frame::from(0).contains(-1e-12));
    EXPECT_FALSE(frame::from(0).contains(-2e-11));
}

// A window with one group of two inputs and one result, their product. The tests reach the
// controls through the members below, which are null until build has run.
class FieldsWindow : public wintest::WindowHarness {
public:
    Edit* Edit1 = nullptr;
    Edit* Edit2 = nullptr;
    Label* Label1 = nullptr;
    Label* Label3 = nullptr;
    int computed = 0;

    // The caller gets a plain pointer to the group; the fixture owns it, so the pointer holds
    // until the next build or the end of the test.
    Form& build(frame::Fields*& fields) {
        Form& form = *platform::application().addForm(std::make_unique<Form>("fields"));
        owned_ = std::make_unique<frame::Fields>(form);
        fields = owned_.get();
        // The declaration takes the addresses of the member pointers and fills them as it creates
        // the controls. Edit1 has one key for both kinds of section, while Edit2 has a second key
        // and a second default for the configuration. Values reach compute in declaration order:
        // v[0] is the length and v[1] the count, at first 300 * 2 = 600.
        fields->add({.fields = {{.edit = &Edit1, .name = "Edit1", .left = 100, .top = 8, .width = 60, .label = &Label1,
                                 .labelName = "Label1", .caption = {"Länge in mm", "length (mm)"},
                                 .hint = {"innen", "inside"}, .unit = "mm", .defaultText = "300", .substitute = -1,
                                 .valid = frame::above(0), .usual = frame::between(100, 1000), .key = "length"},
                                {.edit = &Edit2, .name = "Edit2", .left = 100, .top = 34, .width = 60,
                                 .defaultText = "2", .kind = frame::NumberKind::Integer, .valid = frame::from(1),
                                 .key = "count", .configKey = "n", .configDefault = "4"}},
                     .results = {{.label = &Label3, .name = "Label3", .top = 60, .prefix = {"Summe ", "sum "},
                                  .decimals = 1, .unit = "mm"}},
                     .compute = [this](const frame::Values& v) -> frame::Outcome {
                         ++computed;
                         return {v[0] * v[1]};
                     }});
        // The language is taken from the settings at this point, so a test that wants an English
        // window sets it before calling build.
        fields->applyTexts(isEnglish());
        return form;
    }

private:
    std::unique_ptr<frame::Fields> owned_;
};

TEST_F(FieldsWindow, ComputesFromValidInputsAndShowsAQuestionMarkOtherwise) {
    frame::Fields* f = nullptr;
    build(f);
    EXPECT_EQ(Label1->caption(), "Länge in mm");
    EXPECT_EQ(Edit1->hint(), "innen; gültig über 0 mm; zweifelhaft unter 100 mm und über 1000 mm");
    EXPECT_EQ(Label3->caption(), "Summe 600,0 mm");
    // 50.5 lies outside the usual 100 to 1000 but is above 0: a doubtful value is only coloured
    // and still computed, 50.5 * 2 = 101.
    Edit1->userSetText("50,5");
    EXPECT_EQ(Edit1->color(), colors::Yellow);
    EXPECT_EQ(Label3->caption(), "Summe 101,0 mm");
    Edit1->userSetText("abc");
    EXPECT_EQ(Edit1->color(), colors::Red);
    EXPECT_EQ(Label3->caption(), "Summe ? mm") << "no result beside an invalid input";
    // Edit1 is made valid again first, so that the "?" below can come only from Edit2. 2.5 would
    // satisfy the range from 1 on; it is the integer kind that rejects it.
    Edit1->userSetText("300");
    Edit2->userSetText("2.5");
    EXPECT_EQ(Edit2->color(), colors::Red) << "a count takes digits only";
    EXPECT_EQ(Label3->caption(), "Summe ? mm");

    // Changing the setting alone leaves the captions as they are; applyTexts rewrites label, hint
    // and result. The result is then 300 * 3 with a decimal point.
    AppSettings.Language = "english";
    Edit2->userSetText("3");
    f->applyTexts(true);
    EXPECT_EQ(Label1->caption(), "length (mm)");
    EXPECT_EQ(Edit1->hint(), "inside; valid above 0 mm; doubtful below 100 mm and above 1000 mm");
    EXPECT_EQ(Label3->caption(), "sum 900.0 mm");
}

// The label of a field resets that field alone, and the label of a result copies its caption with
// prefix and unit. Edit2 has no label, so its way back is resetToDefaults, which uses the field's
// own default 2 and not the configuration's 4.
TEST_F(FieldsWindow, DoubleClicksCopyAResultAndResetAField) {
    frame::Fields* f = nullptr;
    build(f);
    Label3->userDblClick();
    EXPECT_EQ(services_.clipboardText(), "Summe 600,0 mm");
    Edit1->userSetText("12");
    Label1->userDblClick();
    EXPECT_EQ(Edit1->text(), "300");
    Edit2->userSetText("7");
    f->resetToDefaults();
    EXPECT_EQ(Edit2->text(), "2");
}

TEST_F(FieldsWindow, SectionsAreWrittenInDeclarationOrderWithTheConfigurationKeys) {
    frame::Fields* f = nullptr;
    build(f);
    Edit1->userSetText("12,5");
    IniText text;
    f->write(text, "s");
    // The third argument selects the configuration keys: count becomes n, while length has no
    // second key and keeps its name. The text goes out as typed, with its comma.
    f->write(text, "c", true);
    EXPECT_EQ(text.bytes(), "[s]\r\nlength=12,5\r\ncount=2\r\n[c]\r\nlength=12,5\r\nn=2\r\n");

    const std::string file = path("x.ini");
    testfiles::writeAll(file, "[c]\r\nlength=80\r\n[s]\r\ncount=9\r\n");
    // A key missing from the section sets its field to a default instead of leaving the old text.
    // Here n is missing, which gives 4; in the next read length is missing, which turns 80 back
    // into 300, and 300 * 9 = 2700.
    f->read(IniFile(file), "c", true);
    EXPECT_EQ(Edit1->text(), "80");
    EXPECT_EQ(Edit2->text(), "4") << "the configuration's own default";
    f->read(IniFile(file), "s");
    EXPECT_EQ(Edit1->text(), "300");
    EXPECT_EQ(Edit2->text(), "9");
    EXPECT_EQ(Label3->caption(), "Summe 2700,0 mm");
}

TEST_F(FieldsWindow, NumbersReadFromAFileAreShownInTheWindowsDecimalMark) {
    // This must come before build, which applies the texts in the current language.
    AppSettings.Language = "english";
    frame::Fields* f = nullptr;
    build(f);
    const std::string file = path("de.ini");
    testfiles::writeAll(file, "[s]\r\nlength=12,5\r\ncount=3\r\n[k]\r\nt=0,75\r\n");
    // A second form holds an edit that belongs to no group, so that readKeys is tested for the
    // same conversion as the group's read.
    Form& form = *platform::application().addForm(std::make_unique<Form>("keys"));
    Edit* edit = form.edit(nullptr, "Edit1", 0, 40, 60, "");
    const frame::KeyRow rows[] = {{edit, "t", "2"}};
    f->read(IniFile(file), "s");
    frame::readKeys(rows, IniFile(file), "k");
    EXPECT_EQ(Edit1->text(), "12.5");
    EXPECT_EQ(edit->text(), "0.75");
    EXPECT_EQ(Label3->caption(), "sum 37.5 mm");
    // No applyTexts follows: reading looks at the language in force at that moment, so 7.25 from
    // the file is shown as 7,25.
    AppSettings.Language = "deutsch";
    testfiles::writeAll(file, "[s]\r\nlength=7.25\r\n[k]\r\nt=abc\r\n");
    f->read(IniFile(file), "s");
    frame::readKeys(rows, IniFile(file), "k");
    EXPECT_EQ(Edit1->text(), "7,25");
    EXPECT_EQ(edit->text(), "abc") << "a text that is no number stays as the file holds it";
    EXPECT_EQ(testfiles::readAll(file), "[s]\r\nlength=7.25\r\n[k]\r\nt=abc\r\n") << "the file keeps what it holds";
}

TEST_F(FieldsWindow, KeyTablesWriteTheirControlsAndClampScrollBarsOnReading) {
    Form& form = *platform::application().addForm(std::make_unique<Form>("keys"));
    CheckBox* box = form.checkBox(nullptr, "CheckBox1", 0, 0, 80);
    ScrollBar* bar = form.scrollBar(nullptr, "ScrollBar1", 0, 20, 80, 5, 3, 16);
    Edit* edit = form.edit(nullptr, "Edit1", 0, 40, 60, "1,5");
    // Each row holds a control, its key and the default text used when the key is missing or
    // cannot be read. The kind of control decides the form: a check box is written as 0 or 1, a
    // scroll bar as its position.
    const frame::KeyRow rows[] = {{box, "on", "0"}, {bar, "n", "4"}, {edit, "t", "2"}};
    box->setChecked(true);
    IniText text;
    frame::writeKeys(rows, text, "k");
    EXPECT_EQ(text.bytes(), "[k]\r\non=1\r\nn=5\r\nt=1,5\r\n");

    const std::string file = path("k.ini");
    // 40 is beyond the bar's upper limit and is brought down to 16 rather than replaced by the
    // default 4. The key t is missing, so the edit loses its 1,5 and takes 2.
    testfiles::writeAll(file, "[k]\r\non=0\r\nn=40\r\n");
    frame::readKeys(rows, IniFile(file), "k");
    EXPECT_FALSE(box->checked());
    EXPECT_EQ(bar->position(), 16);
    EXPECT_EQ(edit->text(), "2");
    testfiles::writeAll(file, "[k]\r\nn=x\r\n");
    frame::readKeys(rows, IniFile(file), "k");
    EXPECT_EQ(bar->position(), 4) << "a text that is no integer gives the default";
}

}  // namespace

namespace {

/// A group of three quantities, any one of them the result of the other two
/// (U = R * I), chosen by radio buttons.
class ChosenResult : public wintest::WindowHarness {
public:
    Edit *EditU = nullptr, *EditR = nullptr, *EditI = nullptr;
    RadioButton *RadioU = nullptr, *RadioR = nullptr, *RadioI = nullptr;
    Label* Label1 = nullptr;
    // Set by the group's whenInvalid callback, which must stay silent as long as the inputs are
    // valid.
    bool invalidRan = false;

    void build() {
        Form& form = *platform::application().addForm(std::make_unique<Form>("ohm"));
        // The radio buttons are made here, before the group is declared, because a field only
        // refers to the button that chooses it. The first entry spells out std::tuple so that the
        // braced entries after it take the same type.
        for (auto [r, name, checked] : {std::tuple{&RadioU, "RadioU", true}, {&RadioR, "RadioR", false},
                                        {&RadioI, "RadioI", false}}) {
            *r = form.make<RadioButton>(nullptr, name);
            (*r)->setChecked(checked);
        }
        fields_ = std::make_unique<frame::Fields>(form);
        // The three fields differ only in name, default and button. Being above 0 is also what
        // keeps the divisions in compute away from zero.
        const auto row = [](Edit** e, const char* name, RadioButton** chosenBy, const char* def) {
            return frame::Field{.edit = e, .name = name, .width = 60, .defaultText = def, .valid = frame::above(0),
                                .resultWhen = chosenBy, .decimals = 2};
        };
        fields_->add({.fields = {row(&EditU, "EditU", &RadioU, "1"), row(&EditR, "EditR", &RadioR, "8"),
                                 row(&EditI, "EditI", &RadioI, "0,5")},
                      .results = {{.label = &Label1, .name = "Label1", .prefix = {"P = ", "P = "}, .unit = "W",
                                   .unknown = {"P ?", "P ?"}}},
                      .compute = [](const frame::Values& v) -> frame::Outcome {
                          // v.chosen is the index of the result field in declaration order: 0 for
                          // U, 1 for R, 2 for I. The value in that place is not used but worked
                          // out from the other two.
                          const double u = v.chosen == 0 ? v[1] * v[2] : v[0];
                          const double r = v.chosen == 1 ? v[0] / v[2] : v[1];
                          const double i = v.chosen == 2 ? v[0] / v[1] : v[2];
                          // The declared result comes first, then the value for the chosen field.
                          // At the start U is chosen: 8 * 0.5 = 4 goes into EditU and 4 * 0.5 = 2
                          // into the label.
                          return {u * i, std::vector<double>{u, r, i}[v.chosen]};
                      },
                      .whenInvalid = [this] { invalidRan = true; }});
        fields_->applyTexts(false);
    }

private:
    std::unique_ptr<frame::Fields> fields_;
};

TEST_F(ChosenResult, TheChosenFieldIsWrittenAndTheOthersAreItsInputs) {
    build();
    // The default 1 of EditU is gone at once, since the chosen field shows the computed value with
    // its two decimals and is locked against typing.
    EXPECT_EQ(EditU->text(), "4,00");
    EXPECT_FALSE(EditU->enabled());
    EXPECT_EQ(Label1->caption(), "P = 2,0 W");
    RadioI->userClick();
    EXPECT_TRUE(EditU->enabled());
    EXPECT_FALSE(EditI->enabled());
    EditU->userSetText("16");
    EXPECT_EQ(EditI->text(), "2,00");
    EXPECT_EQ(Label1->caption(), "P = 32,0 W");
    EXPECT_FALSE(invalidRan);

    // Zero is outside a range above 0, so compute does not run. The label shows its own text for
    // the unknown state, "P ?", instead of the usual prefix, "?" and unit.
    EditR->userSetText("0");
    EXPECT_EQ(EditR->color(), colors::Red);
    EXPECT_EQ(EditI->text(), "?") << "no result beside an invalid input";
    EXPECT_EQ(EditI->color(), colors::Window) << "the result is no input: never red in its place";
    EXPECT_EQ(Label1->caption(), "P ?");
    EXPECT_TRUE(invalidRan);
}

TEST_F(ChosenResult, TheChosenFieldIsNoInputThatApplies) {
    build();
    // The group is looked up through its form, since the fixture keeps its own pointer private.
    const frame::Fields& fields = *frame::fieldsOf(*platform::application().findForm("ohm"));
    const auto applying = [&] {
        std::string s;
        for (const frame::Field* f : fields.fields()) s += f->applies() ? "1" : "0";
        return s;
    };
    EXPECT_EQ(applying(), "011");
    RadioI->userClick();
    EXPECT_EQ(applying(), "110");
}

}  // namespace

namespace {

class DefaultMark : public wintest::WindowHarness {};

TEST_F(DefaultMark, AFieldAtItsDefaultFollowsTheLanguagesDecimalMarkWithoutComputingAgain) {
    Form& form = *platform::application().addForm(std::make_unique<Form>("mark"));
    frame::Fields fields(form);
    Edit* Edit1 = nullptr;
    Label* Label1 = nullptr;
    int changes = 0;
    // The group has no result and no compute; onChange alone shows whether a new text counted as a
    // change of value.
    fields.add({.fields = {{.edit = &Edit1, .name = "Edit1", .label = &Label1, .labelName = "Label1",
                            .defaultText = "3,3", .valid = frame::above(0), .onChange = [&] { ++changes; }}}});
    fields.applyTexts(true);
    EXPECT_EQ(Edit1->text(), "3.3");
    EXPECT_EQ(changes, 0) << "the value is the same";
    fields.applyTexts(false);
    EXPECT_EQ(Edit1->text(), "3,3");
    // 4.5 differs from the default, so it is not rewritten, not even in German, where the mark
    // would be a comma.
    Edit1->userSetText("4.5");
    fields.applyTexts(true);
    fields.applyTexts(false);
    EXPECT_EQ(Edit1->text(), "4.5") << "a typed text stays as typed";
    // English is applied again before the reset, so the default declared as 3,3 has to come back
    // as 3.3.
    fields.applyTexts(true);
    Label1->userDblClick();
    EXPECT_EQ(Edit1->text(), "3.3") << "the reset gives the default in the language's mark";
}

}  // namespace
