// The Proposal View screen's full merge on the real main window: the job summary's keys read
// from the settings file, the 189 pairs built with the customer boxes, and merged into a laid
// out 10-page template of 550 fields; it should take under 50 ms. Beside it the whole load
// (the template read, the merge and the page view).
#include "proposals/ProposalMergeFields.h"
#include "proposals/frmvwsurvey.h"
#include "richtext/document/RichDocument.h"
#include "richtext/editor/RichTextEditor.h"
#include "richtext/layout/Paginator.h"
#include "richtext/rtf/RichTextFile.h"
#include "support/FieldParagraphs.h"
#include "support/ProposalViewWorld.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace corvalith;

namespace {

constexpr int Fields = 550;

// Every name of the merge in turn.
void writeTemplate(const QString& path) {
    QStringList names;
    for (const auto& field : ProposalMergeFields::all())
        names << field.name;
    RichDocument document;
    bench::writeFieldParagraphs(document, names, Fields);
    RichTextFile::write(path, document);
}

struct ViewWorld : bench::ProposalViewWorld {
    ViewWorld() { writeTemplate(templatePath(QStringLiteral("ten.rtf"))); }
    frmvwsurvey* openView() { return ProposalViewWorld::openView(QStringLiteral("ten.rtf")); }
};

void BM_ViewFullMerge(benchmark::State& state) {
    ViewWorld w;
    frmvwsurvey* view = w.openView();
    if (!view) {
        state.SkipWithError("the view did not open");
        return;
    }
    state.counters["pages"] = double(view->Toc1->pages().pages().size());
    // Every field changes each round.
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.writeJob(++round);
        state.ResumeTiming();
        view->FullMerge();
    }
}
BENCHMARK(BM_ViewFullMerge)->Unit(benchmark::kMillisecond);

void BM_ViewLoad(benchmark::State& state) {
    ViewWorld w;
    for (auto _ : state) {
        frmvwsurvey* view = w.openView();
        state.PauseTiming();
        if (!view) {
            state.SkipWithError("the view did not open");
            return;
        }
        delete view;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ViewLoad)->Unit(benchmark::kMillisecond);

} // namespace
