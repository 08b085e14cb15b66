/*
 * Ties radio buttons to a 1-based mode number and moves declared fields between their edits and
 * INI sections. No mode is stored here: the ticked button is the state, and a field's `applies`
 * rule is evaluated at each call. Where those rules look at the buttons, `readMode` must run
 * before `readFields` takes the mode inputs, or the previous mode's edits are filled.
 */
#include "frame/mode_fields.h"

#include "frame/start_texts.h"

namespace frame {

using namespace platform;

// Needs at least one button, since the first is ticked unconditionally.
void addModeButtons(Form& form, GroupBox& box, std::initializer_list<RadioButton**> buttons, int width,
                    std::initializer_list<const char*> captions) {
    // Counts from 0 while names count from 1: the third button is "RadioButton3" at top 18 + 20 *
    // 2 = 58.
    int i = 0;
    for (RadioButton** button : buttons) {
        *button = form.make<RadioButton>(&box, "RadioButton" + std::to_string(i + 1));
        (*button)->setBounds(10, 18 + 20 * i, width, 17);
        if (i < static_cast<int>(captions.size())) (*button)->setCaption(captions.begin()[i]);
        ++i;
    }
    (**buttons.begin())->setChecked(true);
}

int checkedMode(std::span<RadioButton* const> buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->checked()) return static_cast<int>(i) + 1;
    return 1;
}

void readMode(std::span<RadioButton* const> buttons, const IniFile& ini, const std::string& section, const char* key) {
    const int mode = ini.readInteger(section, key, 1);
    // Of three buttons, a stored 3 ticks buttons[2], while 0 or 4 falls back to buttons[0], which
    // must exist.
    const bool known = mode >= 1 && mode <= static_cast<int>(buttons.size());
    buttons[known ? mode - 1 : 0]->setChecked(true);
}

void enableModeInputs(const Fields& fields) {
    for (std::size_t g = 0; g < fields.groupCount(); ++g)
        for (const Field& f : fields.group(g).fields)
            if (f.applies) (*f.edit)->setEnabled(f.applies());
}

void readFields(const Fields& fields, const IniFile& ini, const std::string& section, FieldSet set, bool config) {
    for (std::size_t g = 0; g < fields.groupCount(); ++g) {
        for (const Field& f : fields.group(g).fields) {
            // A field whose rule exists but fails now is in neither set, so its edit keeps its
            // text.
            const bool inSet = set == FieldSet::Shared ? !f.applies : f.applies && f.applies();
            const char* key = config && f.configKey ? f.configKey : f.key;
            if (!inSet || !key) continue;
            const char* def = config && f.configDefault ? f.configDefault : f.defaultText;
            (*f.edit)->setText(shownFileNumber(ini.readString(section, key, def)));
        }
    }
}

void writeFieldsInOrder(const Fields& fields, IniText& text, const std::string& section,
                        std::initializer_list<const char*> keys) {
    // The keys form the outer loop, so their order decides the order of writing. Each is a
    // std::string so that == compares characters, not pointers.
    for (const std::string key : keys)
        for (std::size_t g = 0; g < fields.groupCount(); ++g)
            for (const Field& f : fields.group(g).fields)
                if (f.key && key == f.key) text.set(section, key, (*f.edit)->text());
}

}  // namespace frame
