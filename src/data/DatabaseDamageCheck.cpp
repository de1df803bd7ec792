#include "data/DatabaseDamageCheck.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/Database.h"

#include <QFileInfo>
#include <QMutex>
#include <QSet>

namespace corvalith {

namespace {

// Enough to name the damage; the full list is Repair's to give.
constexpr int ReportedProblems = 3;

QMutex checkedMutex;
QSet<QString>& checkedFiles() {
    static QSet<QString> files;
    return files;
}

// A canonical path resolves links, so two paths to one file share one entry. It is empty for a
// file that does not exist, hence the absolute path instead.
QString identity(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

Error damaged(const Database& database, const QString& problem) {
    return Error(ErrorNumber::NotADatabase,
                 QStringLiteral("The database '%1' is damaged (%2). Nothing was written to it; "
                                "use Repair Databases in the File menu to check it.")
                     .arg(database.fileName(), problem));
}

} // namespace

QStringList DatabaseDamageCheck::problems(Database& database, Depth depth) {
    const QString pragma =
        depth == Depth::Quick ? QStringLiteral("quick_check") : QStringLiteral("integrity_check");
    QStringList found;
    for (const Row& row :
         database.rows(QStringLiteral("PRAGMA %1(%2)").arg(pragma).arg(ReportedProblems))) {
        // This engine gives its findings as lines of one row, under a heading line.
        for (const QString& line : row.text(0).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (!line.startsWith(QLatin1String("***")))
                found.append(line.trimmed());
        }
    }
    if (found == QStringList{QStringLiteral("ok")})
        return {};
    // Silence must not pass for soundness: no rows at all, or heading lines alone, count as a
    // problem.
    if (found.isEmpty())
        found.append(QStringLiteral("the check gave no answer"));
    return found;
}

void DatabaseDamageCheck::require(Database& database) {
    QStringList found;
    try {
        found = problems(database);
    } catch (const Error& error) {
        // A page the check cannot even read.
        if (error.number() != ErrorNumber::NotADatabase)
            throw;
        throw damaged(database, error.description());
    }
    if (!found.isEmpty())
        throw damaged(database, found.join(QStringLiteral("; ")));
}

void DatabaseDamageCheck::requireOnce(Database& database) {
    const QString file = identity(database.path());
    {
        // The lock is dropped before the check, so a long check holds up no other thread. Two
        // threads may then both check the same file, which costs only time: the set takes the
        // second entry as a duplicate.
        QMutexLocker lock(&checkedMutex);
        if (checkedFiles().contains(file))
            return;
    }
    require(database);
    passed(database.path());
}

void DatabaseDamageCheck::passed(const QString& path) {
    const QString file = identity(path);
    QMutexLocker lock(&checkedMutex);
    checkedFiles().insert(file);
}

} // namespace corvalith
