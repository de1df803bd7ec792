/*
 * Turns grid cells into text on demand; until then a cell holds its number and its kind, and the
 * kind selects the format. A row is its cells joined by tabs.
 */
#include "engine/GridRow.h"

#include "core/Numbers.h"

namespace corvalith::engine {

QString GridCell::toText() const {
    switch (kind) {
    case Kind::Number:
        return numbers::plainText(value);
    case Kind::Single:
        // Narrowed again so that the text shows single-precision digits, not the longer tail of a
        // double.
        return numbers::plainTextSingle(float(value));
    case Kind::Text:
        return text;
    case Kind::DegreesPerBin:
        return numbers::plainText(value) + QStringLiteral(" / ") + numbers::plainText(second);
    case Kind::Empty:
        break;
    }
    return {};
}

QString GridRow::text() const {
    QString joined;
    for (int column = 0; column < count; ++column) {
        // The tab depends on the position alone, so an empty cell still keeps its column.
        if (column > 0)
            joined += QLatin1Char('\t');
        joined += cells[column].toText();
    }
    return joined;
}

} // namespace corvalith::engine
