#pragma once

#include <QString>

namespace corvalith {

class ManualChapters;

// Writes the manual's chapters as the one HTML page of the help document, which the help viewer
// shows: the same text as the PDF without its pictures, after a list of the chapters that leads
// to each.
class HelpDocumentWriter {
public:
    static QString html(const ManualChapters& text);
    // Throws corvalith::Error when the file cannot be written.
    static void write(const ManualChapters& text, const QString& path);
};

} // namespace corvalith
