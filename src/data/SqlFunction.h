#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

namespace corvalith {

class Database;

// A scalar SQL function of the program's own, its body in C++, defined on one open connection
// until it closes. The body gets its arguments as the data layer reads values (null, qlonglong,
// double, QString, QByteArray) and gives back one value; an Error it throws fails the
// statement, which then throws that same Error. Names come from the program's fixed lists.
class SqlFunction {
public:
    using Body = std::function<QVariant(const QVariantList& arguments)>;

    static void define(Database& database, const QString& name, int argumentCount, Body body);
};

} // namespace corvalith
