#pragma once

#include <QString>

namespace corvalith {

// Opens a file of the data folder ("\Corvalith_Manual.pdf") with the desktop; an internet
// shortcut (".url") opens the web address inside it, http and https only. Reports nothing: a
// missing file or an unusable shortcut does nothing visible.
void ShowDataFileDocument(const QString& fileName);

} // namespace corvalith
