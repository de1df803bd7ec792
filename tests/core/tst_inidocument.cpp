/*
 * Checks how IniDocument reads and edits INI text held as bytes, chiefly that a write leaves the
 * rest of the file as it was, byte for byte. Tables of rows cover single reads, single writes and
 * name checks, while two further tests make many writes on one document. The expected results are
 * whole files, so a lost blank, comment or line ending fails. The fixed sample serves the read
 * rows and the tests of many writes; each test builds its own documents from it.
 */
#include "core/IniDocument.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace corvalith;

// QtTest pairs a slot with the _data slot of the same name and runs it once for each row; the
// slots without such a partner run once.
class TestIniDocument : public QObject {
    Q_OBJECT
private slots:
    void value_data();
    void value();
    void setValueChangesOnlyItsKey_data();
    void setValueChangesOnlyItsKey();
    void manyChangesKeepTheRest();
    void changesInARowMatchChangesOneByOne();
    void validNames_data();
    void validNames();
};

// Holds the awkward cases together: a key before any header, a commented key, an empty value, a
// value containing "=", a header with inner blanks and a trailing comment, and a second section
// differing only in case. The byte \xe9 is an e with acute accent in Latin-1 and would not be
// valid UTF-8 here.
static const QByteArray sample = "; written by another program\r\n"
                                 "orphan=before any section\r\n"
                                 "\r\n"
                                 "[Ostrevan]\r\n"
                                 "SystemI = 4500 \r\n"
                                 "SystemII=\r\n"
                                 ";SystemIII=1\r\n"
                                 "formula=a=b\r\n"
                                 "[ Summary ] ; job summary\r\n"
                                 "Sys1typeac=Split\r\n"
                                 "[summary]\r\n"
                                 "Sys1typeac=second copy\r\n"
                                 "name=Caf\xe9\r\n";

// An empty result stands for an empty value as well as for a missing key or section; value() does
// not tell them apart.
void TestIniDocument::value_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // The line reads "SystemI = 4500 ", so the blanks around the value must be taken off.
    QTest::newRow("exact") << "Ostrevan"
                           << "SystemI"
                           << "4500";
    QTest::newRow("any case") << "OSTREVAN"
                              << "systemi"
                              << "4500";
    QTest::newRow("empty value") << "Ostrevan"
                                 << "SystemII"
                                 << "";
    QTest::newRow("commented out") << "Ostrevan"
                                   << "SystemIII"
                                   << "";
    // The line splits at its first "=": "formula=a=b" gives the key formula and the value a=b.
    QTest::newRow("equals in value") << "Ostrevan"
                                     << "formula"
                                     << "a=b";
    // The header is "[ Summary ] ; job summary": blanks inside the brackets and text after them
    // are not part of the name.
    QTest::newRow("blanks in header") << "summary"
                                      << "SYS1TYPEAC"
                                      << "Split";
    QTest::newRow("first section wins") << "Summary"
                                        << "Sys1typeac"
                                        << "Split";
    // The key stands only in the second [summary]. Sections of the same name are not merged, so
    // the search ends with the first.
    QTest::newRow("not in first copy") << "Summary"
                                       << "name"
                                       << "";
    QTest::newRow("key of another section") << "Summary"
                                            << "SystemI"
                                            << "";
    // Lines above the first header belong to no section, and an empty section name does not reach
    // them.
    QTest::newRow("before any section") << ""
                                        << "orphan"
                                        << "";
    QTest::newRow("missing section") << "Nowhere"
                                     << "SystemI"
                                     << "";
    QTest::newRow("missing key") << "Ostrevan"
                                 << "Nothing"
                                 << "";
}

void TestIniDocument::value() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(IniDocument(sample).value(section, key), expected);
}

// The last column is the complete file expected after the write, so an unwanted change anywhere in
// it shows.
void TestIniDocument::setValueChangesOnlyItsKey_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    // "a" and "X" find [A] and x regardless of case, and the file's own spelling stays.
    QTest::newRow("replace, CRLF kept") << QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n") << "a"
                                        << "X"
                                        << "9" << QByteArray("[A]\r\nx=9\r\n[B]\r\ny=2\r\n");
    // The blanks around "=" stay, but the one after the old value goes with it.
    QTest::newRow("replace keeps spelling and blanks")
        << QByteArray("[A]\nKey = old value \n") << "A"
        << "key"
        << "new" << QByteArray("[A]\nKey = new\n");
    // The new key goes straight after x=1, so the blank line and the comment beneath it stay with
    // [B].
    QTest::newRow("new key ends its section")
        << QByteArray("[A]\nx=1\n\n; about B\n[B]\ny=2\n") << "A"
        << "z"
        << "3" << QByteArray("[A]\nx=1\nz=3\n\n; about B\n[B]\ny=2\n");
    QTest::newRow("new key in empty section") << QByteArray("[A]\n[B]\n") << "A"
                                              << "z"
                                              << "3" << QByteArray("[A]\nz=3\n[B]\n");
    QTest::newRow("new key, last section") << QByteArray("[A]\r\nx=1\r\n") << "A"
                                           << "y"
                                           << "2" << QByteArray("[A]\r\nx=1\r\ny=2\r\n");
    // A new section is set off by a blank line, and its lines take the file's CRLF ending.
    QTest::newRow("new section at end, CRLF")
        << QByteArray("[A]\r\nx=1\r\n") << "C"
        << "k"
        << "v" << QByteArray("[A]\r\nx=1\r\n\r\n[C]\r\nk=v\r\n");
    // The file already ends in a blank line, so no second one is added.
    QTest::newRow("new section after blank line") << QByteArray("[A]\nx=1\n\n") << "C"
                                                  << "k"
                                                  << "v" << QByteArray("[A]\nx=1\n\n[C]\nk=v\n");
    // There is no line ending to copy, so "\n" is used, and no blank line is put before the first
    // header.
    QTest::newRow("empty file") << QByteArray() << "Summary"
                                << "k"
                                << "v" << QByteArray("[Summary]\nk=v\n");
    // x=1 must first get an ending, or the new key would run on in the same line as "x=1y=2".
    QTest::newRow("last line without ending, added after") << QByteArray("[A]\nx=1") << "A"
                                                           << "y"
                                                           << "2" << QByteArray("[A]\nx=1\ny=2\n");
    // A replacement keeps the line's own form, so the file still ends without a line break.
    QTest::newRow("last line without ending, replaced") << QByteArray("[A]\nx=1") << "A"
                                                        << "x"
                                                        << "5" << QByteArray("[A]\nx=5");
    // The comment stays as it is and the key is added below it.
    QTest::newRow("commented key is not the key") << QByteArray("[A]\n;x=1\n") << "A"
                                                  << "x"
                                                  << "2" << QByteArray("[A]\n;x=1\nx=2\n");
    QTest::newRow("key before sections is not the key") << QByteArray("x=1\n[A]\n") << "A"
                                                        << "x"
                                                        << "2" << QByteArray("x=1\n[A]\nx=2\n");
    // Writing picks the first of two equal sections, as reading does, so the new value is the one
    // read back.
    QTest::newRow("first of two sections") << QByteArray("[A]\nx=1\n[a]\nx=2\n") << "A"
                                           << "x"
                                           << "3" << QByteArray("[A]\nx=3\n[a]\nx=2\n");
    // Each break becomes one blank, with "\r\n" counted as a single break. Written raw, the rest
    // of the value would become lines of its own.
    QTest::newRow("line breaks in value") << QByteArray("[A]\n") << "A"
                                          << "x"
                                          << "a\r\nb\nc\rd" << QByteArray("[A]\nx=a b c d\n");
    // The new line takes the ending of the file's first line, CRLF, although the line just above
    // it ends in "\n"; existing endings are not evened out.
    QTest::newRow("first ending decides") << QByteArray("[A]\r\nx=1\n[B]\n") << "A"
                                          << "y"
                                          << "2" << QByteArray("[A]\r\nx=1\ny=2\r\n[B]\n");
    // The u with umlaut is written as the single Latin-1 byte \xfc, while the bytes already in the
    // file, even on a line that is no key, pass through unchanged.
    QTest::newRow("8-bit bytes survive")
        << QByteArray("[A]\nname=Caf\xe9\n\xff\x01 odd line\n") << "A"
        << "city" << QString::fromUtf8("M\xc3\xbcnchen")
        << QByteArray("[A]\nname=Caf\xe9\n\xff\x01 odd line\ncity=M\xfcnchen\n");
    // The lengths are given because a plain C string would stop at the NUL: 12 bytes before, and
    // 16 with the four of "y=3\n". A lone CR does not end a line.
    QTest::newRow("lone CR and NUL kept") << QByteArray("[A]\nx=1\r2\n\0\n", 12) << "A"
                                          << "y"
                                          << "3" << QByteArray("[A]\nx=1\r2\n\0\ny=3\n", 16);
    QTest::newRow("a value's own blanks are not written")
        << QByteArray("[A]\nx = 1\n") << "A"
        << "x"
        << " \t14.5 " << QByteArray("[A]\nx = 14.5\n");
    // The euro sign has no Latin-1 byte and is written as "?".
    QTest::newRow("outside Latin-1")
        << QByteArray("[A]\n") << "A"
        << "x" << QString::fromUtf8("5 \xe2\x82\xac") << QByteArray("[A]\nx=5 ?\n");
}

void TestIniDocument::setValueChangesOnlyItsKey() {
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    IniDocument document(before);
    document.setValue(section, key, value);
    QCOMPARE(document.toBytes(), after);
    // A key or section added by the first write must be found again here, or it would be added
    // twice.
    document.setValue(section, key, value); // the same write again changes nothing
    QCOMPARE(document.toBytes(), after);
    // What was written reads back, as far as Latin-1 and one line can hold it.
    const QString oneLine =
        QString(value).replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
    // Reads from a new document built on the expected bytes, not from the edited one. The expected
    // value goes through the same losses: " \t14.5 " becomes "14.5", and a euro sign becomes "?".
    QCOMPARE(IniDocument(after).value(section, key),
             QString::fromLatin1(oneLine.toLatin1()).trimmed());
}

void TestIniDocument::manyChangesKeepTheRest() {
    IniDocument document(sample);
    // Reading and writing back without a change must already give the same bytes.
    QCOMPARE(document.toBytes(), sample);
    document.setValue("OSTREVAN", "SystemII", "7000");
    document.setValue("Summary", "New1", "1");
    // Finds the New1 added just before in spite of the case, so the file ends up with one line,
    // "New1=2".
    document.setValue("Summary", "new1", "2");
    document.setValue("Later", "k", "v");
    const QByteArray expected = "; written by another program\r\n"
                                "orphan=before any section\r\n"
                                "\r\n"
                                "[Ostrevan]\r\n"
                                "SystemI = 4500 \r\n"
                                "SystemII=7000\r\n"
                                ";SystemIII=1\r\n"
                                "formula=a=b\r\n"
                                "[ Summary ] ; job summary\r\n"
                                "Sys1typeac=Split\r\n"
                                "New1=2\r\n"
                                "[summary]\r\n"
                                "Sys1typeac=second copy\r\n"
                                "name=Caf\xe9\r\n"
                                "\r\n"
                                "[Later]\r\n"
                                "k=v\r\n";
    QCOMPARE(document.toBytes(), expected);
}

// A document changed many times in a row (keys and sections added between, moving the lines
// after them) writes what the same changes give one at a time, each on the file as read.
void TestIniDocument::changesInARowMatchChangesOneByOne() {
    // "Ostrevan" and "ostrevan" reach the same section by two spellings, while Later and Other are
    // not in the sample and are created by their first write.
    const QStringList sections = {"Ostrevan", "SUMMARY", "Later", "Other", "ostrevan"};
    const QStringList keys = {"SystemI", "sys1typeac", "name", "k1", "K2", "k3", "formula"};
    // The fixed seed gives the same sequence on each run of the test, so a failure can be
    // repeated.
    QRandomGenerator random(58);
    for (int run = 0; run < 20; ++run) {
        IniDocument inRow(sample);
        QByteArray oneByOne = sample;
        for (int step = 0; step < 40; ++step) {
            // bounded(n) gives 0 to n - 1, so the index stays inside the list; the cast selects
            // its int form.
            const QString section = sections[random.bounded(int(sections.size()))];
            const QString key = keys[random.bounded(int(keys.size()))];
            const QString value = QString::number(random.bounded(100));
            inRow.setValue(section, key, value);
            // Built anew from the bytes, this document carries nothing over from earlier writes,
            // whereas inRow has to keep track of lines that moved.
            IniDocument fresh(oneByOne);
            fresh.setValue(section, key, value);
            oneByOne = fresh.toBytes();
            // Comparing after each step stops at the first write where the two differ.
            QCOMPARE(inRow.toBytes(), oneByOne);
            QCOMPARE(inRow.value(section, key), value);
        }
    }
}

// Keys and sections follow different rules, so a name is judged together with asSection: "a=b" is
// refused as a key but allowed as a section.
void TestIniDocument::validNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("asSection");
    QTest::addColumn<bool>("valid");
    QTest::newRow("key") << "comp1a" << false << true;
    QTest::newRow("key with digits first") << "2c70" << false << true;
    QTest::newRow("section with blank inside") << "Job Summary" << true << true;
    QTest::newRow("empty") << "" << false << false;
    // Reading trims blanks around a name, so a key written this way could not be found under the
    // same name.
    QTest::newRow("blank around") << " key" << false << false;
    QTest::newRow("equals in key") << "a=b" << false << false;
    QTest::newRow("line break") << "a\nb" << false << false;
    // Written at the start of a line, this would read back as a comment, and "[a" in the next row
    // would look like a header.
    QTest::newRow("comment key") << ";a" << false << false;
    QTest::newRow("header-like key") << "[a" << false << false;
    // The bracket would close the header early: "[a]b]" reads as section a.
    QTest::newRow("bracket in section") << "a]b" << true << false;
    QTest::newRow("equals in section") << "a=b" << true << true;
    QTest::newRow("Latin-1 letter") << "Caf\u00e9" << true << true;
    QTest::newRow("beyond Latin-1, which the file would write as another name")
        << "Caf\u0335" << true << false;
}

void TestIniDocument::validNames() {
    QFETCH(QString, name);
    QFETCH(bool, asSection);
    QFETCH(bool, valid);
    QCOMPARE(IniDocument::isValidName(name, asSection), valid);
}

// Needs no window system, since just a QCoreApplication is created.
QTEST_GUILESS_MAIN(TestIniDocument)
#include "tst_inidocument.moc"
