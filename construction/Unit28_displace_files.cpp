// The displacement window's section displacement of configuration files.

#include "construction/Unit28_displace.h"

#include <string>

#include "core/number_text.h"

using namespace platform;

namespace {
std::string boolText(bool v) { return v ? "1" : "0"; }
}  // namespace

void Tdisplacement::WriteModuleConfig(IniText& t) {
    // `savedate` and `key` are written by the frame first.
    const std::string s = Frame.row().configSection;
    t.set(s, "Voltotal", formatFixed(double(V), 3));
    t.set(s, "montin", boolText(CheckBox1->checked()));
    t.set(s, "montbask", boolText(CheckBox2->checked()));
    t.set(s, "d5d4", boolText(CheckBox3->checked()));
    t.set(s, "stegauto", boolText(CheckBox4->checked()));
    t.set(s, "d1auto", boolText(CheckBox5->checked()));
    t.set(s, "d2Sd", boolText(CheckBoxd2->checked()));
    t.set(s, "komma", std::to_string(ScrollBar1->position()));
    const std::pair<const char*, Edit*> edits[] = {
        {"d1", Edit1}, {"d2", Edit2},      {"d3", Edit3},     {"d4", Edit4},     {"d5", Edit5},
        {"w", Edit6},  {"x", Edit7},       {"y", Edit8},      {"z", Edit9},      {"stegnr", Edit10},
        {"stegl", Edit11}, {"stega", Edit12}, {"stegb", Edit13}, {"f", Edit14}};
    for (const auto& [key, e] : edits) t.set(s, key, e->text());
}

void Tdisplacement::ReadModuleConfig(const IniFile& ini) {
    const std::string s = Frame.row().configSection;
    CheckBox1->setChecked(ini.readBool(s, "montin", false));
    CheckBox2->setChecked(ini.readBool(s, "montbask", false));
    CheckBox3->setChecked(ini.readBool(s, "d5d4", false));
    CheckBox4->setChecked(ini.readBool(s, "stegauto", true));
    CheckBox5->setChecked(ini.readBool(s, "d1auto", false));
    CheckBoxd2->setChecked(ini.readBool(s, "d2Sd", false));
    const int decimals = ini.readInteger(s, "komma", 1);
    ScrollBar1->setPosition(decimals < 0 || decimals > 3 ? 1 : decimals);
    Edit1->setText(ini.readString(s, "d1", ""));
    Edit2->setText(ini.readString(s, "d2", ""));
    Edit3->setText(ini.readString(s, "d3", ""));
    // d5 before d4, so that a ring that follows the magnet takes the stored d4.
    Edit5->setText(ini.readString(s, "d5", ""));
    Edit4->setText(ini.readString(s, "d4", ""));
    Edit6->setText(ini.readString(s, "w", ""));
    Edit7->setText(ini.readString(s, "x", ""));
    Edit8->setText(ini.readString(s, "y", ""));
    Edit9->setText(ini.readString(s, "z", ""));
    Edit10->setText(ini.readString(s, "stegnr", ""));
    // A typed strut length counts whenever it is not computed.
    if (!CheckBox4->checked()) Edit11->setText(ini.readString(s, "stegl", ""));
    Edit12->setText(ini.readString(s, "stega", ""));
    Edit13->setText(ini.readString(s, "stegb", ""));
    Edit14->setText(ini.readString(s, "f", ""));
}
