#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace corvalith {

// Every picture the manual can show, taken of the real windows: the main window's tabs, the
// pages of its system editor and the panels over its tabs, then each window it opens
// (WindowTour), by the window's name. The window runs on a sample data folder laid in a
// temporary folder, with a settings file of its own; nothing of the user's is touched.
class ManualPictures {
public:
    // Throws corvalith::Error when the data folder cannot be laid or the main window fails to
    // load.
    static QHash<QString, QImage> take();
};

} // namespace corvalith
