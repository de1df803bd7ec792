#pragma once

#include <QString>
#include <QTextCharFormat>

namespace corvalith {

// A merge field is a run in the field style ("Merge Field"); its text is what it shows: a
// template's field shows its name, a merged one its value. A run in the style whose name is not
// set is named by its text.
class MergeField {
public:
    static inline const QString StyleName = QStringLiteral("Merge Field");
    // What a field merged with an empty value holds, so that it stays in the document to be
    // filled again: a zero-width space.
    static constexpr QChar EmptyValue = QChar(0x200B);

    static bool isField(const QTextCharFormat& format);
    // The field's name, or "" for a run that is no field.
    static QString name(const QTextCharFormat& format, const QString& text);
    // Puts the format in the field style; an empty name leaves the run named by its text.
    static void mark(QTextCharFormat& format, const QString& name = {});
    // A field of its own: with an instance number apart from its neighbours', its run never
    // joins a neighbouring field of the same name.
    static void markSeparate(QTextCharFormat& format, const QString& name, int instance);
    static void unmark(QTextCharFormat& format);
    // What a field's text shows, and what a save, a print or a plain-text copy holds: the text
    // without the empty mark.
    static QString shownText(const QString& text);
};

} // namespace corvalith
