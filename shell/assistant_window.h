#pragma once
// The step-by-step assistant: one design step after the other, each with
// the window that does it.

#include <array>

#include "frame/language_step.h"
#include "platform/form.h"

class Tassistent : public platform::Form {
public:
    Tassistent();
    platform::Label* Label1;        ///< "Schritt n von m"
    platform::Label* Label2;        ///< the step's title
    platform::Memo* Memo1;          ///< what to do in this step
    platform::Label* Label4;        ///< opens the step's window
    platform::Button* Button1;      ///< previous step
    platform::Button* Button2;      ///< next step
    platform::Button* Button3;      ///< closes (cancel button)
    platform::Timer* Timer1;        ///< notices the construction windows

    void FormShow(platform::Control& sender);
    void Label4Click(platform::Control& sender);
    void Button1Click(platform::Control& sender);
    void Button2Click(platform::Control& sender);
    void Button3Click(platform::Control& sender);
    void Timer1Timer(platform::Control& sender);

    int step() const { return step_; }
    static int stepCount();
    void setStep(int step);

private:
    void showStep();
    int step_ = 1;
    /// The construction windows visible at the last tick, and the one shown last.
    std::array<bool, 3> constructionShown_{};
    platform::Form* lastConstruction_ = nullptr;
    /// A change of language: the step shown again.
    frame::LanguageStep Language{*this, [this] { showStep(); }};
};

extern Tassistent* assistent;
