/*
 * Sends job summary keys to one section of the settings file as a single batch and shows a warning
 * when the batch fails. Clearing is a write of empty values, so it follows the same path and gives
 * the same warning.
 */
#include "reports/SummaryFile.h"

#include "data/SettingsFile.h"
#include "form/SummaryKeys.h"
#include "platform/Dialogs.h"

#include <QDir>

namespace corvalith {

bool SummaryFile::write(const Keys& keys) {
    QList<SettingsFile::Entry> entries;
    entries.reserve(keys.size());
    const QString section = SummaryKeys::section();
    for (const auto& [key, value] : keys)
        entries.append({section, key, value});
    if (m_settings.writeBatch(entries))
        return true;
    reportNotWritten(m_settings);
    return false;
}

// Static and handed the settings directly, so SummaryHold, which has no SummaryFile, can show the
// same message when its delayed write fails.
void SummaryFile::reportNotWritten(const SettingsFile& settings) {
    Dialogs::instance().message(
        QStringLiteral("The job summary could not be written to %1. Proposals will show the "
                       "figures it held before until it can be written; check that the file "
                       "and its folder can be written.")
            .arg(QDir::toNativeSeparators(settings.path())),
        MessageButtons::Ok, MessageIcon::Warning);
}

bool SummaryFile::clear(const QStringList& keys) {
    Keys empty;
    empty.reserve(keys.size());
    for (const QString& key : keys)
        empty.append({key, QString()});
    return write(empty);
}

} // namespace corvalith
