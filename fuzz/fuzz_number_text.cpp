// Fuzzes the number test and parser with arbitrary texts: neither may crash,
// and a text the test accepts must parse to a finite value that does not
// depend on the decimal mark.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = ParseNumber(text);
    if (std::isnan(value)) std::abort();
    IsSmallIntegerText(text);
    DecimalCount(text);
    SignedNumberText(text);
    if (IsNumberText(text)) {
        if (!std::isfinite(value)) std::abort();
        if (ParseNumber(PointToComma(text)) != value || ParseNumber(CommaToPoint(text)) != value) std::abort();
        FormatSignificant(value, int(size % 12));
        FormatSiPrefix(int(size % 8), int(size % 8), value);
    }
    return 0;
}
