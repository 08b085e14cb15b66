// The displacement window's section displacement of configuration files.

#include "construction/Unit28_displace.h"

#include <string>

#include "core/number_text.h"

using namespace platform;

std::vector<frame::KeyRow> Tdisplacement::optionKeys() {
    return {{CheckBox1, "montin", "0"},  {CheckBox2, "montbask", "0"}, {CheckBox3, "d5d4", "0"},
            {CheckBox4, "stegauto", "1"}, {CheckBox5, "d1auto", "0"},   {CheckBoxd2, "d2Sd", "0"}};
}

void Tdisplacement::WriteModuleConfig(IniText& t) {
    // `savedate` and `key` are written by the frame first.
    const std::string s = Frame.row().configSection;
    t.set(s, "Voltotal", formatFixed(double(V), 3));
    frame::writeKeys(optionKeys(), t, s);
    t.setInt(s, "komma", ScrollBar1->position());
    Inputs.write(t, s);
}

void Tdisplacement::ReadModuleConfig(const IniFile& ini) {
    const std::string s = Frame.row().configSection;
    frame::readKeys(optionKeys(), ini, s);
    const int decimals = ini.readInteger(s, "komma", 1);
    ScrollBar1->setPosition(decimals < 0 || decimals > 3 ? 1 : decimals);
    // d5 before d4, so that a ring that follows the magnet takes the stored
    // d4; a typed strut length counts whenever it is not computed.
    const std::pair<const char*, Edit*> edits[] = {
        {"d1", Edit1},         {"d2", Edit2},     {"d3", Edit3},     {"d5", Edit5},     {"d4", Edit4},
        {"w", Edit6},          {"x", Edit7},      {"y", Edit8},      {"z", Edit9},      {"stegnr", Edit10},
        {"stegl", CheckBox4->checked() ? nullptr : Edit11}, {"stega", Edit12}, {"stegb", Edit13}, {"f", Edit14}};
    for (const auto& [key, e] : edits)
        if (e) e->setText(ini.readString(s, key, ""));
}
