#pragma once

#include <QtGlobal>

namespace corvalith {

struct DocumentPicture;

// How much a file may make the reader build, so that a hostile one is refused before it
// exhausts the machine. A refusal throws corvalith::Error (ErrorNumber::FileTooLarge)
// whose description says what the file holds too much of.
class RtfReadLimits {
public:
    static constexpr int MaxTableRows = 20000;
    // Paragraph frames and tables together: Qt places each among the flow's others one by one,
    // so their reading grows with the square of their number.
    static constexpr int MaxFrames = 2000;
    // Pixels of the pictures as drawn (DocumentPicture::decodedSize); one picture's bytes may
    // hold at most DocumentPicture::MaxPixels.
    static constexpr qint64 MaxDocumentPixels = 64 * 1024 * 1024;

    // A table that has `rows` rows so far.
    static void checkRows(qsizetype rows);
    void addFrame(); // a paragraph frame or a table
    void addPicture(const DocumentPicture& picture);

private:
    int m_frames = 0;
    qint64 m_pixels = 0;
};

} // namespace corvalith
