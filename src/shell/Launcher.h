#pragma once

#include <QString>
#include <QUrl>

namespace corvalith {

// The one way the program hands something to the outside: a file or web address to the desktop,
// or a fixed, known program started without a shell and without arguments. Tests install a
// recording fake so that nothing real is ever started.
class Launcher {
public:
    virtual ~Launcher() = default;

    // A local file, opened with the program the desktop has for its type.
    virtual bool openDocument(const QString& filePath) = 0;
    // A web address; anything but http and https is refused.
    virtual bool openUrl(const QUrl& url) = 0;
    // A program given by its full path; it is not waited for.
    virtual bool startProgram(const QString& programPath) = 0;

    // The launcher in use: the desktop's unless another was installed.
    static Launcher& instance();
    // Installs a launcher the caller keeps alive (nullptr: back to the desktop's); returns the
    // one installed before.
    static Launcher* install(Launcher* launcher);

    static bool isWebAddress(const QUrl& url);
};

} // namespace corvalith
