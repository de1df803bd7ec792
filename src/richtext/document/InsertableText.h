#pragma once

#include <QString>
#include <QStringView>

namespace corvalith {

// Text from outside (a merge value, a line of a plain-text file) as it may enter a flow of the
// document: the characters the text document keeps for its own structure (frame, paragraph and
// object marks) and control characters never reach it, since they would break its fields and
// blocks or come back from a save as something else.
class InsertableText {
public:
    // Breaks of every kind become line breaks (U+2028), tabs stay; NUL and the other control
    // characters, U+FDD0, U+FDD1 and U+FFFC are dropped; a lone surrogate becomes U+FFFD.
    static QString of(QStringView text);
};

} // namespace corvalith
