#pragma once

#include <QString>

namespace corvalith {

// The file name the print dialog offers for printing to a file, made from the print job's
// document name: without the characters a file name cannot hold (/ \ : * ? " < > | and control
// characters), blanks at its ends trimmed.
class PrintFileName {
public:
    static QString of(const QString& documentName);
};

} // namespace corvalith
