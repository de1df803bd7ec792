/*
 * Keeps a drawing object as properties of a character format and rebuilds it from them. The object
 * type is what of() recognises it by, and the property keys must agree in both directions.
 */
#include "richtext/document/DrawingObject.h"

#include "richtext/document/RichProperty.h"

namespace corvalith {

QTextCharFormat DrawingObject::toFormat() const {
    QTextCharFormat format;
    format.setObjectType(ObjectType);
    format.setProperty(RichProperty::ShapeKind, int(kind));
    format.setProperty(RichProperty::ShapeWidth, width);
    format.setProperty(RichProperty::ShapeHeight, height);
    format.setProperty(RichProperty::ShapeLineWidth, lineWidth);
    format.setProperty(RichProperty::ShapeLineColor, lineColor);
    // An unset fill and an empty text are left out, and of() reads their absence back as the same
    // values.
    if (fillColor.isValid())
        format.setProperty(RichProperty::ShapeFillColor, fillColor);
    if (!text.isEmpty())
        format.setProperty(RichProperty::ShapeText, text);
    return format;
}

std::optional<DrawingObject> DrawingObject::of(const QTextFormat& format) {
    if (format.objectType() != ObjectType)
        return std::nullopt;
    DrawingObject object;
    const int kind = format.intProperty(RichProperty::ShapeKind);
    // A number outside the enum becomes a rectangle, so code that switches on the kind meets a
    // known value: 3 is a text box, 4 a rectangle.
    object.kind = kind >= 0 && kind <= int(Kind::TextBox) ? Kind(kind) : Kind::Rectangle;
    // A missing length reads as 0, not as the default of the struct.
    object.width = format.intProperty(RichProperty::ShapeWidth);
    object.height = format.intProperty(RichProperty::ShapeHeight);
    object.lineWidth = format.intProperty(RichProperty::ShapeLineWidth);
    object.lineColor = format.colorProperty(RichProperty::ShapeLineColor);
    if (format.hasProperty(RichProperty::ShapeFillColor))
        object.fillColor = format.colorProperty(RichProperty::ShapeFillColor);
    object.text = format.stringProperty(RichProperty::ShapeText);
    return object;
}

} // namespace corvalith
