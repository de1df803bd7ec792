/*
 * Turns a field map into one INSERT ... SELECT and runs it over slices of the master table bounded
 * by rowid. The constructor defines two SQL functions on the working connection, which the furnace
 * copy's statement calls, so they exist before copy() prepares it. For each slice copy() first
 * asks where it ends, then inserts the rows up to that point, then calls the callback, until no
 * selected row is left.
 */
#include "refdata/ConversionCopy.h"

#include "data/Database.h"
#include "data/JetLike.h"
#include "data/SqlFunction.h"
#include "data/SqlValue.h"
#include "refdata/FurnaceBlower.h"

#include <QStringList>
#include <limits>

namespace corvalith {

namespace {

const QString Fan = QStringLiteral("furnacefan");
const QString Type = QStringLiteral("furnacetype");

// The master value in its working form: plaintext() writes a number as its plain text.
QString selected(const FieldCopy& field) {
    const QString value = QStringLiteral("plaintext(%1)").arg(sql::identifier(field.source));
    return field.form == CopyForm::EmptyText ? QStringLiteral("ifnull(%1, '')").arg(value) : value;
}

// Looks a field up by its master name, letter case aside. A map that lacks it yields the literal
// NULL, so the derived-field call still has its three arguments.
QString sourceOf(const CopyMap& map, const QString& name) {
    for (const FieldCopy& field : map.fields)
        if (field.source.compare(name, Qt::CaseInsensitive) == 0)
            return sql::identifier(field.source);
    return QStringLiteral("NULL");
}

// The arguments arrive in the order copy() writes them: EAE, EF, model. Fan and type are separate
// SQL calls, so each derives the whole result and takes its own part of it.
FurnaceBlower::Fields blower(const QVariantList& arguments) {
    return FurnaceBlower::derive(arguments.at(0), arguments.at(1), SqlValue::text(arguments.at(2)));
}

} // namespace

ConversionCopy::ConversionCopy(Database& working, QString masterSchema,
                               std::function<void()> afterEachRun)
    : m_working(working), m_master(std::move(masterSchema)),
      m_afterEachRun(std::move(afterEachRun)) {
    SqlFunction::define(m_working, Fan, 3,
                        [](const QVariantList& arguments) { return blower(arguments).fan; });
    SqlFunction::define(m_working, Type, 3, [](const QVariantList& arguments) {
        return QVariant(blower(arguments).type);
    });
}

int ConversionCopy::copy(const CopyMap& map, const QString& where, const QVariantList& parameters) {
    QStringList values;
    QStringList targets;
    // The two lists grow in step: the value at a position goes into the target at the same
    // position, here and for fan and type below.
    for (const FieldCopy& field : map.fields) {
        values << selected(field);
        targets << sql::identifier(field.target);
    }
    if (map.furnaceBlower) {
        const QString arguments = QStringList{sourceOf(map, QStringLiteral("EAE KWHRYR One")),
                                              sourceOf(map, QStringLiteral("EF BTUYR One")),
                                              sourceOf(map, QStringLiteral("model"))}
                                      .join(u',');
        values << QStringLiteral("%1(%2)").arg(Fan, arguments)
               << QStringLiteral("%1(%2)").arg(Type, arguments);
        targets << sql::identifier(QStringLiteral("fan"))
                << sql::identifier(QStringLiteral("type"));
    }
    const QString source = m_master + QLatin1Char('.') + sql::identifier(map.sourceTable);
    // A run ends at the master row RowsARun rows on; the copy takes the rows up to it.
    Statement runEnd = m_working.prepare(
        QStringLiteral("SELECT max(rowid), count(*) FROM (SELECT rowid FROM %1 WHERE (%2) AND "
                       "rowid > ? ORDER BY rowid LIMIT %3)")
            .arg(source, where)
            .arg(RowsARun));
    // The parentheses around the condition keep an OR inside it from escaping the rowid bounds,
    // which would copy rows again in later runs.
    Statement insert = m_working.prepare(
        QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4 WHERE (%5) AND rowid > ? AND "
                       "rowid <= ? ORDER BY rowid")
            .arg(sql::identifier(map.targetTable), targets.join(u','), values.join(u','), source,
                 where));
    const int count = int(parameters.size());
    qint64 after = std::numeric_limits<qint64>::min();
    int copied = 0;
    // With 2500 selected rows the runs copy 1000, 1000 and 500; the fourth pass counts 0 rows and
    // ends the loop.
    for (;;) {
        runEnd.bindAll(parameters + QVariantList{after});
        runEnd.next();
        const Row end = runEnd.row();
        runEnd.reset();
        // An aggregate without GROUP BY gives one row even when nothing is selected, with a null
        // maximum, so the count is what tells the end.
        if (end.value(1).toLongLong() == 0)
            break;
        const qint64 last = end.value(0).toLongLong();
        for (int i = 0; i < count; ++i)
            insert.bind(i + 1, parameters.at(i));
        // Positions start at 1 and the condition's own parameters come first: with two of them,
        // the lower bound is parameter 3 and the upper bound 4.
        insert.bind(count + 1, after).bind(count + 2, last);
        copied += insert.execute();
        after = last;
        if (m_afterEachRun)
            m_afterEachRun();
    }
    return copied;
}

} // namespace corvalith
