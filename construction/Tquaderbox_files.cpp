// The cuboid window's settings section [quad] and its section quad of
// configuration files.

#include "construction/Tquaderbox.h"

using namespace platform;
using frame::readClamped;

// The stored mode decides which input text comes back: volout for 2, depth for 3, volin otherwise.
// The other two of these fields are not touched here, whatever the section holds for them.
void Tquaderbox::ReadSettingsSection(const IniFile& ini) {
    const std::string section = Frame.row().settingsSection;
    breite->setPosition(readClamped(ini, section, "width", 400, 100, 1200));
    hoehe->setPosition(readClamped(ini, section, "height", 500, 100, 2000));
    leim->setPosition(readClamped(ini, section, "glue", 15, 0, 30));
    CheckBox->setChecked(ini.readBool(section, "userods", false));
    // A missing key gives 1, and any number other than 2 or 3 also ends in mode 1. A stored 7
    // therefore checks RadioButton1, and the chain further down reads volin to match.
    const int calc = ini.readInteger(section, "calc", 1);
    (calc == 2 ? RadioButton2 : calc == 3 ? RadioButton3 : RadioButton1)->setChecked(true);
    Edit2->setText(ini.readString(section, "thick", "21"));
    Edit3->setText(ini.readString(section, "rodx", "35"));
    Edit4->setText(ini.readString(section, "rody", "50"));
    if (calc == 2)
        Edit5->setText(ini.readString(section, "volout", "81,6"));
    else if (calc == 3)
        Edit6->setText(ini.readString(section, "depth", "100"));
    else
        Edit1->setText(ini.readString(section, "volin", "60"));
}

// Stores all three mode inputs, although reading takes back just the one that fits calc. The key
// names have to stay equal to those in ReadSettingsSection, or a value silently falls back to its
// default. CheckBox1 and the back width are not kept in this section.
void Tquaderbox::WriteSettingsSection(IniText& t) {
    const std::string section = Frame.row().settingsSection;
    t.setInt(section, "width", breite->position());
    t.setInt(section, "height", hoehe->position());
    t.setInt(section, "glue", leim->position());
    t.setBool(section, "userods", CheckBox->checked());
    t.setInt(section, "calc", selectedMode());
    t.set(section, "volin", Edit1->text());
    t.set(section, "thick", Edit2->text());
    t.set(section, "rodx", Edit3->text());
    t.set(section, "rody", Edit4->text());
    t.set(section, "volout", Edit5->text());
    t.set(section, "depth", Edit6->text());
}

// Writes to configSection instead of settingsSection and adds widthback and quad to the keys of
// the settings section.
void Tquaderbox::WriteModuleConfig(IniText& t) {
    // `savedate` and `key` are written by the frame first.
    const std::string section = Frame.row().configSection;
    t.setInt(section, "width", breite->position());
    t.setInt(section, "widthback", ScrollBarBreiteback->position());
    t.setInt(section, "height", hoehe->position());
    t.setInt(section, "glue", leim->position());
    t.setBool(section, "userods", CheckBox->checked());
    t.setBool(section, "quad", CheckBox1->checked());
    t.setInt(section, "calc", selectedMode());
    t.set(section, "volin", Edit1->text());
    t.set(section, "thick", Edit2->text());
    t.set(section, "rodx", Edit3->text());
    t.set(section, "rody", Edit4->text());
    t.set(section, "volout", Edit5->text());
    t.set(section, "depth", Edit6->text());
}

// The front width is restored first, because the back width may fall back on it.
void Tquaderbox::ReadModuleConfig(const IniFile& ini) {
    const std::string section = Frame.row().configSection;
    breite->setPosition(readClamped(ini, section, "width", 400, 100, 1200));
    CheckBox1->setChecked(ini.readBool(section, "quad", true));
    // Zero stands for a missing key. Values below 1 take the front width, so width 450 without
    // widthback gives 450.
    int back = ini.readInteger(section, "widthback", 0);
    if (back < 1) back = breite->position();
    // A value that is present but outside 100 to 1200 becomes 400 and not the front width: 50
    // gives 400.
    if (back < 100 || back > 1200) back = 400;
    // With quad checked, which is also the default for a missing key, the stored back width is
    // ignored here.
    if (!CheckBox1->checked()) ScrollBarBreiteback->setPosition(back);
    // The rest as in the settings section.
    hoehe->setPosition(readClamped(ini, section, "height", 500, 100, 2000));
    leim->setPosition(readClamped(ini, section, "glue", 15, 0, 30));
    CheckBox->setChecked(ini.readBool(section, "userods", false));
    const int calc = ini.readInteger(section, "calc", 1);
    (calc == 2 ? RadioButton2 : calc == 3 ? RadioButton3 : RadioButton1)->setChecked(true);
    Edit2->setText(ini.readString(section, "thick", "21"));
    Edit3->setText(ini.readString(section, "rodx", "35"));
    Edit4->setText(ini.readString(section, "rody", "50"));
    if (calc == 2)
        Edit5->setText(ini.readString(section, "volout", "81,6"));
    else if (calc == 3)
        Edit6->setText(ini.readString(section, "depth", "100"));
    else
        Edit1->setText(ini.readString(section, "volin", "60"));
}
