// The volume-correction window's section volcorrection of configuration files.

#include "construction/Unit32_Volumen.h"

#include <string>

using namespace platform;

namespace {

/// An integer key taken only within lo..hi; outside, the control keeps its position.
void readWithin(const IniFile& ini, const std::string& section, const char* key, int def, int lo, int hi,
                ScrollBar& bar) {
    // A missing key yields def, which then passes the range check and is set; only a stored value
    // outside the range leaves the bar alone.
    const int v = ini.readInteger(section, key, def);
    if (v >= lo && v <= hi) bar.setPosition(v);
}

/// An integer key replaced by `def` outside lo..hi.
int readOrDefault(const IniFile& ini, const std::string& section, const char* key, int def, int lo, int hi) {
    // Unlike readWithin, this always gives a value to set, so nothing of the previous position
    // remains. With def 1 and range 1..16, a stored 20 becomes 1 and 16 stays 16. def itself is
    // not checked and must lie within the range.
    const int v = ini.readInteger(section, key, def);
    return v < lo || v > hi ? def : v;
}

}  // namespace

// Field texts are stored as typed, without parsing, so an empty field is written as an empty
// value. The keys and the section name must match those in ReadModuleConfig.
void TBruttovolumen::WriteModuleConfig(IniText& t) {
    // `savedate` and `key` are written by the frame first.
    const std::string s = Frame.row().configSection;
    t.set(s, "Volnetto", Editnettovol->text());
    t.setBool(s, "usevolnetto", CheckBoxnettovol->checked());
    t.setInt(s, "gestopft", ScrollBar4->position());
    t.setInt(s, "Vgewinn", ScrollBar5->position());
    t.set(s, "volLS", Editeigen->text());
    t.setInt(s, "nrLS", ScrollBar8->position());
    t.setBool(s, "usevolLS", Checkeigen->checked());
    t.set(s, "plattea", Edit2->text());
    t.set(s, "platteb", Edit3->text());
    t.set(s, "plattec", Edit4->text());
    t.setInt(s, "nrplatte", ScrollBar3->position());
    t.setBool(s, "usevolplatte", CheckBox3->checked());
    t.set(s, "Voladd", Edit1->text());
    t.setBool(s, "usevoladd", CheckBox1->checked());
    t.set(s, "wandbox", Editgeh->text());
    t.set(s, "wandtunnel", Edittunnelwand->text());
    t.set(s, "wandrohr", Editrohrwand->text());
    // Ties each vent's controls to its key suffix. The control names do not follow one pattern
    // (EditAtotal and EditAtotal2, Editmass1a and EditMass2a), so the pairing is spelled out here.
    struct Group {
        const char* n;
        ScrollBar* shape;
        ScrollBar* count;
        Edit* total;
        Edit* single;
        Edit* length;
        Edit* a;
        Edit* b;
        CheckBox* use;
    };
    const Group groups[2] = {
        {"1", ScrollBar1, ScrollBar6, EditAtotal, EditAsingle, Editlaenge1, Editmass1a, Editmass1b, CheckBoxRohr1},
        {"2", ScrollBar2, ScrollBar7, EditAtotal2, EditAsingle2, Editlaenge2, EditMass2a, EditMass2b, CheckBoxRohr2},
    };
    for (const Group& g : groups) {
        // The suffix completes each key: "typ" becomes "typ1" for the first vent and "typ2" for
        // the second, the names ReadModuleConfig spells out in full.
        const std::string n = g.n;
        t.setInt(s, "typ" + n, g.shape->position());
        t.setInt(s, "nrt" + n, g.count->position());
        // The two areas are written for the file only; ReadModuleConfig does not read them back.
        t.set(s, "Atotal" + n, g.total->text());
        t.set(s, "Asingle" + n, g.single->text());
        t.set(s, "leng" + n, g.length->text());
        t.set(s, "dima" + n, g.a->text());
        t.set(s, "dimb" + n, g.b->text());
        t.setBool(s, "uset" + n, g.use->checked());
    }
}

// Each key has its own default, so a section lacking them all still gives a defined state: empty
// fields, one driver, one plate, net volume and driver volume ticked, and plate, additional volume
// and both vents unticked.
void TBruttovolumen::ReadModuleConfig(const IniFile& ini) {
    const std::string s = Frame.row().configSection;
    // The loaded driver volume must survive the next showing.
    CheckBox2->setChecked(false);
    Editnettovol->setText(ini.readString(s, "Volnetto", ""));
    CheckBoxnettovol->setChecked(ini.readBool(s, "usevolnetto", true));
    Editeigen->setText(ini.readString(s, "volLS", ""));
    // The limits repeat the 1..16 that createControls gives ScrollBar8; change both together.
    ScrollBar8->setPosition(readOrDefault(ini, s, "nrLS", 1, 1, 16));
    Checkeigen->setChecked(ini.readBool(s, "usevolLS", true));
    // For these two bars an out-of-range value is ignored: a stored 101 for gestopft or 31 for
    // Vgewinn leaves the position from before the load.
    readWithin(ini, s, "gestopft", 0, 0, 100, *ScrollBar4);
    readWithin(ini, s, "Vgewinn", 0, 0, 30, *ScrollBar5);
    Edit2->setText(ini.readString(s, "plattea", ""));
    Edit3->setText(ini.readString(s, "platteb", ""));
    Edit4->setText(ini.readString(s, "plattec", ""));
    ScrollBar3->setPosition(readOrDefault(ini, s, "nrplatte", 1, 1, 8));
    CheckBox3->setChecked(ini.readBool(s, "usevolplatte", false));
    Edit1->setText(ini.readString(s, "Voladd", ""));
    CheckBox1->setChecked(ini.readBool(s, "usevoladd", false));
    Editgeh->setText(ini.readString(s, "wandbox", ""));
    Edittunnelwand->setText(ini.readString(s, "wandtunnel", ""));
    Editrohrwand->setText(ini.readString(s, "wandrohr", ""));
    // Each group's shape before its dimensions, so that the stored ones
    // replace those derived for the new shape.
    ScrollBar1->setPosition(readOrDefault(ini, s, "typ1", 1, 1, 8));
    // The count, too, is set before the length and dimensions, so the stored texts are the last to
    // be written.
    ScrollBar6->setPosition(readOrDefault(ini, s, "nrt1", 1, 1, 8));
    Editlaenge1->setText(ini.readString(s, "leng1", ""));
    Editmass1a->setText(ini.readString(s, "dima1", ""));
    Editmass1b->setText(ini.readString(s, "dimb1", ""));
    CheckBoxRohr1->setChecked(ini.readBool(s, "uset1", false));
    // The range matches the shapes VentShapeName knows, so a stored 0 or 9 becomes shape 1 instead
    // of a position named "?".
    ScrollBar2->setPosition(readOrDefault(ini, s, "typ2", 1, 1, 8));
    ScrollBar7->setPosition(readOrDefault(ini, s, "nrt2", 1, 1, 8));
    Editlaenge2->setText(ini.readString(s, "leng2", ""));
    EditMass2a->setText(ini.readString(s, "dima2", ""));
    EditMass2b->setText(ini.readString(s, "dimb2", ""));
    // Defaults to false because shape and count fall back to 1 even when the file has no second
    // vent; the tick alone tells whether it is present.
    CheckBoxRohr2->setChecked(ini.readBool(s, "uset2", false));
}
