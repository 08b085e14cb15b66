#pragma once
// The picture window of the closed band-pass box: the curve shapes S with
// their responses, ripples and ranges of the total quality Qt, and the
// cut-off factors of the design charts over Qt.

#include "frame/window_frame.h"
#include "platform/form.h"

class Tswerte : public platform::Form {
public:
    Tswerte();

    platform::Image* Image1;   ///< the picture, 387 x 442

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

/// Draws the picture of `Tswerte` on `picture` (387 x 442), with German
/// texts: for S = 0.4 .. 0.7 the normalised response of the box designed
/// with that S (level relative to its maximum over f / fm from 0.1 to 10),
/// and the lower and upper cut-off factors fgl / fm and fgu / fm over the
/// Qt range of that S, with the quality of 0 dB efficiency marked.
void drawShapeValuesPicture(platform::Picture& picture);

extern Tswerte* swerte;
