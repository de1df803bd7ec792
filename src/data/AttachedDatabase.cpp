#include "data/AttachedDatabase.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/Database.h"
#include "data/JetLike.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace corvalith {

AttachedDatabase::AttachedDatabase(Database& database, const QString& path, const QString& schema,
                                   const std::optional<DatabaseKey>& key)
    : m_database(database), m_schema(schema) {
    const QFileInfo info(path);
    const QString name = QDir::toNativeSeparators(path);
    if (!info.isFile())
        throw Error(ErrorNumber::DatabaseNotFound,
                    QStringLiteral("Could not find file '%1'.").arg(name));
    // Read-only, so the conversion never write-locks or changes it; a URI says so.
    const QString uri = QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded) +
                        QStringLiteral("?mode=ro");
    // Without a key the engine would take the open file's key for a plain file.
    QByteArray literal = key ? key->rawKeyLiteral() : QByteArray();
    try {
        m_database.execute(QStringLiteral("ATTACH DATABASE ? AS %1 KEY ?").arg(this->schema()),
                           {uri, QString::fromLatin1(literal)});
        literal.fill('\0');
    } catch (const Error& error) {
        literal.fill('\0');
        throw Error(error.number(), QStringLiteral("'%1' cannot be read beside '%2': %3")
                                        .arg(name, m_database.fileName(), error.description()));
    }
    try {
        // The engine reads the file only at its first statement: a key that does not fit
        // shows here.
        m_database.execute(
            QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(this->schema()));
    } catch (const Error& error) {
        m_database.execute(QStringLiteral("DETACH DATABASE %1").arg(this->schema()));
        throw Error(error.number(), QStringLiteral("'%1' cannot be read beside '%2': %3")
                                        .arg(name, m_database.fileName(), error.description()));
    }
}

AttachedDatabase::~AttachedDatabase() {
    try {
        m_database.execute(QStringLiteral("DETACH DATABASE %1").arg(schema()));
    } catch (...) {
        // A destructor must not throw; the file goes with the connection at its close anyway.
    }
}

QString AttachedDatabase::schema() const {
    return sql::identifier(m_schema);
}

} // namespace corvalith
