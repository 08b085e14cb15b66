#include "shell/window_openers.h"

#include <cstring>

namespace {

const TopMenu kMenus[] = {
    {"Datei1", "&Datei", "&File"},
    {"Lautsprecher1", "&Lautsprecher", "&Loudspeaker"},
    {"Gehaeuse1", "&Gehäuse", "&Enclosures"},
    {"Bau1", "Gehäuse&bau", "&Construction"},
    {"Weiche1", "&Weiche", "C&rossover"},
    {"Elektronik1", "E&lektronik", "E&lectronics"},
    {"Hilfe1", "&Hilfe", "&Help"},
};

// Menu items and buttons; their windows appear here as the program gains them.
const WindowOpener kOpeners[] = {
    {"Datei1", "Optionen1", "&Optionen", "&Options", "options", nullptr},
    {"Lautsprecher1", "Chassisdaten1", "&Chassisdaten", "&Driver data", "Chassisform", nullptr},
    {"Lautsprecher1", "Messdatenimport1", "&Messdatenimport", "&measurement import", "Messenform", nullptr},
    {"Lautsprecher1", "TSPermitteln1", "&Thiele-Small-Parameter ermitteln", "&determine Thiele-Small parameters",
     "tspara", nullptr},
    {"Lautsprecher1", "Mehrbox1", "&mehrere Lautsprecher", "&several speakers", "mehrbox", nullptr},
    {"Lautsprecher1", "Qlmessen1", "&Verlustfaktor Ql messen", "measure the &loss factor Ql", "QLmess", nullptr},
    {"Lautsprecher1", "maxSchalldruck1", "maximaler &Schalldruck", "maximum &sound pressure", "Druck", nullptr},
    {"Lautsprecher1", "Impedanz", "&Impedanzkorrektur", "&impedance correction", "Imp", nullptr, -1, true},
    {"Gehaeuse1", "geschlossen1", "&geschlossene Box", "&closed box", "closed", nullptr},
    {"Gehaeuse1", "Bassreflex1", "&Bassreflex", "&vented box", "Reflex", nullptr},
    {"Gehaeuse1", "Bandpass1", "geschlossener B&andpass", "closed b&and-pass", "bandkiste", nullptr},
    {"Gehaeuse1", "ventBandpass1", "&ventilierter Bandpass", "vented band-&pass", "ventpass", nullptr},
    {"Gehaeuse1", "Exponentialhorn1", "&Exponentialhorn", "e&xponential horn", "Expo", nullptr},
    {"Gehaeuse1", "Transmissionline1", "&Transmissionline", "&transmission line", "TML", nullptr},
    {"Gehaeuse1", "offenesGehaeuse1", "&offenes Gehäuse", "open &baffle", "offen", nullptr},
    {"Gehaeuse1", "Vergleich1", "&Vergleich der Simulationen", "c&ompare simulations", "ResultCompare", nullptr},
    {"Gehaeuse1", "interferenz", "&Interferenz", "&interference", "dezibelarea", nullptr},
    // The construction windows once more, by the kind of box they build.
    {"Gehaeuse1", "QuaderStandbox1", "Quader / &Standbox", "rectangle &standing box", "quader", nullptr, -1, true},
    {"Gehaeuse1", "TrapezCarSub1", "Trapez / Car-S&ubwoofer", "trapezoid car &woofer box", "trapezbox", nullptr},
    {"Gehaeuse1", "Pyramide1", "P&yramide", "p&yramid box", "pyramide", nullptr},
    {"Gehaeuse1", "Z", "Subwoofer&röhre (Zylinder)", "subwoofer t&ube (cylinder)", "Zylinderform", nullptr},
    {"Bau1", "quader", "&Quader", "&cuboid", "quader", nullptr},
    {"Bau1", "trapez", "&Trapez", "&trapezoid", "trapezbox", nullptr},
    {"Bau1", "pyramide", "&Pyramide", "&pyramid", "pyramide", nullptr},
    {"Bau1", "zylinder", "&Zylinder", "c&ylinder", "Zylinderform", nullptr},
    {"Bau1", "Volumenkorrektur1", "&Volumenkorrektur", "&volume correction", "Bruttovolumen", nullptr},
    {"Bau1", "minimalerReflexrohrdurchmesser1", "&Reflexrohrberechnung", "&port calculation", "RDurch", nullptr},
    {"Bau1", "Eigenvolumenberechnen1", "&Eigenvolumen berechnen", "&displacement volume", "displacement", nullptr},
    {"Weiche1", "Tiefpass1", "&Tiefpass", "&low pass", "TP", nullptr},
    {"Weiche1", "Hochpass1", "&Hochpass", "&high pass", "HP", nullptr},
    {"Weiche1", "Bandpassweiche1", "&Bandpass", "&band pass", "BP", nullptr},
    {"Weiche1", "Gesamtweiche1", "&Gesamtweiche", "&total crossover", "weiche", nullptr},
    {"Weiche1", "Trimode1", "&Trimode-Weiche", "&trimode crossover", "Tri", nullptr},
    {"Weiche1", "Impedanzkorrektur1", "&Impedanzkorrektur", "&impedance correction", "Imp", nullptr},
    {"Weiche1", "Equalizing1", "&Equalizer", "&equalizer", "EQ", nullptr},
    {"Weiche1", "Daempfungsglied1", "&Dämpfungsglied", "&attenuator (pad)", "Dampfform", nullptr},
    {"Weiche1", "Spulenwickeln1", "&Spulen wickeln", "&coil winding", "coils", nullptr},
    {"Elektronik1", "RCfilter", "&RC-Filter", "&RC filter", "RCForm", nullptr},
    {"Elektronik1", "OPamp", "&OP-Verstärker", "&op-amp", "OPV", nullptr},
    {"Elektronik1", "Rratio", "&Widerstände", "&resistors", "Resistorform", nullptr},
    {"Elektronik1", "PCB", "&Leiterbahnen", "&PCB tracks", "PCBform", nullptr},
    {"Elektronik1", "kondis", "&Kondensatoren", "&capacitors", "Capacitor", nullptr},
    {"Elektronik1", "cooler", "&Kühlkörper", "&heat sinks", "cooling", nullptr},
    {"Elektronik1", "roehre", "&Röhren", "&valves", "roehren", nullptr},
    {"Elektronik1", "Kabel1", "&Kabel und Leitungen", "&cables and wires", "cables", nullptr},
    {"Elektronik1", "NTC", "&NTC-Widerstände", "&NTC thermistors", "NTCR", nullptr},
    {"Elektronik1", "CarHiFiPower1", "Car-HiFi Power", "Car-HiFi Power", "car", nullptr},
    {"Elektronik1", "LED1", "&LED-Vorwiderstand", "&LED series resistor", "ElectroStandards", nullptr, 0},
    {"Elektronik1", "ACDC1", "&Trafo und Netzteil", "&transformer power supply", "ElectroStandards", nullptr, 1},
    {"Elektronik1", "Stabi1", "&Einstellbarer Stabi", "&adjustable voltage regulator", "ElectroStandards", nullptr, 2},
    {"Elektronik1", "Multivibrator1", "&Multivibrator", "&multivibrator", "ElectroStandards", nullptr, 3},
    {"Elektronik1", "ZDiode1", "&Z-Diode", "&Zener diode", "ElectroStandards", nullptr, 4},
    {"Elektronik1", "RealeStromversorgung1", "&Reale Stromversorgung", "&real voltage source", "ElectroStandards",
     nullptr, 5},
    {"Elektronik1", "connector", "Steckerbelegungen", "connector pinouts", "Connectors", nullptr},
    {"Elektronik1", "Umrechner1", "&Umrechner", "&calculator and converter", "unitcalc", nullptr},
    {"Hilfe1", "Assistent1", "&Assistent", "&assistant", "assistent", nullptr},
    {"Hilfe1", "Info1", "&Info", "&about", "about", nullptr},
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
    {nullptr, "SpeedButtonCompare", "Vergleich", "compare", "ResultCompare", "PanelBoxsim"},
    {nullptr, "SpeedButtonMessImport", "Messdatenimport", "measurement import", "Messenform", "PanelMess"},
    {nullptr, "SpeedButtonFilter41", "Impedanzkorrektur", "impedance correction", "Imp", "PanelFilter"},
    {nullptr, "SpeedButtonFilter42", "Equalizer", "equalizer", "EQ", "PanelFilter"},
    {nullptr, "SpeedButtonRCFilterPanelRCF", "RC-Filter", "RC filter", "RCForm", "Panel_RCFilter"},
    {nullptr, "SpeedButtonRCFilterPanelOPV", "OP-Verstärker", "op-amp", "OPV", "Panel_RCFilter"},
    {nullptr, "SpeedButtonRCFilterPanelResi", "Widerstände", "resistors", "Resistorform", "Panel_RCFilter"},
};

}  // namespace

std::span<const TopMenu> topMenus() { return kMenus; }

std::span<const WindowOpener> windowOpeners() { return kOpeners; }

const WindowOpener* findOpener(const char* controlName) {
    for (const WindowOpener& o : kOpeners)
        if (std::strcmp(o.name, controlName) == 0) return &o;
    return nullptr;
}
