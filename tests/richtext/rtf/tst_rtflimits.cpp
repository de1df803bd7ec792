// Hostile files: input that once overflowed the stack, made the reader open other files, or took
// memory and time without bound. Each limit is tried at its value and one past it, through the
// file reader, whose refusal names the file.
#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "richtext/document/DocumentPicture.h"
#include "richtext/document/RichDocument.h"
#include "richtext/rtf/RichTextFile.h"
#include "richtext/rtf/RtfReadLimits.h"
#include "richtext/rtf/RtfReader.h"
#include "richtext/rtf/RtfWriter.h"
#include "richtext/support/RoundTripCases.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace corvalith;

namespace {

const QColor ResultColor(200, 30, 30);
const QColor FileColor(30, 30, 200);

struct Outcome {
    std::unique_ptr<RichDocument> document;
    QString refusal; // the error's description; "" when read
};

std::vector<DocumentPicture> picturesOf(const RichDocument& document) {
    std::vector<DocumentPicture> pictures;
    for (QTextBlock block = document.body()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (auto picture = DocumentPicture::of(it.fragment().charFormat()))
                pictures.insert(pictures.end(), size_t(it.fragment().length()), *picture);
        }
    }
    return pictures;
}

QByteArray pict(const QByteArray& png, int width, int height) {
    return "{\\pict\\pngblip\\picwgoal" + QByteArray::number(width) + "\\pichgoal" +
           QByteArray::number(height) + ' ' + png.toHex() + '}';
}

// One colour but a diagonal: small as a file, 4 bytes a pixel once decoded.
QByteArray png(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    for (int i = 0; i < std::min(size.width(), size.height()); ++i)
        image.setPixelColor(i, i, Qt::black);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray repeated(const QByteArray& piece, int count) {
    return piece.repeated(count);
}

QByteArray tableRows(int rows) {
    return repeated("\\trowd\\cellx2000\\cellx4000\\intbl a\\cell b\\cell\\row\n", rows);
}

// Paragraph frames of alternating widths, so that each paragraph is a frame of its own.
QByteArray framedParagraphs(int count) {
    QByteArray body;
    for (int i = 0; i < count; ++i)
        body += i % 2 ? "\\pard\\absw3000 b\\par\n" : "\\pard\\absw2000 a\\par\n";
    return body;
}

} // namespace

class TestRtfLimits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void escapesWithoutDigitsReadWithoutRecursion();
    void linkedPicturesAreNeverOpened_data();
    void linkedPicturesAreNeverOpened();
    void limitsReadAtTheirValueAndRefuseOnePast_data();
    void limitsReadAtTheirValueAndRefuseOnePast();
    void picturesDecodeAtTheSizeShown();
    void theLimitInputsReadWhole();

private:
    Outcome read(const QByteArray& body);

    QTemporaryDir m_dir;
    QString m_file;       // a picture file that linked pictures name
    QByteArray m_largest; // a PNG of DocumentPicture::MaxPixels pixels
};

void TestRtfLimits::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_file = m_dir.filePath(QStringLiteral("linked.png"));
    QImage file(50, 50, QImage::Format_RGB32);
    file.fill(FileColor);
    QVERIFY(file.save(m_file));
    m_largest = png(QSize(4096, 4096));
    QVERIFY(m_largest.size() < 1024 * 1024);
    QCOMPARE(qint64(4096) * 4096, DocumentPicture::MaxPixels);
}

Outcome TestRtfLimits::read(const QByteArray& body) {
    const QString path = m_dir.filePath(QStringLiteral("input.rtf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n" + body + '}');
    file.close();
    Outcome outcome;
    try {
        outcome.document = RichTextFile::read(path);
    } catch (const Error& error) {
        QString description = error.description();
        description.replace(QLatin1Char('"') + path + QLatin1Char('"'), QStringLiteral("<file>"));
        outcome.refusal = description;
        if (error.number() != ErrorNumber::FileTooLarge)
            outcome.refusal += QStringLiteral(" (error %1)").arg(error.number());
    }
    return outcome;
}

void TestRtfLimits::escapesWithoutDigitsReadWithoutRecursion() {
    // 105,000 \' with no hex digits after them: a 210 KB file.
    const Outcome outcome = read(repeated("\\'", 105000) + "\\'zzend");
    QVERIFY2(outcome.refusal.isEmpty(), qPrintable(outcome.refusal));
    QCOMPARE(outcome.document->body()->toPlainText(), QStringLiteral("zzend"));
}

void TestRtfLimits::linkedPicturesAreNeverOpened_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QSize>("twips");
    QTest::addColumn<QColor>("centre"); // invalid: an empty frame
    const QByteArray result = RoundTripCases::png(QSize(8, 4), ResultColor);
    const QByteArray path = m_file.toUtf8();

    QTest::newRow("include picture with its result")
        << "{\\field{\\*\\fldinst INCLUDEPICTURE \"" + path + "\" \\\\d}{\\fldrslt " +
               pict(result, 1200, 600) + "}}"
        << QSize(1200, 600) << ResultColor;
    QTest::newRow("include picture as a file: address, no result")
        << "{\\field{\\*\\fldinst INCLUDEPICTURE \"file://" + path + "\"}{\\fldrslt }}"
        << QSize(1440, 1440) << QColor();
    QTest::newRow("picture properties naming the file, no bytes")
        << "{\\pict{\\*\\picprop{\\sp{\\sn pibName}{\\sv " + path +
               "}}{\\sp{\\sn pibFlags}{\\sv 10}}}\\pngblip\\picwgoal2880\\pichgoal1440 }"
        << QSize(2880, 1440) << QColor();
    QTest::newRow("picture properties with the picture")
        << "{\\pict{\\*\\picprop{\\sp{\\sn pibName}{\\sv " + path +
               "}}}\\pngblip\\picwgoal600\\pichgoal300 " + result.toHex() + '}'
        << QSize(600, 300) << ResultColor;
    QTest::newRow("picture shape naming the file")
        << "{\\shp{\\*\\shpinst\\shpright600\\shpbottom300{\\sp{\\sn shapeType}{\\sv 75}}"
           "{\\sp{\\sn pibName}{\\sv " +
               path + "}}{\\sp{\\sn pib}{\\sv " + pict(result, 600, 300) + "}}}}"
        << QSize(600, 300) << ResultColor;
}

void TestRtfLimits::linkedPicturesAreNeverOpened() {
    QFETCH(QByteArray, body);
    QFETCH(QSize, twips);
    QFETCH(QColor, centre);
    const Outcome outcome = read(body);
    QVERIFY2(outcome.refusal.isEmpty(), qPrintable(outcome.refusal));
    RichDocument again; // and as this program writes it back
    RtfReader(again).read(RtfWriter::write(*outcome.document));
    for (const RichDocument* document : {outcome.document.get(), &again}) {
        const std::vector<DocumentPicture> pictures = picturesOf(*document);
        QCOMPARE(pictures.size(), size_t(1));
        const DocumentPicture& picture = pictures.front();
        QCOMPARE(picture.link, m_file);
        QCOMPARE(QSize(picture.width, picture.height), twips);
        const QImage image = picture.image();
        const QRgb middle = image.pixel(image.width() / 2, image.height() / 2);
        QVERIFY(middle != FileColor.rgb());
        if (centre.isValid())
            QCOMPARE(middle, centre.rgb());
        else if (document == outcome.document.get()) // a frame: transparent inside
            QCOMPARE(qAlpha(middle), 0);
    }
}

void TestRtfLimits::limitsReadAtTheirValueAndRefuseOnePast_data() {
    QTest::addColumn<QByteArray>("atLimit");
    QTest::addColumn<QByteArray>("past");
    QTest::addColumn<QString>("refusal");
    const int rows = RtfReadLimits::MaxTableRows;
    QTest::newRow("rows of a table") << tableRows(rows) << tableRows(rows + 1)
                                     << "The file <file> holds a table of more than 20000 rows.";
    const int frames = RtfReadLimits::MaxFrames;
    QTest::newRow("frames") << framedParagraphs(frames) << framedParagraphs(frames + 1)
                            << "The file <file> holds more than 2000 tables and frames.";
    const QByteArray table = "\\trowd\\cellx2000\\intbl a\\cell\\row\\pard b\\par\n";
    QTest::newRow("tables") << repeated(table, frames) << repeated(table, frames + 1)
                            << "The file <file> holds more than 2000 tables and frames.";
    QTest::newRow("20,000 framed paragraphs")
        << repeated("\\pard\\absw2000 a\\par\n", 20000) << framedParagraphs(20000)
        << "The file <file> holds more than 2000 tables and "
           "frames.";
    const QByteArray tooLarge = png(QSize(4096, 4097));
    QTest::newRow("pixels of a picture")
        << pict(m_largest, 1440, 1440) << pict(tooLarge, 1440, 1440)
        << "The file <file> holds a picture of more than 16777216 pixels.";
    // Shown at their own size, four of the largest pictures take all a document may.
    const QByteArray full = pict(m_largest, 4096 * 15, 4096 * 15);
    QTest::newRow("pixels of the document")
        << repeated(full, 4) << repeated(full, 5)
        << "The file <file> holds pictures of more than 67108864 pixels in all.";
    QTest::newRow("twelve large pictures shown at their size")
        << QByteArray() << repeated(full, 12)
        << "The file <file> holds pictures of more than 67108864 pixels in all.";
}

void TestRtfLimits::limitsReadAtTheirValueAndRefuseOnePast() {
    QFETCH(QByteArray, atLimit);
    QFETCH(QByteArray, past);
    QFETCH(QString, refusal);
    const Outcome read = this->read(atLimit);
    QVERIFY2(read.refusal.isEmpty(), qPrintable(read.refusal));
    const Outcome refused = this->read(past);
    QCOMPARE(refused.refusal, refusal);
}

void TestRtfLimits::picturesDecodeAtTheSizeShown() {
    // Twelve of the largest pictures at three inches: read, and drawn from small images.
    const Outcome outcome = read(repeated(pict(m_largest, 4320, 4320), 12));
    QVERIFY2(outcome.refusal.isEmpty(), qPrintable(outcome.refusal));
    const std::vector<DocumentPicture> pictures = picturesOf(*outcome.document);
    QCOMPARE(pictures.size(), size_t(12));
    const QSize shown(288 * DocumentPicture::PixelsPerUnit, 288 * DocumentPicture::PixelsPerUnit);
    for (const DocumentPicture& picture : pictures) {
        QCOMPARE(picture.decodedSize(), shown);
        const QImage image = picture.image();
        QCOMPARE(image.size(), shown);
        QCOMPARE(image.pixel(image.width() - 10, 10), QColor(Qt::darkGreen).rgb());
    }
    // Never above a picture's own size.
    const DocumentPicture small{RoundTripCases::png(QSize(40, 20), Qt::red), "png", {}, 6000, 3000};
    QCOMPARE(small.image().size(), QSize(40, 20));
}

void TestRtfLimits::theLimitInputsReadWhole() {
    const Outcome rows = read(tableRows(3));
    QTextTable* table =
        qobject_cast<QTextTable*>(rows.document->body()->rootFrame()->childFrames().value(0));
    QVERIFY(table);
    QCOMPARE(table->rows(), 3);
    const Outcome frames = read(framedParagraphs(4));
    QCOMPARE(frames.document->body()->rootFrame()->childFrames().size(), 4);
}

QTEST_MAIN(TestRtfLimits)
#include "tst_rtflimits.moc"
