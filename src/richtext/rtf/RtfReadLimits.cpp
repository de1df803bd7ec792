#include "richtext/rtf/RtfReadLimits.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "richtext/document/DocumentPicture.h"

namespace corvalith {

namespace {

[[noreturn]] void refuse(const QString& problem) {
    throw Error(ErrorNumber::FileTooLarge, problem);
}

} // namespace

void RtfReadLimits::checkRows(qsizetype rows) {
    if (rows > MaxTableRows)
        refuse(QStringLiteral("holds a table of more than %1 rows").arg(MaxTableRows));
}

void RtfReadLimits::addFrame() {
    if (++m_frames > MaxFrames)
        refuse(QStringLiteral("holds more than %1 tables and frames").arg(MaxFrames));
}

void RtfReadLimits::addPicture(const DocumentPicture& picture) {
    if (picture.isBitmap()) {
        const QSize stored = DocumentPicture::pixelSize(picture.data);
        if (qint64(stored.width()) * stored.height() > DocumentPicture::MaxPixels)
            refuse(QStringLiteral("holds a picture of more than %1 pixels")
                       .arg(DocumentPicture::MaxPixels));
    }
    const QSize drawn = picture.decodedSize();
    m_pixels += qint64(drawn.width()) * drawn.height();
    if (m_pixels > MaxDocumentPixels)
        refuse(
            QStringLiteral("holds pictures of more than %1 pixels in all").arg(MaxDocumentPixels));
}

} // namespace corvalith
