#include "platform/Biff8Workbook.h"

#include "core/Error.h"
#include "core/Numbers.h"

#include <QHash>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <optional>

namespace corvalith {

namespace {

constexpr quint16 Bof = 0x0809;
constexpr quint16 Eof = 0x000A;
constexpr quint16 Codepage = 0x0042;
constexpr quint16 Window1 = 0x003D;
constexpr quint16 Font = 0x0031;
constexpr quint16 Format = 0x041E;
constexpr quint16 Xf = 0x00E0;
constexpr quint16 Style = 0x0293;
constexpr quint16 BoundSheet = 0x0085;
constexpr quint16 Sst = 0x00FC;
constexpr quint16 Continue = 0x003C;
constexpr quint16 Dimensions = 0x0200;
constexpr quint16 Number = 0x0203;
constexpr quint16 LabelSst = 0x00FD;
constexpr quint16 Window2 = 0x023E;

constexpr int MaxRecordData = 8224;
constexpr int MaxRows = 65536;
constexpr int MaxCols = 256;
constexpr int MaxCellChars = 32767;
// Excel expects 15 style formats before the first cell format.
constexpr int StyleFormats = 15;
constexpr quint16 CellFormat = StyleFormats;
// Number formats of our own are numbered from here; below are Excel's built-in ones.
constexpr quint16 FirstOwnFormat = 164;
constexpr char UnicodeChars = 0x01; // string option: two bytes per character

void put8(QByteArray& out, quint8 value) {
    out.append(char(value));
}

void put16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void putDouble(QByteArray& out, double value) {
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    out.append(bytes, 8);
}

void putChars(QByteArray& out, const QString& text, qsizetype from, qsizetype count) {
    for (qsizetype i = from; i < from + count; ++i)
        put16(out, text[i].unicode());
}

void record(QByteArray& out, quint16 type, const QByteArray& data) {
    put16(out, type);
    put16(out, quint16(data.size()));
    out.append(data);
}

QByteArray bof(quint16 substream) {
    QByteArray data;
    put16(data, 0x0600); // BIFF8
    put16(data, substream);
    put16(data, 0x0DBB); // build
    put16(data, 0x07CC); // year
    put32(data, 0);      // file history
    put32(data, 0x0006); // lowest version that can read it
    return data;
}

QByteArray window1() {
    QByteArray data;
    for (quint16 value : {0, 0, 0x3C00, 0x2A00, 0x0038, 0, 0, 1, 600})
        put16(data, value);
    return data;
}

QByteArray font() {
    QByteArray data;
    put16(data, 200);    // 10 points, in twentieths
    put16(data, 0);      // attributes
    put16(data, 0x7FFF); // window text colour
    put16(data, 400);    // normal weight
    put16(data, 0);      // no super- or subscript
    for (int i = 0; i < 4; ++i)
        put8(data, 0); // underline, family, character set, reserved
    const QByteArray name("Arial");
    put8(data, quint8(name.size()));
    put8(data, 0); // one byte per character
    data.append(name);
    return data;
}

QByteArray xf(bool style, bool firstStyle, quint16 numberFormat = 0) {
    QByteArray data;
    put16(data, 0);                       // font
    put16(data, numberFormat);            // 0: "General"
    put16(data, style ? 0xFFF5 : 0x0001); // locked; a style has no parent
    put8(data, 0x20);                     // general, bottom aligned
    put8(data, 0);                        // rotation
    put8(data, 0);                        // indent
    // The attributes a style leaves to its cells; a cell's own number format is its own.
    put8(data, style && !firstStyle ? 0xF4 : (numberFormat ? 0x04 : 0));
    put32(data, 0); // borders
    put32(data, 0);
    put16(data, 0x20C0); // automatic pattern colours
    return data;
}

QByteArray normalStyle() {
    QByteArray data;
    put16(data, 0x8000); // built-in style of format 0
    put8(data, 0);       // "Normal"
    put8(data, 0xFF);
    return data;
}

QByteArray boundSheet(const QString& name) {
    QByteArray data;
    put32(data, 0); // position of the sheet's BOF, set once known
    put8(data, 0);  // visible
    put8(data, 0);  // worksheet
    put8(data, quint8(name.size()));
    put8(data, UnicodeChars);
    putChars(data, name, 0, name.size());
    return data;
}

// The shared strings: the header and the strings, split into an SST record and CONTINUE
// records where one would pass the record limit. A string's length and options never split;
// its characters may, and then the continuation starts with the options again.
QList<QByteArray> sharedStrings(const QStringList& strings, quint32 references) {
    QList<QByteArray> chunks(1);
    put32(chunks.last(), references);
    put32(chunks.last(), quint32(strings.size()));
    for (const QString& text : strings) {
        const int header = text.isEmpty() ? 3 : 5; // length, options and one character
        if (chunks.last().size() + header > MaxRecordData)
            chunks.append(QByteArray());
        put16(chunks.last(), quint16(text.size()));
        put8(chunks.last(), UnicodeChars);
        qsizetype done = 0;
        while (done < text.size()) {
            qsizetype room = (MaxRecordData - chunks.last().size()) / 2;
            if (room == 0) {
                chunks.append(QByteArray());
                put8(chunks.last(), UnicodeChars);
                room = (MaxRecordData - 1) / 2;
            }
            const qsizetype take = std::min(room, text.size() - done);
            putChars(chunks.last(), text, done, take);
            done += take;
        }
    }
    return chunks;
}

QByteArray format(quint16 index, const QString& pattern) {
    QByteArray data;
    put16(data, index);
    put16(data, quint16(pattern.size()));
    put8(data, UnicodeChars);
    putChars(data, pattern, 0, pattern.size());
    return data;
}

std::optional<double> plainNumber(const QString& text) {
    if (!numbers::isNumeric(text))
        return std::nullopt;
    try {
        const double value = numbers::converted(text);
        if (numbers::plainText(value) == text)
            return value;
    } catch (const Error&) {
        // Too large for a number: kept as the text it is.
    }
    return std::nullopt;
}

// A cell that shows a number: its value, and the pattern that shows it as the grid did ("" for
// a number in its plain text).
struct NumberCell {
    double value;
    QString pattern;
};

std::optional<NumberCell> numberCell(const QString& text) {
    if (const std::optional<double> plain = plainNumber(text))
        return NumberCell{*plain, QString()};
    // Currency ("$1,200.00", "-$3.50") and numbers with fixed decimals ("65.0", "2.50").
    static const QRegularExpression currency(
        QStringLiteral("^(-?)\\$(\\d{1,3}(?:,\\d{3})*|\\d+)\\.(\\d{1,6})$"));
    static const QRegularExpression fixed(QStringLiteral("^-?\\d+\\.(\\d{1,6})$"));
    const QString zeros = QStringLiteral("0.");
    if (const QRegularExpressionMatch m = currency.match(text); m.hasMatch()) {
        const QString digits = m.captured(1) + m.captured(2).remove(QLatin1Char(',')) +
                               QLatin1Char('.') + m.captured(3);
        return NumberCell{digits.toDouble(), QStringLiteral("\"$\"#,##0.") +
                                                 QString(m.captured(3).size(), QLatin1Char('0'))};
    }
    if (const QRegularExpressionMatch m = fixed.match(text); m.hasMatch())
        return NumberCell{text.toDouble(), zeros + QString(m.captured(1).size(), QLatin1Char('0'))};
    return std::nullopt;
}

QByteArray dimensions(int rows, int cols) {
    QByteArray data;
    put32(data, 0);
    put32(data, quint32(rows));
    put16(data, 0);
    put16(data, quint16(cols));
    put16(data, 0);
    return data;
}

QByteArray window2() {
    QByteArray data;
    put16(data, 0x06B6); // grid lines, headings, zeros, selected and active sheet
    put16(data, 0);      // top row
    put16(data, 0);      // left column
    put32(data, 0x40);   // default grid line colour
    put16(data, 0);
    put16(data, 0);
    put32(data, 0);
    return data;
}

} // namespace

QByteArray Biff8Workbook::stream(const QList<QStringList>& rows, const QString& sheetName) {
    int cols = 0;
    for (const QStringList& row : rows)
        cols = std::max(cols, int(row.size()));
    if (rows.size() > MaxRows || cols > MaxCols)
        throw Error(ErrorNumber::Overflow,
                    QStringLiteral("An Excel 97 sheet holds at most 65536 rows and 256 columns"));

    // The cells, strings entered in the shared table as they come.
    QByteArray cells;
    QStringList strings;
    QHash<QString, quint32> stringIndex;
    QStringList patterns; // each with a cell format after the general one
    quint32 references = 0;
    for (int r = 0; r < rows.size(); ++r) {
        for (int col = 0; col < rows[r].size(); ++col) {
            const QString& text = rows[r][col];
            QByteArray data;
            put16(data, quint16(r));
            put16(data, quint16(col));
            if (const std::optional<NumberCell> number = numberCell(text)) {
                qsizetype pattern = 0;
                if (!number->pattern.isEmpty()) {
                    pattern = patterns.indexOf(number->pattern) + 1;
                    if (pattern == 0) {
                        patterns.append(number->pattern);
                        pattern = patterns.size();
                    }
                }
                put16(data, quint16(CellFormat + pattern));
                putDouble(data, number->value);
                record(cells, Number, data);
                continue;
            }
            put16(data, CellFormat);
            if (text.size() > MaxCellChars)
                throw Error(ErrorNumber::Overflow,
                            QStringLiteral("An Excel 97 cell holds at most 32767 characters"));
            auto found = stringIndex.constFind(text);
            if (found == stringIndex.constEnd()) {
                found = stringIndex.insert(text, quint32(strings.size()));
                strings.append(text);
            }
            put32(data, *found);
            record(cells, LabelSst, data);
            ++references;
        }
    }

    QByteArray out;
    record(out, Bof, bof(0x0005));
    record(out, Codepage, QByteArray::fromHex("b004")); // UTF-16
    record(out, Window1, window1());
    for (int i = 0; i < 4; ++i)
        record(out, Font, font());
    for (qsizetype i = 0; i < patterns.size(); ++i)
        record(out, Format, format(quint16(FirstOwnFormat + i), patterns[i]));
    for (int i = 0; i < StyleFormats; ++i)
        record(out, Xf, xf(true, i == 0));
    record(out, Xf, xf(false, false));
    for (qsizetype i = 0; i < patterns.size(); ++i)
        record(out, Xf, xf(false, false, quint16(FirstOwnFormat + i)));
    record(out, Style, normalStyle());
    const qsizetype sheetPosition = out.size() + 4;
    const QString name = sheetName.left(31);
    record(out, BoundSheet, boundSheet(name));
    const QList<QByteArray> sst = sharedStrings(strings, references);
    for (qsizetype i = 0; i < sst.size(); ++i)
        record(out, i == 0 ? Sst : Continue, sst[i]);
    record(out, Eof, QByteArray());
    qToLittleEndian(quint32(out.size()), out.data() + sheetPosition);

    record(out, Bof, bof(0x0010));
    record(out, Dimensions, dimensions(int(rows.size()), cols));
    out.append(cells);
    record(out, Window2, window2());
    record(out, Eof, QByteArray());
    return out;
}

} // namespace corvalith
