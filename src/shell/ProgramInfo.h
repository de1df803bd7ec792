#pragma once

#include <QString>

namespace corvalith {

// The program's name and release as the windows and the settings file show them.
class ProgramInfo {
public:
    static constexpr int Major = 17;
    static constexpr int Minor = 2;
    static constexpr int Revision = 0;

    // "Corvalith": the title of the message boxes that give none of their own.
    static QString title();
    // The main window's caption.
    static QString mainWindowTitle();
    // "Version 17.2.0": the three numbers, never a build number.
    static QString versionLabel();
    // The last-run version as the settings file keeps it: major "." minor revision ("17.20").
    static QString settingsVersion();
    static QString settingsVersion(int major, int minor, int revision);
};

} // namespace corvalith
