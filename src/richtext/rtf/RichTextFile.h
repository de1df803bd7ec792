#pragma once

#include <QString>
#include <memory>

namespace corvalith {

class RichDocument;

// Documents on disk. ".rtf", ".sse" and ".bu" files are RTF and ".txt" files text; reading
// decides by content ("{\rtf" is RTF, anything else text), writing by extension. Failures throw
// corvalith::Error naming the file and the problem (core/ErrorNumber.h); an empty path is a
// cancelled choice: nothing is read or written.
class RichTextFile {
public:
    static constexpr qint64 MaxSize = 64 * 1024 * 1024;

    // The document, or nullptr for an empty path.
    static std::unique_ptr<RichDocument> read(const QString& path);
    // Replaces the file whole or leaves it as it was; false for an empty path.
    static bool write(const QString& path, const RichDocument& document);

    static bool isTextPath(const QString& path);
};

} // namespace corvalith
