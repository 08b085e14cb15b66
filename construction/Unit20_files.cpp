// The trapezoid window's settings section [trapez] and its section trapez
// of configuration files: the same keys with two sets of defaults.

#include "construction/Unit20.h"

#include <string>

using namespace platform;
using frame::readClamped;

namespace {

std::string boolText(bool v) { return v ? "1" : "0"; }

/// The defaults that differ between showing and opening a file.
struct Defaults {
    // Fallback for the slider hoehe when the key height is absent.
    int height;
    // Kept as text because it goes into the edit unparsed, so the decimal comma of "82,1" arrives
    // as written.
    const char* volout;
    const char* depth;
};
// With no stored values the settings section gives a height of 500 and a volume text of 80, where
// a configuration file gives 400 and 82,1.
constexpr Defaults kOnShow{500, "80", "100"};
constexpr Defaults kOnOpen{400, "82,1", "408"};

}  // namespace

// The three numbers after each slider key are its default, its lower and its upper limit: a stored
// widthu of 1200 comes in as 1000. Widths and heights outside the limits are therefore moved to
// the nearest one, not rejected.
void Ttrapezbox::ReadSettingsSection(const IniFile& ini) {
    const std::string section = Frame.row().settingsSection;
    tiefeo->setPosition(readClamped(ini, section, "widthu", 300, 50, 1000));
    tiefeu->setPosition(readClamped(ini, section, "widthl", 400, 50, 1200));
    hoehe->setPosition(readClamped(ini, section, "height", kOnShow.height, 60, 1500));
    leim->setPosition(readClamped(ini, section, "glue", 15, 0, 30));
    CheckBox1->setChecked(ini.readBool(section, "userods", false));
    // A number other than 2 or 3, such as 0 or 7, selects RadioButton1; the branch at the end
    // falls back the same way, so button and loaded field agree.
    const int calc = ini.readInteger(section, "calc", 1);
    (calc == 2 ? RadioButton2 : calc == 3 ? RadioButton3 : RadioButton1)->setChecked(true);
    // Taken over as stored texts; unlike the sliders, no limits are applied to them here.
    Editdicke->setText(ini.readString(section, "thick", "21"));
    Edit1->setText(ini.readString(section, "rodx", "35"));
    Edit2->setText(ini.readString(section, "rody", "50"));
    // The mode's input last, so that it computes with everything else in place.
    if (calc == 2)
        Edit3->setText(ini.readString(section, "volout", kOnShow.volout));
    else if (calc == 3)
        Edit4->setText(ini.readString(section, "depth", kOnShow.depth));
    else
        Editvol->setText(ini.readString(section, "volin", "60"));
}

// Shared by both writers, so the two sections carry the same keys. Here volin, volout and depth
// are all written whatever the mode is.
void Ttrapezbox::writeKeys(IniText& t, const std::string& section) {
    t.set(section, "widthu", std::to_string(tiefeo->position()));
    t.set(section, "widthl", std::to_string(tiefeu->position()));
    t.set(section, "height", std::to_string(hoehe->position()));
    t.set(section, "glue", std::to_string(leim->position()));
    t.set(section, "userods", boolText(CheckBox1->checked()));
    // The readers compare this number with 2 and 3, so renumbering the modes would make existing
    // files select a different button.
    t.set(section, "calc", std::to_string(selectedMode()));
    t.set(section, "volin", Editvol->text());
    t.set(section, "thick", Editdicke->text());
    t.set(section, "rodx", Edit1->text());
    t.set(section, "rody", Edit2->text());
    t.set(section, "volout", Edit3->text());
    t.set(section, "depth", Edit4->text());
}

void Ttrapezbox::WriteSettingsSection(IniText& t) { writeKeys(t, Frame.row().settingsSection); }

void Ttrapezbox::WriteModuleConfig(IniText& t) {
    // `savedate` and `key` are written by the frame first.
    writeKeys(t, Frame.row().configSection);
}

// Uses the keys and limits of ReadSettingsSection but takes the height, volume and depth fallbacks
// from kOnOpen.
void Ttrapezbox::ReadModuleConfig(const IniFile& ini) {
    const std::string section = Frame.row().configSection;
    tiefeo->setPosition(readClamped(ini, section, "widthu", 300, 50, 1000));
    tiefeu->setPosition(readClamped(ini, section, "widthl", 400, 50, 1200));
    hoehe->setPosition(readClamped(ini, section, "height", kOnOpen.height, 60, 1500));
    leim->setPosition(readClamped(ini, section, "glue", 15, 0, 30));
    CheckBox1->setChecked(ini.readBool(section, "userods", false));
    const int calc = ini.readInteger(section, "calc", 1);
    (calc == 2 ? RadioButton2 : calc == 3 ? RadioButton3 : RadioButton1)->setChecked(true);
    // Only the input of the stored mode is taken from the file; the texts stored for the other two
    // modes are ignored.
    if (calc == 2)
        Edit3->setText(ini.readString(section, "volout", kOnOpen.volout));
    else if (calc == 3)
        Edit4->setText(ini.readString(section, "depth", kOnOpen.depth));
    else
        Editvol->setText(ini.readString(section, "volin", "60"));
    Editdicke->setText(ini.readString(section, "thick", "21"));
    Edit1->setText(ini.readString(section, "rodx", "35"));
    Edit2->setText(ini.readString(section, "rody", "50"));
}
