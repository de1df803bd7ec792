#pragma once

#include "fixtures/NoOverrideRights.h"

#include <QFile>
#include <QString>
#include <optional>

namespace corvalith {

// A folder that cannot be written while this lives, for the user running the tests too: the
// folder loses its write bits, and a process that may write anywhere (root) loses that right
// until the end.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder)
        : m_folder(folder), m_permissions(QFile::permissions(folder)) {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        m_rights.emplace();
    }
    ~ReadOnlyFolder() {
        m_rights.reset();
        QFile::setPermissions(m_folder, m_permissions);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether a file can be made in the folder now (it should not).
    bool writable() const {
        QFile probe(m_folder + QStringLiteral("/.probe"));
        const bool made = probe.open(QIODevice::WriteOnly);
        if (made)
            probe.remove();
        return made;
    }

private:
    QString m_folder;
    QFileDevice::Permissions m_permissions;
    std::optional<test::NoOverrideRights> m_rights;
};

} // namespace corvalith
