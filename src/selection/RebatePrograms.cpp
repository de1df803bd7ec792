/*
 * Reads rebate programs through a read-only database opened anew in each method. A name returned
 * by names() is what program() takes to fetch the full record.
 */
#include "selection/RebatePrograms.h"

#include "data/DataFolderDatabases.h"

namespace corvalith {

namespace {
const QString File = QStringLiteral("rebate.mdb");
}

QStringList RebatePrograms::names(const QStringList& kinds) {
    QStringList marks;
    QVariantList values;
    for (const QString& kind : kinds) {
        values << kind;
        // The size is taken after the append, so marks count from 1: two kinds give "?1, ?2",
        // matching the order of values.
        marks << QLatin1Char('?') + QString::number(values.size());
    }
    Database db = m_databases.open(File, Database::Mode::ReadOnly);
    QStringList names;
    for (const Row& row :
         db.rows(QStringLiteral("SELECT \"unitrebate\".\"rebatename\" FROM \"unitrebate\" WHERE "
                                "\"unitrebate\".\"type\" IN (%1) ORDER BY "
                                "\"unitrebate\".\"rebatename\", \"unitrebate\".rowid")
                     .arg(marks.join(QStringLiteral(", "))),
                 values))
        names << row.text(0);
    return names;
}

std::optional<Row> RebatePrograms::program(const QString& name) {
    Database db = m_databases.open(File, Database::Mode::ReadOnly);
    return db.firstRowIfAny(QStringLiteral("SELECT * FROM \"unitrebate\" WHERE "
                                           "\"unitrebate\".\"rebatename\" = ?1 ORDER BY "
                                           "\"unitrebate\".rowid LIMIT 1"),
                            {name});
}

} // namespace corvalith
