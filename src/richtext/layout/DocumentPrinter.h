#pragma once

class QPrinter;

namespace corvalith {

class RichDocument;

// Prints a document on its own paper size through the same pages as the page view.
class DocumentPrinter {
public:
    // The printer's paper becomes the document's page, the whole sheet printable.
    static void fitPrinter(QPrinter& printer, const RichDocument& document);
    // Every page, fields unshaded; false when the printer cannot start.
    static bool print(const RichDocument& document, QPrinter& printer);
};

} // namespace corvalith
