/*
 * Converts values between QVariant and the engine, and gives the text form that the data layer
 * shares. Writing picks the storage class from the variant's type and falls back to the text form
 * for types the engine lacks, such as dates. Reading goes by the storage class of the actual
 * value, not by the column's declared type, so two rows may yield different types for one column.
 */
#include "data/SqlValue.h"

#include "core/Numbers.h"
#include "data/Sqlite.h"

#include <QDate>
#include <QDateTime>

namespace corvalith {

// The variant's type decides the storage class, so the number 5 goes in as INTEGER and the string
// "5" as TEXT. An empty QString is not a null variant and is bound as empty text, not as NULL.
int SqlValue::bind(sqlite3_stmt* stmt, int position, const QVariant& value) {
    if (value.isNull())
        return sqlite3_bind_null(stmt, position);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return sqlite3_bind_int(stmt, position, value.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(stmt, position, value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // The engine's integers are signed 64-bit, so the bits are kept as they are:
        // 18446744073709551615 is stored as -1.
        return sqlite3_bind_int64(stmt, position, qint64(value.toULongLong()));
    case QMetaType::Double:
        return sqlite3_bind_double(stmt, position, value.toDouble());
    case QMetaType::Float:
        // Through its own plain text, so a single 0.1 is 0.1 and not 0.100000001490116.
        return sqlite3_bind_double(stmt, position,
                                   numbers::asNumber(numbers::plainTextSingle(value.toFloat())));
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(stmt, position, bytes.constData(), int(bytes.size()),
                                 SQLITE_TRANSIENT);
    }
    // Strings arrive here along with dates, which are stored as sortable text: 5 March 2024 as a
    // QDate becomes "2024-03-05".
    default: {
        const QByteArray utf8 = text(value).toUtf8();
        return sqlite3_bind_text(stmt, position, utf8.constData(), int(utf8.size()),
                                 SQLITE_TRANSIENT);
    }
    }
}

// The type is asked before the value is fetched, since a fetch that converts leaves the reported
// type undefined. For text and blobs the pointer comes first and the byte count after it; the Qt
// constructors copy the bytes, so the result stays valid after the next step.
QVariant SqlValue::read(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT: {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return QVariant(QString::fromUtf8(chars, sqlite3_column_bytes(stmt, column)));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(stmt, column)));
    }
    default:
        return QVariant();
    }
}

QString SqlValue::text(const QVariant& value) {
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
        return numbers::plainText(value.toDouble());
    case QMetaType::Float:
        return numbers::plainTextSingle(value.toFloat());
    // QVariant's own toString would give "true" or "false"; "1" and "0" agree with the integers
    // that bind stores.
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    // A blank stands between date and time instead of the ISO "T", and fractions of a second are
    // dropped: "2024-03-05 14:07:09".
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

// Bool and the char types do not count as numbers here, although bind stores them as integers. A
// variant can have a number type and still be null, hence the extra test.
bool SqlValue::isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return !value.isNull();
    default:
        return false;
    }
}

// "VARCHAR(20)" has text affinity. "CHARINT" has not, because INT is tested first, and neither has
// "NUMERIC", "BLOB" or an empty type.
bool SqlValue::hasTextAffinity(const QString& declaredType) {
    // The engine's own rule: INT first, then CHAR, CLOB or TEXT.
    const QString type = declaredType.toUpper();
    if (type.contains(QLatin1String("INT")))
        return false;
    return type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) ||
           type.contains(QLatin1String("TEXT"));
}

} // namespace corvalith
