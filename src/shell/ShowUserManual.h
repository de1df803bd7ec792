#pragma once

namespace corvalith {

// "User Manual...": the manual of the data folder, opened with the desktop's program for PDF
// files. When the desktop has none, the user is told where the file is, to open it by hand.
void ShowUserManual();

} // namespace corvalith
