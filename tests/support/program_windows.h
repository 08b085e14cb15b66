#pragma once
// Every window the program creates (shell/program.cpp), by its form's name
// and in its order: the smoke test opens and renders each one, and the frame
// contract has a row for each or a reason why not. A guard there
// (tests/frame/test_frame_contract.cpp) fails when the program creates
// another set of windows.

#include <string>
#include <vector>

namespace testwindows {

inline const std::vector<std::string> kProgramWindows = {
    "Form1",       "Chassisform",   "closed",       "gueten",    "Reflex",     "bandkiste",   "swerte",
    "ventpass",    "RDurch",        "Bruttovolumen", "TP",       "HP",         "BP",          "Tri",
    "weiche",      "ResultCompare", "Druck",        "dezibelarea", "quader",   "Expo",        "TML",
    "offen",       "trapezbox",     "pyramide",     "Zylinderform", "Messenform", "tspara",    "QLmess",
    "displacement", "coils",     "EQ",           "roehren",      "NTCR",         "cables",       "mehrbox",      "car",
    "unitcalc",     "Capacitor",    "Dampfform",    "Imp",          "RCForm",       "OPV",          "PCBform",      "cooling",
    "Resistorform", "ElectroStandards", "Connectors",
    "options",      "about",        "assistent"};

}  // namespace testwindows
