/*
 * Keeps a merge field as properties of a character format: a flag, an optional name and an
 * optional instance number. The flag alone decides whether a run is a field.
 */
#include "richtext/document/MergeField.h"

#include "richtext/document/RichProperty.h"

namespace corvalith {

bool MergeField::isField(const QTextCharFormat& format) {
    return format.boolProperty(RichProperty::MergeField);
}

QString MergeField::name(const QTextCharFormat& format, const QString& text) {
    if (!isField(format))
        return {};
    const QString name = format.stringProperty(RichProperty::MergeFieldName);
    return name.isEmpty() ? text : name;
}

void MergeField::mark(QTextCharFormat& format, const QString& name) {
    format.setProperty(RichProperty::MergeField, true);
    // The format may come from another field, so an empty name has to clear the old one for the
    // text to name the run.
    if (name.isEmpty())
        format.clearProperty(RichProperty::MergeFieldName);
    else
        format.setProperty(RichProperty::MergeFieldName, name);
}

void MergeField::markSeparate(QTextCharFormat& format, const QString& name, int instance) {
    mark(format, name);
    // Adjoining runs with equal formats become one fragment; a different number keeps the formats
    // unequal.
    format.setProperty(RichProperty::MergeFieldInstance, instance);
}

void MergeField::unmark(QTextCharFormat& format) {
    // A name or instance left behind would keep the run's format different from that of the plain
    // text around it.
    format.clearProperty(RichProperty::MergeField);
    format.clearProperty(RichProperty::MergeFieldName);
    format.clearProperty(RichProperty::MergeFieldInstance);
}

QString MergeField::shownText(const QString& text) {
    QString shown = text;
    return shown.remove(EmptyValue);
}

} // namespace corvalith
