#include "frame/window_texts.h"

namespace frame {

void applyWindowTexts(std::span<const WindowText> table, bool english) {
    for (const WindowText& t : table) {
        if (const char* caption = english ? t.englishCaption : t.germanCaption) t.control->setCaption(caption);
        if (const char* hint = english ? t.englishHint : t.germanHint) t.control->setHint(hint);
    }
}

}  // namespace frame
