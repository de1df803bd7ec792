#pragma once

#include <QString>

namespace corvalith {

// The maker's contact data shown in the About window.
struct MakerContact {
    QString webAddress;
    QString email;
    QString phone;

    // The web address of the data folder's "Mirelan Software.url" when it holds one.
    static MakerContact ofInstallation();
};

} // namespace corvalith
