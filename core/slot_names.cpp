/*
 * Slot 5 becomes "response 2 (#5)": responses count from 1 again, while the brackets keep the
 * shared slot number.
 */
#include "core/slot_names.h"

std::string measurementSlotName(int slot, bool english) {
    const bool impedance = slot <= 3;
    const std::string n = std::to_string(impedance ? slot : slot - 3);
    const char* word = impedance ? (english ? "impedance " : "Impedanz ") : (english ? "response " : "Frequenzgang ");
    return word + n + " (#" + std::to_string(slot) + ")";
}
