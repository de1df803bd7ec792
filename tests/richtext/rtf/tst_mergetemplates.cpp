// Templates made elsewhere, as the manual tells how to mark their fields: LibreOffice's mail
// merge fields saved as RTF load as fields and fill; «Name» typed in a text template is a
// field, typed in an RTF document it is text; and LibreOffice reads a merged proposal with the
// fields merged empty showing nothing.
#include "fixtures/OfficeConversion.h"
#include "fixtures/OfficeText.h"
#include "richtext/document/DocumentMerge.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/MergeFieldScan.h"
#include "richtext/document/RichDocument.h"
#include "richtext/rtf/PlainTextCodec.h"
#include "richtext/rtf/RichTextFile.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace corvalith;

namespace {

QStringList fieldNames(const QTextDocument& flow) {
    QStringList names;
    for (const MergeFieldScan::Span& span : MergeFieldScan::of(flow))
        names << span.name;
    return names;
}

} // namespace

class TestMergeTemplates : public QObject {
    Q_OBJECT
private slots:
    void libreOfficeMailMergeFieldsFill();
    void typedNamesAreFieldsInTextTemplates();
};

void TestMergeTemplates::libreOfficeMailMergeFieldsFill() {
    // The fixture as LibreOffice saves it in RTF.
    const QString fixture = QStringLiteral(CORVALITH_RICHTEXT_FIXTURES "/mail-merge.fodt");
    QTemporaryDir dir;
    OfficeConversion conversion;
    QVERIFY2(conversion.convert(QStringLiteral("rtf"), {fixture}, dir.path()),
             qPrintable(conversion.report()));
    const std::unique_ptr<RichDocument> document =
        RichTextFile::read(OfficeConversion::output(QStringLiteral("rtf"), fixture, dir.path()));
    QVERIFY(document);
    QCOMPARE(fieldNames(*document->body()), (QStringList{"Name", "City", "ESEER"}));
    QCOMPARE(fieldNames(*document->part(RichDocument::Part::Header)), QStringList{"Name"});
    const QString before = document->body()->toPlainText();
    QVERIFY2(before.contains(QStringLiteral("Dear <Name>, of <City>.")), qPrintable(before));

    QCOMPARE(DocumentMerge::apply(*document,
                                  {{"name", "Ann Smith"}, {"City", QString()}, {"ESEER", "14.5"}}),
             4);
    const QString merged = document->body()->toPlainText();
    QVERIFY2(merged.contains(QStringLiteral("Dear Ann Smith, of ") + MergeField::EmptyValue + '.'),
             qPrintable(merged));
    QVERIFY(merged.contains(QStringLiteral("Typed \u00abName\u00bb stays text.")));
    QVERIFY(merged.contains(QStringLiteral("14.5")));
    QCOMPARE(document->part(RichDocument::Part::Header)->toPlainText(),
             QStringLiteral("Proposal for Ann Smith"));

    // The merged proposal saved, as LibreOffice reads it: the empty field shows nothing.
    const QString saved = dir.filePath(QStringLiteral("merged.rtf"));
    QVERIFY(RichTextFile::write(saved, *document));
    const OfficeText office = OfficeText::read(saved);
    QVERIFY2(office.ok, qPrintable(office.error));
    QVERIFY2(!office.text.contains(MergeField::EmptyValue), qPrintable(office.text));
    QVERIFY2(office.text.contains(QStringLiteral("Dear Ann Smith, of .\n")),
             qPrintable(office.text));
}

void TestMergeTemplates::typedNamesAreFieldsInTextTemplates() {
    RichDocument document;
    PlainTextCodec::read(QByteArray("Dear \xC2\xABName\xC2\xBB, of \xC2\xAB"
                                    "City\xC2\xBB.\n\xC2\xAB\xC2\xBB and \xC2\xAB"
                                    "open stay text\n"),
                         document);
    QCOMPARE(fieldNames(*document.body()), (QStringList{"Name", "City"}));
    QCOMPARE(DocumentMerge::apply(document, {{"Name", "Ann"}, {"City", "Boise"}}), 2);
    QCOMPARE(document.body()->toPlainText(),
             QStringLiteral("Dear Ann, of Boise.\n\u00ab\u00bb and \u00abopen stay text"));
}

QTEST_MAIN(TestMergeTemplates)
#include "tst_mergetemplates.moc"
