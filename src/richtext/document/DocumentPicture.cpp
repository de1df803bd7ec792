#include "richtext/document/DocumentPicture.h"

#include "richtext/document/RichProperty.h"
#include "richtext/document/TextUnits.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace corvalith {

namespace {

constexpr int MaxFramePixels = 2048;

QImage decoded(QImageReader& reader) {
    const QSize size = reader.size();
    if (!size.isValid() ||
        qint64(size.width()) * size.height() * 4 > DocumentPicture::MaxDecodedBytes)
        return {};
    return reader.read();
}

} // namespace

QTextImageFormat DocumentPicture::toFormat() const {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(isLinked() ? link.toUtf8() : data);
    hash.addData(QByteArray::number(width) + 'x' + QByteArray::number(height));
    QTextImageFormat result;
    result.setName(QStringLiteral("picture:") + QString::fromLatin1(hash.result().toHex()));
    result.setWidth(TextUnits::fromTwips(width));
    result.setHeight(TextUnits::fromTwips(height));
    if (isLinked()) {
        result.setProperty(RichProperty::PictureLink, link);
    } else {
        result.setProperty(RichProperty::PictureData, data);
        result.setProperty(RichProperty::PictureFormat, format);
    }
    return result;
}

std::optional<DocumentPicture> DocumentPicture::of(const QTextFormat& format) {
    if (!format.isImageFormat())
        return std::nullopt;
    const QTextImageFormat image = format.toImageFormat();
    DocumentPicture picture;
    picture.link = image.stringProperty(RichProperty::PictureLink);
    picture.data = image.property(RichProperty::PictureData).toByteArray();
    picture.format = image.property(RichProperty::PictureFormat).toByteArray();
    picture.width = TextUnits::toTwips(image.width());
    picture.height = TextUnits::toTwips(image.height());
    return picture;
}

QImage DocumentPicture::image() const {
    QImage result;
    if (isLinked()) {
        QImageReader reader(link);
        result = decoded(reader);
    } else if (isBitmap()) {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        result = decoded(reader);
    }
    return result.isNull() ? emptyFrame() : result;
}

QImage DocumentPicture::emptyFrame() const {
    const int w = std::clamp(int(TextUnits::fromTwips(width)), 1, MaxFramePixels);
    const int h = std::clamp(int(TextUnits::fromTwips(height)), 1, MaxFramePixels);
    QImage frame(w, h, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(0, 0, w - 1, h - 1);
    return frame;
}

QSize DocumentPicture::pixelSize(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

QByteArray DocumentPicture::bitmapFormat(const QByteArray& data) {
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (data.startsWith("\xff\xd8\xff"))
        return "jpeg";
    return {};
}

} // namespace corvalith
