#include "richtext/rtf/RichTextFile.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "core/FileBytes.h"
#include "richtext/document/RichDocument.h"
#include "richtext/rtf/PlainTextCodec.h"
#include "richtext/rtf/RtfReader.h"
#include "richtext/rtf/RtfWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace corvalith {

namespace {

constexpr qsizetype BinaryProbe = 8 * 1024;

Error fileError(int number, const QString& path, const QString& problem) {
    return Error(number, QStringLiteral("The file \"%1\" %2.").arg(path, problem));
}

bool isRtf(const QByteArray& bytes) {
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size() && QChar::isSpace(uchar(bytes[start])))
        ++start;
    return bytes.mid(start, 5) == "{\\rtf";
}

} // namespace

std::unique_ptr<RichDocument> RichTextFile::read(const QString& path) {
    if (path.isEmpty())
        return nullptr;
    const QFileInfo info(path);
    if (info.isDir())
        throw fileError(ErrorNumber::FileAccess, path, QStringLiteral("is a folder"));
    if (!info.exists())
        throw fileError(ErrorNumber::FileNotFound, path, QStringLiteral("was not found"));
    if (info.size() > MaxSize)
        throw fileError(ErrorNumber::FileTooLarge, path, QStringLiteral("is larger than 64 MB"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileError(ErrorNumber::FileAccess, path,
                        QStringLiteral("cannot be read: %1").arg(file.errorString()));
    const QByteArray bytes = file.read(MaxSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw fileError(ErrorNumber::FileAccess, path,
                        QStringLiteral("cannot be read: %1").arg(file.errorString()));
    if (bytes.size() > MaxSize)
        throw fileError(ErrorNumber::FileTooLarge, path, QStringLiteral("is larger than 64 MB"));
    if (bytes.left(BinaryProbe).contains('\0'))
        throw fileError(ErrorNumber::NotADocument, path,
                        QStringLiteral("is not a document (it holds binary data)"));
    auto document = std::make_unique<RichDocument>();
    if (isRtf(bytes)) {
        try {
            RtfReader(*document).read(bytes);
        } catch (const Error& refused) {
            throw fileError(refused.number(), path, refused.description());
        }
    } else {
        PlainTextCodec::read(bytes, *document);
    }
    return document;
}

bool RichTextFile::isTextPath(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
}

bool RichTextFile::write(const QString& path, const RichDocument& document) {
    if (path.isEmpty())
        return false;
    const QByteArray bytes =
        isTextPath(path) ? PlainTextCodec::write(document) : RtfWriter::write(document);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw fileError(ErrorNumber::FileAccess, path,
                        QStringLiteral("cannot be written: %1").arg(file.errorString()));
    if (const QString problem = FileBytes::writeAll(file, bytes); !problem.isEmpty()) {
        file.cancelWriting();
        throw fileError(ErrorNumber::FileAccess, path,
                        QStringLiteral("cannot be written: %1").arg(problem));
    }
    if (!file.commit())
        throw fileError(ErrorNumber::FileAccess, path,
                        QStringLiteral("cannot be written: %1").arg(file.errorString()));
    return true;
}

} // namespace corvalith
