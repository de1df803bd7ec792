#pragma once

#include <QString>
#include <functional>

namespace corvalith {

// The "Compact Databases" and "Repair Databases" tools over a data folder's files in their order.
// Each stops at the first file that fails, throwing its Error: the files before it stay done,
// the ones after it are not touched. Only a call that returns has done every file.
class DataFolderMaintenance {
public:
    // Called before each file is worked on, e.g. to let a window repaint.
    using Progress = std::function<void(const QString& fileName)>;

    explicit DataFolderMaintenance(QString dataFolder);

    void compactAll(const Progress& progress = {});
    void repairAll(const Progress& progress = {});

    static QString compactedMessage() { return QStringLiteral("All Databases Compacted"); }
    static QString repairedMessage() { return QStringLiteral("All Databases Repaired"); }

private:
    QString m_folder;
};

} // namespace corvalith
