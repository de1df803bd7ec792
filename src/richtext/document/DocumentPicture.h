#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTextImageFormat>
#include <optional>

namespace corvalith {

// A picture of the document: embedded (the original bytes kept as they came) or linked (a path,
// drawn from that file). Its size is in twips.
struct DocumentPicture {
    // The most a picture may take once decoded; a larger one is drawn as an empty frame.
    static constexpr qint64 MaxDecodedBytes = 64 * 1024 * 1024;

    QByteArray data;
    QByteArray format; // "png", "jpeg", or the word of a metafile kind ("emfblip", "wmetafile8")
    QString link;
    int width = 0;
    int height = 0;

    bool isLinked() const { return !link.isEmpty(); }
    bool isBitmap() const { return format == "png" || format == "jpeg"; }

    QTextImageFormat toFormat() const;
    static std::optional<DocumentPicture> of(const QTextFormat& format);

    // What is drawn: the picture, or an empty frame of its size when it cannot be (a missing
    // file, a metafile, damaged bytes, a picture too large to decode).
    QImage image() const;
    // The pixel size that the bytes' header gives; invalid when unknown.
    static QSize pixelSize(const QByteArray& data);
    // "png", "jpeg", or "" for bytes of another kind.
    static QByteArray bitmapFormat(const QByteArray& data);

private:
    QImage emptyFrame() const;
};

} // namespace corvalith
