// The Proposal View screen's full merge on the real main window: the job summary's keys read
// from the settings file, the 189 pairs built with the customer boxes, and merged into a laid
// out 10-page template of 550 fields; it should take under 50 ms. Beside it the whole load
// (the template read, the merge and the page view).
#include "../tests/fixtures/WindowTestFixture.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/SummaryKeys.h"
#include "mainwindow/MainWindowBody.h"
#include "platform/ComboBox.h"
#include "platform/TextBox.h"
#include "proposals/MainWindowProposalWindows.h"
#include "proposals/ProposalMergeFields.h"
#include "proposals/frmvwsurvey.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/RichDocument.h"
#include "richtext/editor/RichTextEditor.h"
#include "richtext/layout/Paginator.h"
#include "richtext/rtf/RichTextFile.h"
#include "shell/WindowRegistry.h"
#include "support/FieldParagraphs.h"

#include <QApplication>
#include <QDir>
#include <QTextCursor>
#include <QTextDocument>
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

struct ViewWorld {
    ViewWorld() {
        world.dialogs().setFailTest(false);
        body.Load(&body);
        writeJob(0);
        writeTemplate(QDir(world.dataFolder()).filePath(QStringLiteral("templates/ten.rtf")));
    }
    // A job summary and customer whose every value differs from the last round's.
    void writeJob(int round) {
        QList<SettingsFile::Entry> summary;
        int i = 0;
        for (const QString& key : ProposalMergeFields::keys(ProposalMergeFields::all()))
            summary.append({SummaryKeys::section(), key, QString::number(++i * 37.25 + round)});
        world.settings().writeBatch(summary);
        for (int box : body.controls().txtcust.indexes())
            body.controls().txtcust(box)->setText(
                QStringLiteral("Customer %1.%2").arg(box).arg(round));
    }
    frmvwsurvey* openView() {
        auto& windows = static_cast<MainWindowProposalWindows&>(body.context().proposalWindows());
        windows.frmprt1();
        auto* chooser = WindowRegistry::instance().window(QStringLiteral("frmprt1"));
        chooser->findChild<ComboBox*>(QStringLiteral("cmbpath"))
            ->setText(QStringLiteral("ten.rtf"));
        windows.frmvwsurvey();
        return qobject_cast<frmvwsurvey*>(WindowRegistry::instance().window("frmvwsurvey"));
    }

    WindowTestFixture world;
    RoomCalls calls;
    MainWindowBody body{world.dataFolder(), world.settingsPath(), recordingRooms(calls)};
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
