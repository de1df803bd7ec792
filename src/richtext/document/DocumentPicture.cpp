/*
 * Stores a picture in a text image format, reads it back, and turns its bytes into the image that
 * is drawn. toFormat() and of() use the same properties, so a change to one needs the same change
 * in the other. image() gets its target size from decodedSize(), which reads the header before any
 * pixels are decoded. Bytes that are no bitmap, or whose header gives too many pixels, lead both
 * methods to the frame size.
 */
#include "richtext/document/DocumentPicture.h"

#include "richtext/document/RichProperty.h"
#include "richtext/document/TextUnits.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace corvalith {

namespace {

constexpr int MaxFramePixels = 2048;

// The product is taken in 64 bits, so a header with huge sides cannot overflow it. 4096 x 4096 is
// exactly MaxPixels and passes; 4097 x 4096 does not.
bool withinLimit(const QSize& size) {
    return size.isValid() && !size.isEmpty() &&
           qint64(size.width()) * size.height() <= DocumentPicture::MaxPixels;
}

} // namespace

QTextImageFormat DocumentPicture::toFormat() const {
    // The name is derived from the content, so equal pictures shown at equal size share one name.
    // The size takes part because the decoded image depends on it.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (isLinked())
        hash.addData(link.toUtf8() + '\n');
    hash.addData(data);
    hash.addData(QByteArray::number(width) + 'x' + QByteArray::number(height));
    QTextImageFormat result;
    result.setName(QStringLiteral("picture:") + QString::fromLatin1(hash.result().toHex()));
    result.setWidth(TextUnits::fromTwips(width));
    result.setHeight(TextUnits::fromTwips(height));
    if (isLinked())
        result.setProperty(RichProperty::PictureLink, link);
    if (!data.isEmpty()) {
        result.setProperty(RichProperty::PictureData, data);
        result.setProperty(RichProperty::PictureFormat, format);
    }
    return result;
}

std::optional<DocumentPicture> DocumentPicture::of(const QTextFormat& format) {
    if (!format.isImageFormat())
        return std::nullopt;
    // An image format without these properties still gives a picture, with empty link and data,
    // and image() then draws the frame.
    const QTextImageFormat image = format.toImageFormat();
    DocumentPicture picture;
    picture.link = image.stringProperty(RichProperty::PictureLink);
    picture.data = image.property(RichProperty::PictureData).toByteArray();
    picture.format = image.property(RichProperty::PictureFormat).toByteArray();
    picture.width = TextUnits::toTwips(image.width());
    picture.height = TextUnits::toTwips(image.height());
    return picture;
}

QSize DocumentPicture::decodedSize() const {
    const QSize stored = isBitmap() ? pixelSize(data) : QSize();
    if (!withinLimit(stored))
        return frameSize();
    // Twice the layout size, but not above the picture's own pixels: 100 units ask for 200, and a
    // picture 150 pixels wide gives 150. The clamp needs own to be at least 1, which withinLimit()
    // has ensured.
    auto shown = [](int twips, int own) {
        const double pixels = TextUnits::fromTwips(twips) * PixelsPerUnit;
        return std::clamp(int(std::lround(pixels)), 1, own);
    };
    return QSize(shown(width, stored.width()), shown(height, stored.height()));
}

QImage DocumentPicture::image() const {
    QImage result;
    const QSize size = decodedSize();
    if (isBitmap() && withinLimit(pixelSize(data))) {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // The limit is given in megabytes, here 64, which is MaxPixels at four bytes a pixel.
        reader.setAllocationLimit(int(MaxDecodedBytes / (1024 * 1024)));
        if (reader.size() != size)
            reader.setScaledSize(size);
        result = reader.read();
    }
    // Bytes with a good header can still fail to decode; the null image is then replaced by the
    // frame.
    return result.isNull() ? emptyFrame() : result;
}

QSize DocumentPicture::frameSize() const {
    // One pixel per layout unit, fractions cut off. The lower bound of 1 gives a picture of zero
    // size a frame that can be painted.
    return QSize(std::clamp(int(TextUnits::fromTwips(width)), 1, MaxFramePixels),
                 std::clamp(int(TextUnits::fromTwips(height)), 1, MaxFramePixels));
}

QImage DocumentPicture::emptyFrame() const {
    const QSize size = frameSize();
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.setPen(QColor(128, 128, 128));
    // A one-pixel outline reaches one pixel past the width and height given, so both are reduced
    // to keep the right and bottom edges inside.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return frame;
}

QSize DocumentPicture::pixelSize(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

// Goes by the leading signature bytes alone; empty or shorter data matches neither.
QByteArray DocumentPicture::bitmapFormat(const QByteArray& data) {
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (data.startsWith("\xff\xd8\xff"))
        return "jpeg";
    return {};
}

} // namespace corvalith
