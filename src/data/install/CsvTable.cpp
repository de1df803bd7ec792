/*
 * Turns CSV bytes into column names and rows in two passes. records() walks the text once,
 * character by character, and cuts it into records of cells; parse() then takes the first record
 * as the header and moves the others into the table once their width is checked. Both passes
 * report damage through badCsv, whose record number counts the header as 1 and leaves blank lines
 * out, so it can be lower than the line number in the file.
 */
#include "data/install/CsvTable.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"

namespace corvalith {

namespace {

Error badCsv(const QString& sourceName, int record, const QString& problem) {
    return Error(ErrorNumber::General,
                 QStringLiteral("The sample data '%1' is damaged in record %2: %3.")
                     .arg(sourceName)
                     .arg(record)
                     .arg(problem));
}

// Splits the text into records of cells; a quoted cell may span lines.
std::vector<QVariantList> records(const QString& text, const QString& sourceName) {
    std::vector<QVariantList> result;
    QVariantList record;
    QString cell;
    bool quoted = false;   // the current cell began with a quote
    bool inQuotes = false; // inside its quotes
    auto endCell = [&] {
        // An empty cell becomes null only if no quote opened it, so the flag must be reset here
        // before the next cell starts.
        record.append(cell.isEmpty() && !quoted ? QVariant() : QVariant(cell));
        cell.clear();
        quoted = false;
    };
    auto endRecord = [&] {
        endCell();
        // A blank line still ends one cell and so gives a single null, while a line with just a
        // comma gives two nulls and stays a record.
        if (!(record.size() == 1 && record.front().isNull())) // a blank line
            result.push_back(record);
        record.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside quotes stands for one character: "a""b" reads as a"b. The
                // second is skipped so that it does not close the cell.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"') && cell.isEmpty() && !quoted) {
            quoted = true;
            inQuotes = true;
        } else if (c == QLatin1Char(',')) {
            endCell();
        } else if (c == QLatin1Char('\r')) {
            // part of a CRLF line end
        } else if (c == QLatin1Char('\n')) {
            endRecord();
        } else {
            cell += c;
        }
    }
    if (inQuotes)
        throw badCsv(sourceName, int(result.size()) + 1,
                     QStringLiteral("a quoted cell is never closed"));
    // Takes in a last line without a line end. The quoted flag catches a final cell that is just
    // an empty pair of quotes; after a closing line end nothing is pending and no extra record
    // arises.
    if (!cell.isEmpty() || quoted || !record.isEmpty())
        endRecord();
    return result;
}

} // namespace

CsvTable CsvTable::parse(const QByteArray& content, const QString& sourceName) {
    std::vector<QVariantList> all = records(QString::fromUtf8(content), sourceName);
    CsvTable table;
    if (all.empty())
        return table;
    for (const QVariant& name : all.front())
        table.m_columns.append(name.toString());
    for (size_t i = 1; i < all.size(); ++i) {
        if (all[i].size() != table.m_columns.size())
            throw badCsv(sourceName, int(i) + 1,
                         QStringLiteral("%1 cells where the header names %2 columns")
                             .arg(all[i].size())
                             .arg(table.m_columns.size()));
        table.m_rows.push_back(std::move(all[i]));
    }
    return table;
}

} // namespace corvalith
