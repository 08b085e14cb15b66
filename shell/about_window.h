#pragma once
// The about window: the program's name and version.

#include "frame/language_step.h"
#include "platform/form.h"

class Tabout : public platform::Form {
public:
    Tabout();
    platform::Label* Label1;     ///< the program's name
    platform::Label* Label2;     ///< its version
    platform::Label* Label3;     ///< what it is for
    platform::Button* Button1;   ///< closes (default and cancel button)

    void FormCreate(platform::Control& sender);
    void FormShow(platform::Control& sender);
    void Button1Click(platform::Control& sender);
    void SetCaptionsGerman();
    void SetCaptionsEnglish();
    /// A change of language: the captions.
    frame::LanguageStep Language{*this, frame::captionsStep(*this)};
};

extern Tabout* about;
