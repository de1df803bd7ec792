#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTextImageFormat>
#include <optional>

namespace corvalith {

// A picture of the document: embedded (the original bytes kept as they came) or linked (a path
// and the picture last seen there, as the file carries it). A linked path is never opened: what
// is drawn is the picture's own bytes. Its size is in twips.
struct DocumentPicture {
    // The most a picture may take once decoded, and the most pixels of one picture's bytes.
    static constexpr qint64 MaxDecodedBytes = 64 * 1024 * 1024;
    static constexpr qint64 MaxPixels = MaxDecodedBytes / 4;
    // Pixels decoded per layout unit of the size shown: sharp on screen and on paper.
    static constexpr int PixelsPerUnit = 2;

    QByteArray data;
    QByteArray format; // "png", "jpeg", or the word of a metafile kind ("emfblip", "wmetafile8")
    QString link;
    int width = 0;
    int height = 0;

    bool isLinked() const { return !link.isEmpty(); }
    bool isBitmap() const { return format == "png" || format == "jpeg"; }

    QTextImageFormat toFormat() const;
    static std::optional<DocumentPicture> of(const QTextFormat& format);

    // What is drawn: the picture decoded at the size shown (never above its own), or an empty
    // frame of its size when it cannot be (a link without a picture, a metafile, damaged bytes,
    // more than MaxPixels).
    QImage image() const;
    // The size image() gives.
    QSize decodedSize() const;
    // The pixel size that the bytes' header gives; invalid when unknown.
    static QSize pixelSize(const QByteArray& data);
    // "png", "jpeg", or "" for bytes of another kind.
    static QByteArray bitmapFormat(const QByteArray& data);

private:
    QSize frameSize() const;
    QImage emptyFrame() const;
};

} // namespace corvalith
