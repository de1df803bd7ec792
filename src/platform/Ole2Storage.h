#pragma once

#include <QByteArray>
#include <QString>

namespace corvalith {

// A compound document (OLE2 structured storage) holding one stream, built in memory.
class Ole2Storage {
public:
    // Error 7 when the storage cannot be built.
    static QByteArray withStream(const QString& name, const QByteArray& stream);
};

} // namespace corvalith
