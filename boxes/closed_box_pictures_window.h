#pragma once
// The picture window of the closed box: the normalised responses of closed
// boxes of different Qtc around their resonance frequency.

#include "frame/window_frame.h"
#include "platform/form.h"

class Tgueten : public platform::Form {
public:
    Tgueten();

    platform::Image* Image1;   ///< the picture, 348 x 300

    /// The picture window's frame: language and help file.
    frame::WindowFrame Frame;

    void FormShow(platform::Control& sender);
    void SetCaptionsGerman();
    void SetCaptionsEnglish();

private:
    void createControls();
    bool pictureDrawn_ = false;
    void connectHandlers();
};

/// Draws the picture of `Tgueten` on `picture` (348 x 300): the levels of
/// closed boxes of Qtc 0.5, 0.707, 1, 1.414 and 2 over f / fc from 0.5 to 8,
/// -12 to +6 dB, with German texts.
void drawQualityPicture(platform::Picture& picture);

extern Tgueten* gueten;
