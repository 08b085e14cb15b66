#pragma once
// Windows that compute in one of several modes: the mode's radio buttons,
// the mode kept in a section, and the declared fields that are a mode's
// input (those with an `applies` rule): enabled in their mode, read from a
// section apart from the fields every mode shares, since a section holds
// every mode's text but only the current mode's input is read back.

#include <initializer_list>
#include <span>
#include <string>

#include "frame/fields.h"

namespace frame {

/// The mode buttons "RadioButton1", "RadioButton2" ... in `box`, 20 px
/// apart from (10, 18), `width` wide, with `captions` (none: set later);
/// mode 1 is ticked.
void addModeButtons(platform::Form& form, platform::GroupBox& box, std::initializer_list<platform::RadioButton**> buttons,
                    int width, std::initializer_list<const char*> captions = {});
/// The ticked mode, 1-based; 1 when none is ticked.
int checkedMode(std::span<platform::RadioButton* const> buttons);
/// Ticks the mode that `key` of `section` holds (1 when missing or outside 1..n).
void readMode(std::span<platform::RadioButton* const> buttons, const platform::IniFile& ini,
              const std::string& section, const char* key);

/// Each field with an `applies` rule enabled when it applies, disabled else.
void enableModeInputs(const Fields& fields);

/// The part of the fields a section read takes.
enum class FieldSet {
    Shared,       ///< the fields without an `applies` rule
    ModeInputs,   ///< the fields whose `applies` rule holds now
};
/// The keys of the fields of `set`, read from `section` in declaration
/// order; `config` reads the configuration keys and defaults (as `Fields::read`).
void readFields(const Fields& fields, const platform::IniFile& ini, const std::string& section, FieldSet set,
                bool config = false);
/// The fields' keys written in the order of `keys`, for a section whose
/// order is not the order of the fields on screen.
void writeFieldsInOrder(const Fields& fields, platform::IniText& text, const std::string& section,
                        std::initializer_list<const char*> keys);

}  // namespace frame
