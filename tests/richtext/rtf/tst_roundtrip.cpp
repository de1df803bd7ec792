#include "richtext/document/RichDocument.h"
#include "richtext/rtf/PlainTextCodec.h"
#include "richtext/rtf/RtfReader.h"
#include "richtext/rtf/RtfWriter.h"
#include "richtext/support/DocumentDump.h"
#include "richtext/support/RoundTripCases.h"

#include <QTest>

using namespace corvalith;

class TestRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void rtfKeepsEveryProperty_data();
    void rtfKeepsEveryProperty();
    void textKeepsTextAndFields_data();
    void textKeepsTextAndFields();
};

void TestRoundTrip::rtfKeepsEveryProperty_data() {
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < RoundTripCases::all().size(); ++i)
        QTest::newRow(RoundTripCases::all()[i].name) << int(i);
}

void TestRoundTrip::rtfKeepsEveryProperty() {
    QFETCH(int, index);
    RichDocument original;
    RoundTripCases::all()[size_t(index)].build(original);
    const QByteArray rtf = RtfWriter::write(original);
    RichDocument read;
    RtfReader(read).read(rtf);
    // Line by line, so that a failure shows the first line that differs.
    QCOMPARE(DocumentDump::of(read).split(QLatin1Char('\n')),
             DocumentDump::of(original).split(QLatin1Char('\n')));
    // Writing what was read gives the same file: nothing drifts on a second pass.
    QCOMPARE(RtfWriter::write(read), rtf);
}

void TestRoundTrip::textKeepsTextAndFields_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dump");
    QTest::newRow("plain lines") << QStringLiteral("first line\nsecond line\n")
                                 << QStringLiteral("P: \"first line\"\nP: \"second line\"");
    QTest::newRow("fields") << QStringLiteral("Dear \u00abName\u00bb of \u00abCity\u00bb,\n")
                            << QStringLiteral("P: \"Dear \" \"Name\"{field=Name} \" of \" "
                                              "\"City\"{field=City} \",\"");
    QTest::newRow("names with blanks, no empty field")
        << QStringLiteral("\u00abSales Consultant\u00bb \u00ab\u00bb \u00abopen\n")
        << QStringLiteral("P: \"Sales Consultant\"{field=Sales Consultant} \" \u00ab\u00bb "
                          "\u00abopen\"");
    QTest::newRow("empty lines and non-ASCII")
        << QStringLiteral("\u20ac 5\n\n\u4e2d\u6587 \U0001F600\n")
        << QStringLiteral("P: \"\u20ac 5\"\nP: (empty)\nP: \"\u4e2d\u6587 \U0001F600\"");
}

void TestRoundTrip::textKeepsTextAndFields() {
    QFETCH(QString, text);
    QFETCH(QString, dump);
    RichDocument read;
    PlainTextCodec::read(text.toUtf8(), read);
    QCOMPARE(DocumentDump::flow(*read.body()), dump);
    const QByteArray written = PlainTextCodec::write(read);
    QCOMPARE(QString::fromUtf8(written), text);
    RichDocument again;
    PlainTextCodec::read(written, again);
    QCOMPARE(DocumentDump::flow(*again.body()), dump);
}

QTEST_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
