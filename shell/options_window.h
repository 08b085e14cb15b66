#pragma once
// The options window: every shared key of the settings file that the
// windows read, and where the settings file lives.

#include "frame/range_rules.h"
#include <string>
#include <vector>

#include "platform/form.h"

class Toptions : public platform::Form {
public:
    Toptions();

    /// One editable key of core/settings_keys.h.
    struct Entry {
        const char* section;
        const char* key;
        enum Kind { Bool, Int, Text } kind;
        const char* defaultValue;   ///< Bool ("1" or "0") and Text
        int minValue, maxValue;     ///< Int only
        const char* german;
        const char* english;
        int page;
        int defaultNumber = 0;      ///< Int only
        /// A coded Int: its values minValue, minValue + 1, ... by name (German, English);
        /// shown as a drop-down list storing the same integers.
        std::vector<std::pair<const char*, const char*>> choices = {};
        bool spin = false;          ///< Int only: the edit has up and down arrows
        platform::Control* input = nullptr;   ///< CheckBox, Edit or, for choices, ComboBox
        platform::Label* label = nullptr;
        platform::UpDown* arrows = nullptr;   ///< spin only

        std::string defaultText() const { return kind == Int ? std::to_string(defaultNumber) : defaultValue; }
    };

    platform::PageControl* PageControl1;
    platform::ComboBox* ComboBoxSprache;     ///< [Info] Sprache
    platform::Label* LabelSprache;
    platform::ComboBox* ComboBoxDir;         ///< settings folder: configuration, program, temp, own
    platform::Label* LabelDir;
    platform::Edit* EditIniFolder;           ///< the own folder
    platform::Label* LabelIniFolder;         ///< names the own folder; greyed with it
    platform::Edit* EditIniFile;             ///< the settings file's name
    platform::Label* LabelIniFile;
    std::vector<platform::Edit*> ColorEdits; ///< Red1, Green1, Blue1 .. Blue6
    std::vector<platform::Shape*> ColorShapes;
    std::vector<platform::Button*> ColorButtons;
    std::vector<platform::Label*> ColorLabels;
    platform::Button* ButtonOK;
    platform::Button* ButtonCancel;
    platform::Button* ButtonDefaults;

    void FormShow(platform::Control& sender);
    void InputChange(platform::Control& sender);
    /// The own folder's edit is used, and open to typing, only with "eigener Ordner".
    void ComboBoxDirChange(platform::Control& sender);
    void ColorButtonClick(platform::Control& sender);
    void ButtonOKClick(platform::Control& sender);
    void ButtonCancelClick(platform::Control& sender);
    void ButtonDefaultsClick(platform::Control& sender);
    /// A spin edit's arrows step its number within its range.
    void SpinClick(platform::Control& sender, platform::UpDownButton button);

    void SetCaptionsGerman();
    void SetCaptionsEnglish();

    /// Fills the controls from the settings file.
    void loadValues();
    /// Writes every key; true when all inputs were valid.
    bool saveValues();
    const std::vector<Entry>& entries() const { return entries_; }

private:
    void createControls();
    void connectHandlers();
    bool validate();
    /// The ranges in the number edits' hints, the file name's rule and OK's reason, in one language.
    void applyHints(bool english);
    std::vector<Entry> entries_;
    std::vector<frame::RangeRule> rules_;   ///< the hints' ranges, kept while they are shown
    bool english_ = false;
    /// The pages' captions in the current language; a page holding an
    /// invalid entry shows " (!)" after its caption.
    std::vector<std::string> pageCaptions_;
    void setPageCaptions(const std::vector<std::string>& captions);
};

extern Toptions* options;
