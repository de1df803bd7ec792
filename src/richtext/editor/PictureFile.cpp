#include "richtext/editor/PictureFile.h"

#include "platform/Dialogs.h"
#include "richtext/document/TextUnits.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

namespace corvalith {

std::optional<DocumentPicture> PictureFile::ask(const QString& title, bool embedded) {
    FileRequest request;
    request.title = title;
    request.filter = Filter;
    const QString path = Dialogs::instance().openFileName(request);
    if (path.isEmpty())
        return std::nullopt;
    auto picture = read(path, embedded);
    if (!picture)
        Dialogs::instance().message(
            QStringLiteral("The file \"%1\" is not a picture (PNG, JPEG, BMP or GIF).").arg(path),
            MessageButtons::Ok, MessageIcon::Warning);
    return picture;
}

std::optional<DocumentPicture> PictureFile::read(const QString& path, bool embedded) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > DocumentPicture::MaxDecodedBytes)
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray kind = reader.format();
    if (kind != "png" && kind != "jpeg" && kind != "bmp" && kind != "gif")
        return std::nullopt;
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() ||
        qint64(size.width()) * size.height() * 4 > DocumentPicture::MaxDecodedBytes)
        return std::nullopt;
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;

    DocumentPicture picture;
    picture.width = size.width() * TextUnits::TwipsPerUnit;
    picture.height = size.height() * TextUnits::TwipsPerUnit;
    // A linked picture keeps the picture too: it is drawn and saved from that, never from the
    // file again.
    if (!embedded)
        picture.link = path;
    if (kind == "png" || kind == "jpeg") {
        picture.data = bytes;
        picture.format = kind;
    } else {
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImageWriter(&png, "png").write(image);
        picture.data = png.data();
        picture.format = "png";
    }
    return picture;
}

} // namespace corvalith
