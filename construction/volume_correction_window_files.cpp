// The volume-correction window's section volcorrection of configuration files.

#include "construction/volume_correction_window.h"

#include "construction/section_keys.h"
#include "frame/start_texts.h"

#include <string>

using namespace platform;

namespace {

/// An integer key taken only within lo..hi; outside, the control keeps its position.
void readWithin(const IniFile& ini, const std::string& section, const char* key, int def, int lo, int hi,
                ScrollBar& bar) {
    const int v = ini.readInteger(section, key, def);
    if (v >= lo && v <= hi) bar.setPosition(v);
}

/// An integer key replaced by `def` outside lo..hi.
int readOrDefault(const IniFile& ini, const std::string& section, const char* key, int def, int lo, int hi) {
    const int v = ini.readInteger(section, key, def);
    return v < lo || v > hi ? def : v;
}

}  // namespace

void TBruttovolumen::WriteModuleConfig(IniText& t) {
    // `savedate` and `key` are written by the frame first.
    const frame::KeyRow keys[] = {
        {Editnettovol, "Volnetto", ""},  {CheckBoxnettovol, "usevolnetto", "1"}, {ScrollBar4, "gestopft", "0"},
        {ScrollBar5, "Vgewinn", "0"},    {Editeigen, "volLS", ""},              {ScrollBar8, "nrLS", "1"},
        {Checkeigen, "usevolLS", "1"},   {Edit2, "plattea", ""},                {Edit3, "platteb", ""},
        {Edit4, "plattec", ""},          {ScrollBar3, "nrplatte", "1"},         {CheckBox3, "usevolplatte", "0"},
        {Edit1, "Voladd", ""},           {CheckBox1, "usevoladd", "0"},         {Editgeh, "wandbox", ""},
        {Edittunnelwand, "wandtunnel", ""}, {Editrohrwand, "wandrohr", ""},
        {ScrollBar1, "typ1", "1"},       {ScrollBar6, "nrt1", "1"},             {EditAtotal, "Atotal1", ""},
        {EditAsingle, "Asingle1", ""},   {Editlaenge1, "leng1", ""},            {Editmass1a, "dima1", ""},
        {Editmass1b, "dimb1", ""},       {CheckBoxRohr1, "uset1", "0"},
        {ScrollBar2, "typ2", "1"},       {ScrollBar7, "nrt2", "1"},             {EditAtotal2, "Atotal2", ""},
        {EditAsingle2, "Asingle2", ""},  {Editlaenge2, "leng2", ""},            {EditMass2a, "dima2", ""},
        {EditMass2b, "dimb2", ""},       {CheckBoxRohr2, "uset2", "0"},
    };
    frame::writeKeys(keys, t, Frame.row().configSection);
}

// Read in an order of its own (each vent group's shape before its sizes)
// and with its own rules for counts outside their range.
void TBruttovolumen::ReadModuleConfig(const IniFile& ini) {
    const std::string s = Frame.row().configSection;
    // The loaded driver volume must survive the next showing.
    CheckBox2->setChecked(false);
    Editnettovol->setText(frame::shownFileNumber(ini.readString(s, "Volnetto", "")));
    CheckBoxnettovol->setChecked(ini.readBool(s, "usevolnetto", true));
    Editeigen->setText(frame::shownFileNumber(ini.readString(s, "volLS", "")));
    ScrollBar8->setPosition(readOrDefault(ini, s, "nrLS", 1, 1, 16));
    Checkeigen->setChecked(ini.readBool(s, "usevolLS", true));
    readWithin(ini, s, "gestopft", 0, 0, 100, *ScrollBar4);
    readWithin(ini, s, "Vgewinn", 0, 0, 30, *ScrollBar5);
    Edit2->setText(frame::shownFileNumber(ini.readString(s, "plattea", "")));
    Edit3->setText(frame::shownFileNumber(ini.readString(s, "platteb", "")));
    Edit4->setText(frame::shownFileNumber(ini.readString(s, "plattec", "")));
    ScrollBar3->setPosition(readOrDefault(ini, s, "nrplatte", 1, 1, 8));
    CheckBox3->setChecked(ini.readBool(s, "usevolplatte", false));
    Edit1->setText(frame::shownFileNumber(ini.readString(s, "Voladd", "")));
    CheckBox1->setChecked(ini.readBool(s, "usevoladd", false));
    Editgeh->setText(frame::shownFileNumber(ini.readString(s, "wandbox", "")));
    Edittunnelwand->setText(frame::shownFileNumber(ini.readString(s, "wandtunnel", "")));
    Editrohrwand->setText(frame::shownFileNumber(ini.readString(s, "wandrohr", "")));
    // Each group's shape before its dimensions, so that the stored ones
    // replace those derived for the new shape.
    ScrollBar1->setPosition(readOrDefault(ini, s, "typ1", 1, 1, 8));
    ScrollBar6->setPosition(readOrDefault(ini, s, "nrt1", 1, 1, 8));
    Editlaenge1->setText(frame::shownFileNumber(ini.readString(s, "leng1", "")));
    Editmass1a->setText(frame::shownFileNumber(ini.readString(s, "dima1", "")));
    Editmass1b->setText(frame::shownFileNumber(ini.readString(s, "dimb1", "")));
    CheckBoxRohr1->setChecked(ini.readBool(s, "uset1", false));
    ScrollBar2->setPosition(readOrDefault(ini, s, "typ2", 1, 1, 8));
    ScrollBar7->setPosition(readOrDefault(ini, s, "nrt2", 1, 1, 8));
    Editlaenge2->setText(frame::shownFileNumber(ini.readString(s, "leng2", "")));
    EditMass2a->setText(frame::shownFileNumber(ini.readString(s, "dima2", "")));
    EditMass2b->setText(frame::shownFileNumber(ini.readString(s, "dimb2", "")));
    CheckBoxRohr2->setChecked(ini.readBool(s, "uset2", false));
    // The values are the file's now, no box window's.
    DesignHandedFrom(DesignSource::None);
    construction::tellMissingKeys(
        ini, s, {"Volnetto", "usevolnetto", "volLS", "nrLS", "usevolLS", "gestopft", "Vgewinn", "plattea", "platteb",
                 "plattec", "nrplatte", "usevolplatte", "Voladd", "usevoladd", "wandbox", "wandtunnel", "wandrohr",
                 "typ1", "nrt1", "leng1", "dima1", "dimb1", "uset1", "typ2", "nrt2", "leng2", "dima2", "dimb2", "uset2"});
}
