// Writes the starting inputs of the fuzz targets that the tests build in code: the round-trip
// documents as RTF and as plain text, and merges of the proposal's field names.
#include "FuzzApplication.h"
#include "richtext/document/RichDocument.h"
#include "richtext/rtf/PlainTextCodec.h"
#include "richtext/rtf/RtfWriter.h"
#include "richtext/support/MergeNames.h"
#include "richtext/support/RoundTripCases.h"

#include <QDir>
#include <QFile>

using namespace corvalith;

namespace {

// Builds each document case once and saves it in two formats, then writes two merge inputs in the
// layout the merge target splits: name, separator, value, separator. Every write runs even after
// one has failed, and the exit code is 1 if any did, or 2 for wrong usage.
bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray utf16(const QString& text) {
    // Bytes keep the machine's own order, as the merge target reads them, with no byte order mark
    // or terminator.
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds CORPUS_FOLDER\n");
        return 2;
    }
    startFuzzApplication();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The result is not tested here; a folder that is missing shows up as a failed write below.
    for (const char* target : {"rtf", "plaintext", "merge"})
        out.mkpath(QLatin1String(target));
    bool ok = true;
    int index = 0;
    for (const RoundTripCase& c : RoundTripCases::all()) {
        RichDocument document;
        c.build(document);
        const QString name = QStringLiteral("case-%1").arg(++index);
        ok &= write(out.filePath("rtf/" + name + ".rtf"), RtfWriter::write(document));
        ok &= write(out.filePath("plaintext/" + name + ".txt"), PlainTextCodec::write(document));
    }
    const QStringList names = MergeNames::all();
    const QString separator(QChar(1));
    QString all;
    // Every fifth value is empty, the first included; the others are numbers, so index 1 gives 1.5
    // and index 2 gives 3.
    for (qsizetype i = 0; i < names.size(); ++i)
        all +=
            names[i] + separator + (i % 5 == 0 ? QString() : QString::number(i * 1.5)) + separator;
    ok &= write(out.filePath("merge/all-fields"), utf16(all));
    // Three pairs whose values hold line breaks, a paragraph separator, a NUL and marks that the
    // plain-text target counts as structure.
    ok &= write(out.filePath("merge/lines-and-marks"),
                utf16("Notes" + separator + "one\r\ntwo\u2029three\u000b" + separator + "City" +
                      separator + QString(QChar(0xFDD1)) + separator + "Name" + separator +
                      QString(QChar(0)) + "\ufffc" + separator));
    return ok ? 0 : 1;
}
