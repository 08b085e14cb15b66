#pragma once
// The one step of a declared-field window's caption routines: the help file
// of the language, the window's table of fixed texts, and the fields'
// captions and range hints (which recomputes the groups in that language).

#include <span>

#include "frame/fields.h"
#include "frame/window_texts.h"

namespace frame {

void applyCaptions(std::span<const WindowText> table, Fields& fields, bool english);

}  // namespace frame
