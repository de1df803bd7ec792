// The LibreOffice conversion the tests share, on scripts standing in for soffice: a start that
// asks for a restart (exit 81) or ends having written nothing is tried once more; a failure
// reports each start's exit code and what it printed.
#include "fixtures/OfficeConversion.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;

namespace {

// Writes the output LibreOffice would, holding the arguments it was started with.
const char* const Converts =
    "for a; do case $prev in --convert-to) ext=${a%%:*};; --outdir) out=$a;; esac;"
    " prev=$a; in=$a; done\n"
    "name=$(basename \"$in\"); echo \"$@\" > \"$out/${name%.*}.$ext\"\n";

// At its first start only, prints and exits with the code.
QByteArray firstStartExits(int code) {
    return "if [ ! -e \"$0.started\" ]; then touch \"$0.started\"; echo first start;"
           " exit " +
           QByteArray::number(code) + "; fi\n" + Converts;
}

} // namespace

class TestOfficeConversion : public QObject {
    Q_OBJECT
private slots:
    void retriesOnceAndReports_data();
    void retriesOnceAndReports();
};

void TestOfficeConversion::retriesOnceAndReports_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("converted");
    QTest::addColumn<int>("starts");
    QTest::addColumn<QStringList>("reported");

    QTest::newRow("asks for a restart, then converts")
        << firstStartExits(81) << true << 2 << QStringList{"exit code 81", "first start"};
    QTest::newRow("writes nothing, then converts")
        << firstStartExits(0) << true << 2 << QStringList{"wrote no", "first start"};
    QTest::newRow("fails, printing")
        << QByteArray("echo 'Error: source file could not be loaded'; echo 'no display' >&2;"
                      " exit 1\n")
        << false << 1
        << QStringList{"exit code 1", "stdout: Error: source file could not be loaded",
                       "stderr: no display"};
    QTest::newRow("asks for a restart every time")
        << QByteArray("echo asks again; exit 81\n") << false << 2
        << QStringList{"start 1: exit code 81\nstdout: asks again",
                       "start 2: exit code 81\nstdout: asks again"};
    QTest::newRow("hangs") << QByteArray("echo hanging; sleep 60\n") << false << 1
                           << QStringList{"did not finish in 2 s", "stdout: hanging"};
}

void TestOfficeConversion::retriesOnceAndReports() {
    QFETCH(QByteArray, script);
    QFETCH(bool, converted);
    QFETCH(int, starts);
    QFETCH(QStringList, reported);

    QTemporaryDir dir;
    QFile program(dir.filePath(QStringLiteral("soffice")));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n" + script);
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString input = dir.filePath(QStringLiteral("letter.rtf"));

    OfficeConversion conversion(program.fileName(), 2000);
    QCOMPARE(conversion.convert(QStringLiteral("txt:Text"), {input}, dir.path()), converted);
    QCOMPARE(conversion.starts(), starts);
    if (converted) {
        // The conversion LibreOffice names after the input, made with a profile of its own.
        QFile text(OfficeConversion::output(QStringLiteral("txt:Text"), input, dir.path()));
        QCOMPARE(text.fileName(), dir.filePath(QStringLiteral("letter.txt")));
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QString arguments = QString::fromUtf8(text.readAll());
        QVERIFY2(arguments.startsWith(QStringLiteral("--headless --norestore "
                                                     "-env:UserInstallation=file:///")),
                 qPrintable(arguments));
    }
    for (const QString& text : reported)
        QVERIFY2(conversion.report().contains(text), qPrintable(conversion.report()));
}

QTEST_MAIN(TestOfficeConversion)
#include "tst_officeconversion.moc"
