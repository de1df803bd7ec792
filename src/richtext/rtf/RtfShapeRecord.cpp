/*
 * Turns what was gathered from one \shp group into a drawing object. The box edges arrive one
 * control word at a time through applyWord, in no set order, while the properties stay as text
 * until a question about the shape needs a number. The drawing is worked out from all of these at
 * once, so it is complete only after the whole group has been read.
 */
#include "richtext/rtf/RtfShapeRecord.h"

#include "richtext/rtf/RtfParameter.h"

#include <algorithm>
#include <cstdlib>

namespace corvalith {

namespace {

constexpr int MaxTwips = 63360;

// A missing, non-numeric or out-of-range value gives `otherwise`, so each caller states the
// default of its own property.
int property(const QHash<QString, QString>& properties, const char* name, int otherwise) {
    bool ok = false;
    const int value = properties.value(QLatin1String(name)).trimmed().toInt(&ok);
    return ok ? value : otherwise;
}

// Shape colours are 0x00bbggrr.
QColor shapeColor(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

void RtfShapeRecord::applyWord(RtfControlWord::Word word, bool has, int value) {
    using Word = RtfControlWord::Word;
    switch (word) {
    case Word::Shpleft:
        left = RtfParameter::bounded(has, value, -2 * RtfParameter::MaxTwips,
                                     2 * RtfParameter::MaxTwips);
        break;
    case Word::Shptop:
        top = RtfParameter::bounded(has, value, -2 * RtfParameter::MaxTwips,
                                    2 * RtfParameter::MaxTwips);
        break;
    case Word::Shpright:
        right = RtfParameter::bounded(has, value, -2 * RtfParameter::MaxTwips,
                                      2 * RtfParameter::MaxTwips);
        break;
    case Word::Shpbottom:
        bottom = RtfParameter::bounded(has, value, -2 * RtfParameter::MaxTwips,
                                       2 * RtfParameter::MaxTwips);
        break;
    default:
        break;
    }
}

// With no shapeType, a shape that has a picture counts as a frame (75), while drawing() takes the
// same lack as type 1.
bool RtfShapeRecord::isPictureFrame() const {
    return picture && property(properties, "shapeType", 75) == 75;
}

DrawingObject RtfShapeRecord::drawing() const {
    DrawingObject object;
    switch (property(properties, "shapeType", 1)) {
    case 3:
        object.kind = DrawingObject::Kind::Ellipse;
        break;
    case 20:
        object.kind = DrawingObject::Kind::Line;
        break;
    case 202:
        object.kind = DrawingObject::Kind::TextBox;
        break;
    default:
        // Other types, a missing one included, are told apart by their text alone.
        object.kind =
            text.isEmpty() ? DrawingObject::Kind::Rectangle : DrawingObject::Kind::TextBox;
        break;
    }
    auto extent = [](int from, int to) {
        // The edges may come in either order: left 3000 and right 1000 give 2000. The subtraction
        // is done in 64 bits and capped before it is narrowed to int.
        return int(std::min<qint64>(std::llabs(qint64(to) - from), MaxTwips));
    };
    object.width = extent(left, right);
    object.height = extent(top, bottom);
    // Line widths are EMU: 635 to the twip; 9525 (0.75 pt) when not given.
    const int emu = property(properties, "lineWidth", 9525);
    // The default gives 9525 / 635 = 15 twips. With fLine 0 the width is 0 whatever lineWidth
    // says, and a negative width becomes 0 too.
    object.lineWidth = property(properties, "fLine", 1) ? std::clamp(emu / 635, 0, 1440) : 0;
    object.lineColor = shapeColor(property(properties, "lineColor", 0));
    if (property(properties, "fFilled", 1))
        object.fillColor = shapeColor(property(properties, "fillColor", 0xFFFFFF));
    object.text = text;
    return object;
}

} // namespace corvalith
