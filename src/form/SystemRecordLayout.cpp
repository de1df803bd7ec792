/*
 * Turns a system column into its caption; a column outside 0 to 3 gives an empty text, not an
 * error.
 */
#include "form/SystemRecordLayout.h"

namespace corvalith {

QString SystemRecordLayout::caption(int column) {
    static const char* const captions[] = {"Existing System", "System I", "System II",
                                           "System III"};
    return column >= 0 && column <= 3 ? QString::fromLatin1(captions[column]) : QString();
}

} // namespace corvalith
