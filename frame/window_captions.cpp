/*
 * Puts the help file, fixed texts and fields into the one language the caller passes.
 */
#include "frame/window_captions.h"

#include "frame/window_frame.h"

namespace frame {

void applyCaptions(std::span<const WindowText> table, Fields& fields, bool english) {
    applyHelpFileName(english);
    applyWindowTexts(table, english);
    fields.applyTexts(english);
}

}  // namespace frame
