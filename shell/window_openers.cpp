/*
 * Holds the fixed tables from which the main window's menus and buttons can be built, and looks up
 * a row by control name. A menu row names its top menu and has no parent panel; a button row has a
 * null menu and names its panel instead. The link between the two tables is plain text, so a menu
 * name used in an opener must be spelled exactly as in the top menu table. The tables are constant
 * and live as long as the program, so the spans and pointers handed out stay valid and nobody
 * frees them.
 */
#include "shell/window_openers.h"

#include <cstring>

namespace {

// The order here is the order of the menu bar, and the opener rows below follow the same sequence.
// The '&' stands before the letter used for keyboard access, so the marked letters should stay
// distinct within a language: D, L, G, B, W, E, H in German and F, L, E, C, R, T, H in English.
// Control names keep to ASCII, as in Gehaeuse1, while the captions may hold umlauts.
const TopMenu kMenus[] = {
    {"Datei1", "&Datei", "&File"},
    {"Lautsprecher1", "&Lautsprecher", "&Loudspeaker"},
    {"Gehaeuse1", "&Gehäuse", "&Enclosures"},
    {"Bau1", "Gehäuse&bau", "&Construction"},
    {"Weiche1", "&Weiche", "C&rossover"},
    {"Elektronik1", "&Elektronik", "Elec&tronics"},
    {"Hilfe1", "&Hilfe", "&Help"},
};

// Menu items and buttons; their windows appear here as the program gains them.
const WindowOpener kOpeners[] = {
    {"Datei1", "Optionen1", "&Optionen", "&Options", "options", nullptr},
    {"Lautsprecher1", "Chassisdaten1", "&Chassisdaten", "&Driver data", "Chassisform", nullptr},
    {"Lautsprecher1", "Messdatenimport1", "&Messdatenimport", "&Measurement import", "Messenform", nullptr},
    {"Lautsprecher1", "TSPermitteln1", "&Thiele-Small-Parameter ermitteln", "De&termine Thiele-Small parameters",
     "tspara", nullptr},
    {"Lautsprecher1", "Mehrbox1", "mehrere &Lautsprecher", "&Several speakers", "mehrbox", nullptr},
    {"Lautsprecher1", "Qlmessen1", "&Verlustfaktor Ql messen", "Measure the &loss factor Ql", "QLmess", nullptr},
    {"Lautsprecher1", "maxSchalldruck1", "maximaler &Schalldruck", "Maximum sound &pressure", "Druck", nullptr},
    {"Lautsprecher1", "Impedanz", "&Impedanzkorrektur", "&Impedance correction", "Imp", nullptr, -1, true},
    {"Gehaeuse1", "geschlossen1", "&geschlossene Box", "&Closed box", "closed", nullptr},
    {"Gehaeuse1", "Bassreflex1", "&Bassreflex", "&Vented box", "Reflex", nullptr},
    {"Gehaeuse1", "Bandpass1", "geschlossener B&andpass", "Closed b&and-pass", "bandkiste", nullptr},
    {"Gehaeuse1", "ventBandpass1", "&ventilierter Bandpass", "Vented band-&pass", "ventpass", nullptr},
    {"Gehaeuse1", "Exponentialhorn1", "&Exponentialhorn", "E&xponential horn", "Expo", nullptr},
    {"Gehaeuse1", "Transmissionline1", "&Transmissionline", "&Transmission line", "TML", nullptr},
    {"Gehaeuse1", "offenesGehaeuse1", "&offenes Gehäuse", "Open &baffle", "offen", nullptr},
    {"Gehaeuse1", "Vergleich1", "Vergleic&h der Simulationen", "C&ompare simulations", "ResultCompare", nullptr},
    {"Gehaeuse1", "interferenz", "&Interferenz", "&Interference", "dezibelarea", nullptr},
    // The construction windows once more, by the kind of box they build.
    {"Gehaeuse1", "QuaderStandbox1", "Quader / &Standbox", "Rectangle &standing box", "quader", nullptr, -1, true},
    {"Gehaeuse1", "TrapezCarSub1", "Trapez / Car-S&ubwoofer", "Trapezoid car &woofer box", "trapezbox", nullptr},
    {"Gehaeuse1", "Pyramide1", "P&yramide", "P&yramid box", "pyramide", nullptr},
    {"Gehaeuse1", "Z", "Subwoofer&röhre (Zylinder)", "Subwoofer t&ube (cylinder)", "Zylinderform", nullptr},
    {"Bau1", "quader", "&Quader", "&Cuboid", "quader", nullptr},
    {"Bau1", "trapez", "&Trapez", "&Trapezoid", "trapezbox", nullptr},
    {"Bau1", "pyramide", "&Pyramide", "&Pyramid", "pyramide", nullptr},
    {"Bau1", "zylinder", "&Zylinder", "C&ylinder", "Zylinderform", nullptr},
    {"Bau1", "Volumenkorrektur1", "&Volumenkorrektur", "&Volume correction", "Bruttovolumen", nullptr},
    {"Bau1", "minimalerReflexrohrdurchmesser1", "&Reflexrohrberechnung", "P&ort calculation", "RDurch", nullptr},
    {"Bau1", "Eigenvolumenberechnen1", "&Eigenvolumen berechnen", "&Displacement volume", "displacement", nullptr},
    {"Weiche1", "Tiefpass1", "&Tiefpass", "&Low pass", "TP", nullptr},
    {"Weiche1", "Hochpass1", "&Hochpass", "&High pass", "HP", nullptr},
    {"Weiche1", "Bandpassweiche1", "&Bandpass", "&Band pass", "BP", nullptr},
    {"Weiche1", "Gesamtweiche1", "&Gesamtweiche", "&Total crossover", "weiche", nullptr},
    {"Weiche1", "Trimode1", "T&rimode-Weiche", "T&rimode crossover", "Tri", nullptr},
    {"Weiche1", "Impedanzkorrektur1", "&Impedanzkorrektur", "&Impedance correction", "Imp", nullptr},
    {"Weiche1", "Equalizing1", "&Equalizer", "&Equalizer", "EQ", nullptr},
    {"Weiche1", "Daempfungsglied1", "&Dämpfungsglied", "&Attenuator (pad)", "Dampfform", nullptr},
    {"Weiche1", "Spulenwickeln1", "&Spulen wickeln", "&Coil winding", "coils", nullptr},
    // Components, wiring, standard circuits and calculators, each group below a line.
    {"Elektronik1", "RCfilter", "&RC-Filter", "&RC filter", "RCForm", nullptr},
    {"Elektronik1", "OPamp", "&OP-Verstärker", "&Op-amp", "OPV", nullptr},
    {"Elektronik1", "Rratio", "&Widerstände", "R&esistors", "Resistorform", nullptr},
    {"Elektronik1", "kondis", "&Kondensatoren", "&Capacitors", "Capacitor", nullptr},
    {"Elektronik1", "NTC", "&NTC-Widerstände", "&NTC thermistors", "NTCR", nullptr},
    {"Elektronik1", "roehre", "Rö&hren", "&Valves", "roehren", nullptr},
    {"Elektronik1", "PCB", "&Leiterbahnen", "&PCB tracks", "PCBform", nullptr},
    {"Elektronik1", "cooler", "Kühlkörp&er", "&Heat sinks", "cooling", nullptr},
    {"Elektronik1", "Kabel1", "Ka&bel und Leitungen", "Ca&bles and wires", "cables", nullptr, -1, true},
    {"Elektronik1", "CarHiFiPower1", "&Car-HiFi Power", "C&ar-HiFi power", "car", nullptr},
    {"Elektronik1", "connector", "&Steckerbelegungen", "Connector p&inouts", "Connectors", nullptr},
    {"Elektronik1", "LED1", "LE&D-Vorwiderstand", "&LED series resistor", "ElectroStandards", nullptr, 0, true},
    {"Elektronik1", "ACDC1", "&Trafo und Netzteil", "&Transformer power supply", "ElectroStandards", nullptr, 1},
    {"Elektronik1", "Stabi1", "E&instellbarer Stabi", "A&djustable voltage regulator", "ElectroStandards", nullptr, 2},
    {"Elektronik1", "Multivibrator1", "&Multivibrator", "&Multivibrator", "ElectroStandards", nullptr, 3},
    {"Elektronik1", "ZDiode1", "&Z-Diode", "&Zener diode", "ElectroStandards", nullptr, 4},
    {"Elektronik1", "RealeStromversorgung1", "Reale Strom&versorgung", "Real volta&ge source", "ElectroStandards",
     nullptr, 5},
    {"Elektronik1", "Umrechner1", "&Umrechner", "Calc&ulator and converter", "unitcalc", nullptr, -1, true},
    {"Hilfe1", "Assistent1", "&Assistent", "&Assistant", "assistent", nullptr},
    {"Hilfe1", "Info1", "&Info", "A&bout", "about", nullptr},
    // The button grid and the buttons of the panels.
    {nullptr, "ButtonChassis", "Chassisdaten", "driver data", "Chassisform", "PanelButtons"},
    {nullptr, "ButtonClosed", "geschlossene Box", "closed box", "closed", "PanelButtons"},
    {nullptr, "ButtonReflex", "Bassreflex", "vented box", "Reflex", "PanelButtons"},
    {nullptr, "ButtonBandpass", "Bandpass", "band-pass", "bandkiste", "PanelButtons"},
    {nullptr, "SpeedButtonquader", "Quader", "cuboid", "quader", "PanelButtons"},
    {nullptr, "SpeedButtontrapez", "Trapez", "trapezoid", "trapezbox", "PanelButtons"},
    {nullptr, "Button_eigenvol", "Eigenvolumen", "displacement", "displacement", "PanelButtons"},
    {nullptr, "Button16", "Brutto-Netto-Volumen", "gross-net volume", "Bruttovolumen", "PanelButtons"},
    {nullptr, "Button4", "Rohrberechnung", "port calculation", "RDurch", "PanelButtons"},
    {nullptr, "Button13", "Equalizer", "equalizer", "EQ", "PanelButtons"},
    {nullptr, "Button14", "Spulen", "coils", "coils", "PanelButtons"},
    {nullptr, "ButtonMehrbox", "mehrere LS", "several speakers", "mehrbox", "PanelButtons"},
    {nullptr, "ButtonCarHiFi", "Car-HiFi-Power-Kabel", "Car-HiFi power cables", "car", "PanelButtons"},
    {nullptr, "ButtonUmrechner", "Umrechner", "calculator", "unitcalc", "PanelButtons"},
    // The electronics windows, that a newcomer finds here too.
    {nullptr, "ButtonKabel", "Kabel und Leitungen", "cables and wires", "cables", "PanelButtons"},
    {nullptr, "ButtonStandards", "Standard-Schaltungen", "standard circuits", "ElectroStandards", "PanelButtons"},
    {nullptr, "ButtonStecker", "Steckerbelegungen", "connector pinouts", "Connectors", "PanelButtons"},
    {nullptr, "ButtonRCFilter", "RC-Filter", "RC filter", "RCForm", "PanelButtons"},
    {nullptr, "ButtonOPV", "OP-Verstärker", "op-amp", "OPV", "PanelButtons"},
    {nullptr, "ButtonWiderstaende", "Widerstände", "resistors", "Resistorform", "PanelButtons"},
    {nullptr, "ButtonKondensatoren", "Kondensatoren", "capacitors", "Capacitor", "PanelButtons"},
    {nullptr, "ButtonKuehlkoerper", "Kühlkörper", "heat sinks", "cooling", "PanelButtons"},
    {nullptr, "SpeedButtonCompare", "Vergleich", "compare", "ResultCompare", "PanelBoxsim"},
    {nullptr, "SpeedButtonMessImport", "Messdatenimport", "measurement import", "Messenform", "PanelMess"},
    {nullptr, "SpeedButtonFilter41", "Impedanzkorrektur", "impedance correction", "Imp", "PanelFilter"},
    {nullptr, "SpeedButtonFilter42", "Equalizer", "equalizer", "EQ", "PanelFilter"},
    {nullptr, "SpeedButtonRCFilterPanelRCF", "RC-Filter", "RC filter", "RCForm", "Panel_RCFilter"},
    {nullptr, "SpeedButtonRCFilterPanelOPV", "OP-Verstärker", "op-amp", "OPV", "Panel_RCFilter"},
    {nullptr, "SpeedButtonRCFilterPanelResi", "Widerstände", "resistors", "Resistorform", "Panel_RCFilter"},
};

}  // namespace

// Returns a view without copying. The span takes its length from the array, so a new top menu
// needs only a new row; renaming one means changing the first column of each opener that belongs
// to it as well, because nothing checks at compile time that the two agree.
std::span<const TopMenu> topMenus() { return kMenus; }

// Rows come in display order, menu items first and then buttons. Several rows may show the same
// window: Impedanz, Impedanzkorrektur1 and SpeedButtonFilter41 all lead to Imp, so the form is no
// key to a row. The page tells apart rows that share a notebook window: LED1 to
// RealeStromversorgung1 select pages 0 to 5 of ElectroStandards, while ButtonStandards keeps the
// default -1 and selects none. Reordering those pages means renumbering these rows. A row that
// sets groupStart has to spell out its page too, since the fields are filled by position.
std::span<const WindowOpener> windowOpeners() { return kOpeners; }

// Searches by the control's name, which must not be null because strcmp reads it. The match is
// exact and case-sensitive, and this matters: "Pyramide1" and "pyramide" are different rows in
// different menus. The result points into the constant table, so the caller may keep it but does
// not own it.
const WindowOpener* findOpener(const char* controlName) {
    // A linear scan that stops at the first match. Names are unique in the table at present; a
    // duplicate added later would hide behind the earlier row and could not be found by name.
    for (const WindowOpener& o : kOpeners)
        if (std::strcmp(o.name, controlName) == 0) return &o;
    // An unknown name is an ordinary outcome, so callers have to test for null before they use the
    // row.
    return nullptr;
}
