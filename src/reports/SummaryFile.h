#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace corvalith {

class SettingsFile;

// The job summary's section of the settings file. Each writer's keys go in one batch, and a
// batch that cannot be written is reported: proposals merge this section, so it must never
// stay old without the user knowing.
class SummaryFile {
public:
    using Keys = QList<std::pair<QString, QString>>;

    explicit SummaryFile(SettingsFile& settings) : m_settings(settings) {}

    // Writes the keys in their order with one read and one replace of the file; on failure
    // the file is left as it was, a message names it, and false is returned.
    bool write(const Keys& keys);
    // Writes the keys empty.
    bool clear(const QStringList& keys);
    // The message of a summary that could not be written.
    static void reportNotWritten(const SettingsFile& settings);

private:
    SettingsFile& m_settings;
};

} // namespace corvalith
