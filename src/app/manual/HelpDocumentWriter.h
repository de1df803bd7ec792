#pragma once

#include <QString>

namespace corvalith {

// Writes the manual's chapters as the one HTML page of the help document, which the help viewer
// shows: the same text as the PDF, without its pictures.
class HelpDocumentWriter {
public:
    // The HTML of the text (Markdown without pictures).
    static QString html(const QString& markdown);
    // Throws corvalith::Error when the file cannot be written.
    static void write(const QString& markdown, const QString& path);
};

} // namespace corvalith
