#pragma once

namespace corvalith {

class SettingsFile;

// While one lives, the job summary's writes are kept and go in with one replace of the settings
// file at finish() (or silently at its end when an exception cut the command short): a command
// whose steps each write the summary replaces the file once.
class SummaryHold {
public:
    explicit SummaryHold(SettingsFile& settings);
    ~SummaryHold();
    SummaryHold(const SummaryHold&) = delete;
    SummaryHold& operator=(const SummaryHold&) = delete;

    // Writes what was kept; a failure is reported as a failed summary write is. False then.
    bool finish();

private:
    SettingsFile& m_settings;
    bool m_finished = false;
};

} // namespace corvalith
