/*
 * Builds the keys of the six comparison slots from tables; their names are string literals, so a
 * returned key stays valid for the whole run.
 */
#include "core/settings_keys.h"

namespace keys {

IntKey CompareColor(int slot, int channel) {
    static const char* const kNames[6][3] = {{"Red1", "Green1", "Blue1"}, {"Red2", "Green2", "Blue2"},
                                             {"Red3", "Green3", "Blue3"}, {"Red4", "Green4", "Blue4"},
                                             {"Red5", "Green5", "Blue5"}, {"Red6", "Green6", "Blue6"}};
    // Black, blue, red, grey, green, dark green.
    static const int kDefaults[6][3] = {{0, 0, 0}, {0, 0, 255}, {255, 0, 0}, {128, 128, 128}, {0, 255, 0}, {0, 128, 0}};
    // Slots count from 1 but channels from 0. A number outside falls back to the first entry, so
    // slot 9 with channel 2 gives Blue1.
    const int s = slot >= 1 && slot <= 6 ? slot - 1 : 0;
    const int c = channel >= 0 && channel <= 2 ? channel : 0;
    return {"CompareColor", kNames[s][c], kDefaults[s][c], 0, 255};
}

BoolKey ComparePen(int slot) {
    static const char* const kNames[6] = {"pen1", "pen2", "pen3", "pen4", "pen5", "pen6"};
    const int s = slot >= 1 && slot <= 6 ? slot - 1 : 0;
    return {"CompareColor", kNames[s], s == 5};
}

}  // namespace keys
