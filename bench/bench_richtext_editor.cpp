// The editor's merge, page layout and PDF on a 10-page proposal holding 500 merge fields: the
// full merge of 189 (name, value) pairs should take under 50 ms.
#include "richtext/document/DocumentMerge.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/RichDocument.h"
#include "richtext/editor/RichTextEditor.h"
#include "richtext/layout/DocumentPrinter.h"
#include "richtext/layout/Paginator.h"
#include "richtext/support/MergeNames.h"
#include "support/FieldParagraphs.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

using namespace corvalith;

namespace {

constexpr int Fields = 500;

void buildProposal(RichDocument& document) {
    bench::writeFieldParagraphs(document, MergeNames::all(), Fields);
}

QList<DocumentMerge::Pair> pairs(int round) {
    QList<DocumentMerge::Pair> list;
    int i = 0;
    for (const QString& name : MergeNames::all())
        list << DocumentMerge::Pair(name, QStringLiteral("%1.%2").arg(++i * 37).arg(round % 2));
    return list;
}

void BM_MergeProposal(benchmark::State& state) {
    RichDocument document;
    buildProposal(document);
    state.counters["pages"] = double(Paginator(document).pages().size()); // before the merge
    const QList<DocumentMerge::Pair> rounds[] = {pairs(0), pairs(1)};
    int round = 0;
    int filled = 0;
    for (auto _ : state)
        filled = DocumentMerge::apply(document, rounds[round++ % 2]); // every field changes
    state.counters["fields"] = filled;
}
BENCHMARK(BM_MergeProposal)->Unit(benchmark::kMillisecond);

void BM_MergeInEditor(benchmark::State& state) {
    RichTextEditor editor;
    auto document = std::make_unique<RichDocument>();
    buildProposal(*document);
    editor.replaceDocument(std::move(document), QString());
    editor.setPageView(true);
    editor.pages(); // laid out, as on screen
    const QList<DocumentMerge::Pair> rounds[] = {pairs(0), pairs(1)};
    int round = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(editor.mergeFields(rounds[round++ % 2]));
}
BENCHMARK(BM_MergeInEditor)->Unit(benchmark::kMillisecond);

void BM_PageLayout(benchmark::State& state) {
    RichDocument document;
    buildProposal(document);
    size_t pages = 0;
    for (auto _ : state) {
        // From scratch: every line laid out again, then cut into pages.
        document.body()->markContentsDirty(0, document.body()->characterCount());
        pages = Paginator(document).pages().size();
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_PageLayout)->Unit(benchmark::kMillisecond);

void BM_PrintPdf(benchmark::State& state) {
    RichDocument document;
    buildProposal(document);
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("proposal.pdf")));
    for (auto _ : state)
        benchmark::DoNotOptimize(DocumentPrinter::print(document, printer));
    state.counters["bytes"] = double(QFileInfo(printer.outputFileName()).size());
    state.counters["pages"] = double(Paginator(document).pages().size());
}
BENCHMARK(BM_PrintPdf)->Unit(benchmark::kMillisecond);

} // namespace
