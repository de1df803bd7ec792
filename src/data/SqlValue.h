#pragma once

#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace corvalith {

// Values between Qt and the engine, and their text as the program shows and stores it.
class SqlValue {
public:
    // Binds one parameter; returns the engine's result code.
    static int bind(sqlite3_stmt* stmt, int position, const QVariant& value);
    // The value of a result column: null, qlonglong, double, QString or QByteArray.
    static QVariant read(sqlite3_stmt* stmt, int column);
    // Text of a value: null is "", a double its plain text, a date its ISO form.
    static QString text(const QVariant& value);
    // True for a value that is a number (integer or floating).
    static bool isNumber(const QVariant& value);
    // True when a column of this declared type has text affinity.
    static bool hasTextAffinity(const QString& declaredType);
};

} // namespace corvalith
