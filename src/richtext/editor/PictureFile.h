#pragma once

#include "richtext/document/DocumentPicture.h"

#include <optional>

namespace corvalith {

// Picture files as the editor takes them: PNG, JPEG, BMP and GIF. Embedded pictures keep PNG
// and JPEG bytes as they are and hold the others as PNG; linked ones keep the path beside them.
class PictureFile {
public:
    static inline const QString Filter =
        QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)");

    // Asks for a file; none when cancelled, or when the file is no picture (a message names it).
    static std::optional<DocumentPicture> ask(const QString& title, bool embedded);
    // Reads one; none when it is no picture of those kinds.
    static std::optional<DocumentPicture> read(const QString& path, bool embedded);
};

} // namespace corvalith
