// The cuboid window's settings section [quad] and its section quad of
// configuration files.

#include "construction/cuboid_window.h"

#include "construction/section_keys.h"

#include <span>
#include <vector>

using namespace platform;

namespace {

/// The bars and the rods' box, the keys both sections begin with.
std::vector<frame::KeyRow> barKeys(const Tquaderbox& w) {
    return {{w.breite, "width", "400"}, {w.hoehe, "height", "500"}, {w.leim, "glue", "15"}, {w.CheckBox, "userods", "0"}};
}

}  // namespace

void Tquaderbox::readSection(const IniFile& ini, bool config) {
    const std::string section = config ? Frame.row().configSection : Frame.row().settingsSection;
    const auto bars = barKeys(*this);
    frame::readKeys(std::span(bars).first(1), ini, section);
    if (config) {
        // The shape and its rear width: none or 0 is the width, outside the bar's range 400.
        CheckBox1->setChecked(ini.readBool(section, "quad", true));
        int back = ini.readInteger(section, "widthback", 0);
        if (back < 1) back = breite->position();
        if (back < 100 || back > 1200) back = 400;
        if (!CheckBox1->checked()) ScrollBarBreiteback->setPosition(back);
    }
    frame::readKeys(std::span(bars).subspan(1), ini, section);
    frame::readMode(modes(), ini, section, "calc");
    // Only the mode's own input is read back, after the inputs every mode shares;
    // both sections take the configuration's defaults.
    frame::readFields(Inputs, ini, section, frame::FieldSet::Shared, true);
    frame::readFields(Inputs, ini, section, frame::FieldSet::ModeInputs, true);
    if (!config) return;
    // What a file that lacks keys left at their defaults; the rear width
    // counts only for a box that is not rectangular.
    std::vector<std::string> keys = construction::rowKeys(std::span(bars).first(1));
    keys.push_back("quad");
    if (!CheckBox1->checked()) keys.push_back("widthback");
    construction::append(keys, construction::rowKeys(std::span(bars).subspan(1)));
    keys.push_back("calc");
    construction::append(keys, construction::fieldKeys(Inputs, frame::FieldSet::Shared, true));
    construction::append(keys, construction::fieldKeys(Inputs, frame::FieldSet::ModeInputs, true));
    construction::tellMissingKeys(ini, section, keys);
}

void Tquaderbox::writeSection(IniText& t, bool config) {
    const std::string section = config ? Frame.row().configSection : Frame.row().settingsSection;
    std::vector<frame::KeyRow> keys = barKeys(*this);
    if (config) {
        keys.insert(keys.begin() + 1, {ScrollBarBreiteback, "widthback", "400"});
        keys.push_back({CheckBox1, "quad", "1"});
    }
    frame::writeKeys(keys, t, section);
    t.setInt(section, "calc", selectedMode());
    Inputs.write(t, section);
}

// `savedate` and `key` are written by the frame first.
void Tquaderbox::WriteModuleConfig(IniText& t) { writeSection(t, true); }
void Tquaderbox::ReadModuleConfig(const IniFile& ini) { readSection(ini, true); }
