/*
 * Exercises the document model without reading or writing RTF: a fresh document's page and font,
 * the text of list markers, and the painting of drawing objects and pictures. Each slot builds the
 * documents it needs, so none relies on another having run. Lists are built paragraph by paragraph
 * with a cursor and then read back through ListMarkers. Objects and pictures go in as one
 * replacement character whose format describes them; the painted body is then judged by single
 * pixels.
 */
#include "richtext/document/DocumentPicture.h"
#include "richtext/document/DrawingObject.h"
#include "richtext/document/ListMarkers.h"
#include "richtext/document/ParagraphNumbering.h"
#include "richtext/document/RichDocument.h"
#include "richtext/support/RoundTripCases.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace corvalith;

namespace {

// The body drawn at 96 DPI on white, no margin.
QImage drawn(const RichDocument& document) {
    // The document is const, yet the body it hands out is not, so the margin and width set here
    // stay on it after the call.
    QTextDocument* body = document.body();
    // Qt's default margin is 4 pixels, which would move everything right and down and leave the
    // edge pixel tested at x = 0 blank.
    body->setDocumentMargin(0);
    // As wide as the image, so two objects of 100 pixels each still fit on one line.
    body->setTextWidth(400);
    // No alpha in this format: a pixel nothing was drawn on reads back as opaque white.
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    body->drawContents(&painter);
    return image;
}

} // namespace

class TestDocumentModel : public QObject {
    Q_OBJECT
private slots:
    void newDocumentIsLetter();
    void numberTexts_data();
    void numberTexts();
    void listsCountFromTheirFirstParagraph();
    void drawingObjectsAreDrawn();
    void linkedPicturesDrawTheirOwnPictureNeverTheirFile();
};

void TestDocumentModel::newDocumentIsLetter() {
    RichDocument document;
    // In twips, 1440 to the inch: 12240 by 15840 is 8.5 by 11 inches, and the four values of 1440
    // are one inch each.
    QCOMPARE(document.page(), (PageSetup{12240, 15840, 1440, 1440, 1440, 1440}));
    QVERIFY(!document.firstPageDiffers());
    QCOMPARE(document.body()->defaultFont().family(), QStringLiteral("Arial"));
}

void TestDocumentModel::numberTexts_data() {
    QTest::addColumn<int>("style");
    // QFETCH must name the same type as the column, hence the qint64 casts in the rows.
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal") << int(ParagraphNumbering::Decimal) << qint64(12) << "12.";
    QTest::newRow("upper alpha") << int(ParagraphNumbering::UpperAlpha) << qint64(3) << "C.";
    // Past Z the letter is repeated, not carried: 28 is 26 + 2, so the second letter stands twice,
    // where a spreadsheet column would be AB.
    QTest::newRow("past Z") << int(ParagraphNumbering::UpperAlpha) << qint64(28) << "BB.";
    QTest::newRow("lower alpha") << int(ParagraphNumbering::LowerAlpha) << qint64(26) << "z.";
    QTest::newRow("upper roman 4") << int(ParagraphNumbering::UpperRoman) << qint64(4) << "IV.";
    QTest::newRow("upper roman 1994")
        << int(ParagraphNumbering::UpperRoman) << qint64(1994) << "MCMXCIV.";
    QTest::newRow("lower roman") << int(ParagraphNumbering::LowerRoman) << qint64(9) << "ix.";
    QTest::newRow("roman beyond its figures")
        << int(ParagraphNumbering::UpperRoman) << qint64(4000) << "4000.";
    // Letters start at 1, so 0 falls back to digits.
    QTest::newRow("no letter for 0") << int(ParagraphNumbering::LowerAlpha) << qint64(0) << "0.";
    // Repeating a letter for this number would take about 82.6 million characters; digits are used
    // instead.
    QTest::newRow("huge start stays short")
        << int(ParagraphNumbering::UpperAlpha) << qint64(2147483647) << "2147483647.";
}

void TestDocumentModel::numberTexts() {
    QFETCH(int, style);
    QFETCH(qint64, number);
    QFETCH(QString, text);
    QCOMPARE(ListMarkers::numberText(style, number), text);
}

void TestDocumentModel::listsCountFromTheirFirstParagraph() {
    RichDocument document;
    QTextCursor cursor(document.body());
    // A new document already has one empty block. The first item reformats it and the others add
    // their own, so seven calls give seven blocks and no stray one in front.
    auto item = [&](std::optional<ParagraphNumbering> numbering, bool first = false) {
        QTextBlockFormat format;
        if (numbering)
            numbering->applyTo(format);
        if (first)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        cursor.insertText(QStringLiteral("x"));
    };
    using Kind = ParagraphNumbering::Kind;
    item(ParagraphNumbering{Kind::Numbering, ParagraphNumbering::UpperRoman, 4, 1}, true);
    // Its start of 9 is ignored because the count is already running: V follows IV.
    item(ParagraphNumbering{Kind::Numbering, ParagraphNumbering::UpperRoman, 9, 1});
    item(std::nullopt);
    item(ParagraphNumbering{Kind::Numbering, ParagraphNumbering::Decimal, 1, 2});
    // Neither the plain paragraph nor the item counted separately in between resets the count, so
    // this one is VI.
    item(ParagraphNumbering{Kind::Numbering, ParagraphNumbering::UpperRoman, 4, 1});
    item(ParagraphNumbering{Kind::Bullet, ParagraphNumbering::Check, 1, 3});
    // 99 is no known bullet style and falls back to the round bullet.
    item(ParagraphNumbering{Kind::Bullet, 99, 1, 3});
    const ListMarkers markers(*document.body());
    QStringList texts;
    for (QTextBlock block = document.body()->begin(); block.isValid(); block = block.next())
        texts << markers.markerOf(block);
    QCOMPARE(texts, QStringList({"IV.", "V.", "", "1.", "VI.", "\u2713", "\u2022"}));
}

void TestDocumentModel::drawingObjectsAreDrawn() {
    RichDocument document;
    QTextCursor cursor(document.body());
    DrawingObject box{
        DrawingObject::Kind::Rectangle, 1500, 1500, 30, Qt::black, QColor(0, 160, 0), {}};
    // The text holds only this one character; what is drawn in its place comes from its format.
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), box.toFormat());
    const QImage image = drawn(document);
    // 1500 twips are 100 pixels: the fill is inside, the line on the edge.
    QCOMPARE(image.pixelColor(50, 50), QColor(0, 160, 0));
    QCOMPARE(image.pixelColor(0, 50), QColor(Qt::black));
    // x = 150 is beyond the box's 100 pixels, so the page must still be white there.
    QCOMPARE(image.pixelColor(150, 50), QColor(Qt::white));
}

void TestDocumentModel::linkedPicturesDrawTheirOwnPictureNeverTheirFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pic.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Blue on disk, red in the picture's own bytes: the colour drawn tells which source was used.
    file.write(RoundTripCases::png(QSize(10, 10), QColor(0, 0, 200)));
    file.close();
    // The picture last seen there is drawn; without one, an empty frame, though the file is there.
    const DocumentPicture linked{RoundTripCases::png(QSize(10, 10), QColor(200, 0, 0)), "png", path,
                                 1500, 1500};
    QCOMPARE(linked.image().pixelColor(5, 2), QColor(200, 0, 0));
    const DocumentPicture bare{{}, {}, path, 1500, 750};
    const QImage frame = bare.image();
    // 1500 by 750 twips at 96 DPI: 1500 / 1440 * 96 = 100 and 750 / 1440 * 96 = 50.
    QCOMPARE(frame.size(), QSize(100, 50));
    // Transparent inside and painted at the left edge, so the page shows through the frame.
    QCOMPARE(frame.pixelColor(50, 25).alpha(), 0);
    QVERIFY(frame.pixelColor(0, 25).alpha() > 0);

    // In the document both take their size and draw: the picture scaled up, the frame empty.
    RichDocument document;
    QTextCursor cursor(document.body());
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), linked.toFormat());
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), bare.toFormat());
    const QImage image = drawn(document);
    // (70, 20) lies outside the picture's own 10 by 10 pixels, so red here proves it was scaled to
    // 100 by 100.
    QCOMPARE(image.pixelColor(70, 20), QColor(200, 0, 0));
    QCOMPARE(image.pixelColor(150, 90), QColor(Qt::white));
}

QTEST_MAIN(TestDocumentModel)
#include "tst_documentmodel.moc"
