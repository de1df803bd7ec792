#pragma once

#include "shell/Launcher.h"

namespace corvalith {

// The launcher of a real session: the desktop services and a detached process.
class DesktopLauncher : public Launcher {
public:
    bool openDocument(const QString& filePath) override;
    bool openUrl(const QUrl& url) override;
    bool startProgram(const QString& programPath) override;
};

} // namespace corvalith
