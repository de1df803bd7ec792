/*
 * Turns a dialog option into the format's kind, style and start.
 */
#include "proposals/BulletFormat.h"

namespace corvalith {

void BulletFormat::choose(int option) {
    if (option < 0 || option >= StyleOptions)
        return;
    const bool symbol = option < SymbolOptions;
    kind = symbol ? -1 : 0;
    // Numbering styles count from 0 again: option 9 gives 9 - 7 = 2.
    style = std::int16_t(symbol ? option : option - SymbolOptions);
    start = 1;
}

} // namespace corvalith
