#pragma once

#include <QString>
#include <QStringList>

namespace corvalith {

// A script of SQL statements, as the schema files hold them.
class SqlScript {
public:
    // The statements of the script, without their closing semicolons and without comments
    // ("-- ..." to the line end). Semicolons inside quotes belong to the statement.
    static QStringList statements(const QString& script);
};

} // namespace corvalith
