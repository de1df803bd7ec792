// Reading and writing a synthetic 1 MB RTF: 40 pages of formatted text with merge fields, five
// tables and a 300 KB picture. Reading should take under 100 ms.
#include "richtext/document/DocumentPicture.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/TextUnits.h"
#include "richtext/rtf/RtfReader.h"
#include "richtext/rtf/RtfWriter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <benchmark/benchmark.h>

using namespace corvalith;

namespace {

// Noise compresses badly, so a picture of about 300 KB takes few pixels to make.
QByteArray noisePng() {
    QImage image(300, 330, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void buildDocument(RichDocument& document) {
    static const char* const words[] = {"heating", "cooling", "system", "annual", "cost",
                                        "savings", "the",     "of",     "and",    "efficiency",
                                        "furnace", "heat",    "pump",   "bin",    "hours"};
    QTextCursor cursor(document.body());
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    italic.setForeground(QColor(0, 0, 160));
    QTextCharFormat field;
    MergeField::mark(field, QStringLiteral("Name"));
    QTextBlockFormat body;
    body.setTextIndent(TextUnits::fromTwips(360));
    body.setBottomMargin(TextUnits::fromTwips(120));
    int word = 0;
    for (int page = 0; page < 40; ++page) {
        QTextBlockFormat heading;
        heading.setAlignment(Qt::AlignHCenter);
        if (page > 0)
            heading.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.insertBlock(heading, bold);
        cursor.insertText(QStringLiteral("Page %1 \u2013 proposal for ").arg(page + 1), bold);
        cursor.insertText(QStringLiteral("Customer Name"), field);
        for (int paragraph = 0; paragraph < 14; ++paragraph) {
            cursor.insertBlock(body, plain);
            for (int w = 0; w < 60; ++w, ++word) {
                const QString text = QLatin1String(words[word % std::size(words)]) + ' ';
                cursor.insertText(text, w % 7 == 3 ? bold : w % 11 == 5 ? italic : plain);
            }
        }
        if (page % 8 == 4) {
            QTextTableFormat format;
            format.setBorderCollapse(true);
            QTextTable* table = cursor.insertTable(12, 5, format);
            for (int r = 0; r < 12; ++r) {
                for (int c = 0; c < 5; ++c)
                    table->cellAt(r, c).firstCursorPosition().insertText(
                        QStringLiteral("R%1C%2 $%3").arg(r).arg(c).arg(r * 100 + c));
            }
            cursor.setPosition(table->lastPosition() + 1);
        }
        if (page == 20) {
            const DocumentPicture picture{noisePng(), "png", {}, 4500, 4950};
            cursor.insertText(QString(QChar::ObjectReplacementCharacter), picture.toFormat());
        }
    }
}

const QByteArray& syntheticRtf() {
    static const QByteArray rtf = [] {
        RichDocument document;
        buildDocument(document);
        return RtfWriter::write(document);
    }();
    return rtf;
}

void BM_ReadRtf(benchmark::State& state) {
    const QByteArray& rtf = syntheticRtf();
    for (auto _ : state) {
        RichDocument document;
        RtfReader(document).read(rtf);
        benchmark::DoNotOptimize(document.body()->characterCount());
    }
    state.counters["bytes"] = double(rtf.size());
    state.counters["pages"] = 40;
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond);

void BM_WriteRtf(benchmark::State& state) {
    RichDocument document;
    RtfReader(document).read(syntheticRtf());
    for (auto _ : state)
        benchmark::DoNotOptimize(RtfWriter::write(document));
    state.counters["bytes"] = double(syntheticRtf().size());
}
BENCHMARK(BM_WriteRtf)->Unit(benchmark::kMillisecond);

// Reads a document of state.range(0) copies of one piece of body text.
void readRepeated(benchmark::State& state, const QByteArray& piece) {
    const QByteArray rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}" + piece.repeated(int(state.range(0))) + '}';
    for (auto _ : state) {
        RichDocument document;
        RtfReader(document).read(rtf);
        benchmark::DoNotOptimize(document.body()->characterCount());
    }
    state.SetComplexityN(state.range(0));
}

// Reading large tables and many frames stays about linear in the file's size (these once took
// tens of seconds at 20,000): the fitted complexity reads N or N log N, never N squared.
void BM_ReadTableRows(benchmark::State& state) {
    readRepeated(state, "\\trowd\\cellx2000\\cellx4000\\intbl a\\cell b\\cell\\row\n");
}
BENCHMARK(BM_ReadTableRows)
    ->RangeMultiplier(2)
    ->Range(2500, 20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Paragraphs that share one frame: 20,000 of them were once placed frame by frame.
void BM_ReadFramedParagraphs(benchmark::State& state) {
    readRepeated(state, "\\pard\\absw2000 a\\par\n");
}
BENCHMARK(BM_ReadFramedParagraphs)
    ->RangeMultiplier(2)
    ->Range(2500, 20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
