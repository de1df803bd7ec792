/*
 * Holds the settings file's writes from construction until finish() releases them, or until the
 * destructor does if finish() never ran.
 */
#include "reports/SummaryHold.h"

#include "data/SettingsFile.h"
#include "reports/SummaryFile.h"

namespace corvalith {

SummaryHold::SummaryHold(SettingsFile& settings) : m_settings(settings) {
    m_settings.hold();
}

SummaryHold::~SummaryHold() {
    if (!m_finished)
        m_settings.release();
}

bool SummaryHold::finish() {
    if (m_finished)
        return true;
    // Set before the release, so that the destructor does not release a second time after a
    // failure.
    m_finished = true;
    if (m_settings.release())
        return true;
    SummaryFile::reportNotWritten(m_settings);
    return false;
}

} // namespace corvalith
