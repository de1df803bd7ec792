// The template designer opened on a 1 MB template, from the call to the shown and painted
// window: under 300 ms.
#include "proposals/frmsum.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/RichDocument.h"
#include "richtext/editor/RichTextEditor.h"
#include "richtext/rtf/RichTextFile.h"
#include "shell/CurrentDataFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <benchmark/benchmark.h>

using namespace corvalith;

namespace {

// Times the opening of the template designer on a large generated template and with no template,
// and the reading of the same kind of file alone and into an editor without a window. The
// generated file comes from writeTemplate, which adds text until the saved file reaches this size.
// It needs a templates folder to exist, so its callers make one first. Comparing the four times
// shows how much of an opening belongs to the file and how much to the window.
constexpr qint64 TemplateBytes = 1024 * 1024;

// Paragraphs of text with the designer's field names, a table of four systems every tenth
// paragraph, until the file holds 1 MB.
QString writeTemplate(const QString& folder) {
    const QString path = folder + QStringLiteral("/templates/Large Proposal.rtf");
    const QStringList fields{"Name",         "Address1",      "CityBin",  "ESEER",
                             "1SEER",        "2TBP",          "3AFUE",    "SA1Cost",
                             "C2ROI",        "minv3",         "tsav1",    "EContFan",
                             "1Outdoor MFG", "2Indoor Model", "HeatLoss", "HeatGain"};
    RichDocument document;
    QTextCursor cursor(document.body());
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat field;
    MergeField::mark(field);
    // Each round adds 400 paragraphs and then saves, because the size is known only from the
    // written file; saving after every paragraph would make the setup far slower. The inner loop
    // advances the same counter, so the first round writes Section 0 to 399 and the second 401 to
    // 800.
    for (int paragraph = 0;; ++paragraph) {
        for (int n = 0; n < 400; ++n, ++paragraph) {
            // A new document already has one empty block, which takes the first paragraph.
            if (paragraph > 0)
                cursor.insertBlock();
            cursor.insertText(QStringLiteral("Section %1. ").arg(paragraph), bold);
            cursor.insertText(QStringLiteral("The system we propose lowers the cost of heating "
                                             "and cooling through the year, bin by bin of the "
                                             "local weather; for "),
                              plain);
            for (int k = 0; k < 3; ++k) {
                // The names are taken in turn and wrap around after 16: paragraph 5 uses entries
                // 15, 0 and 1, which are HeatGain, Name and Address1.
                cursor.insertText(fields[(paragraph * 3 + k) % fields.size()], field);
                cursor.insertText(QStringLiteral(" "), plain);
            }
            if (paragraph % 10 == 9) {
                QTextTable* table = cursor.insertTable(3, 4);
                for (int column = 0; column < 4; ++column) {
                    // The columns stand for E, 1, 2 and 3, so the field names become ESEER, 1SEER
                    // and so on.
                    const QString prefix =
                        column == 0 ? QStringLiteral("E") : QString::number(column);
                    table->cellAt(0, column).firstCursorPosition().insertText(
                        QStringLiteral("System ") + prefix, bold);
                    table->cellAt(1, column).firstCursorPosition().insertText(
                        prefix + QStringLiteral("SEER"), field);
                    table->cellAt(2, column).firstCursorPosition().insertText(
                        prefix + QStringLiteral("syscost"), field);
                }
                // Inserting a table leaves the cursor in its first cell; without this move the
                // following paragraphs would go into that cell.
                cursor.movePosition(QTextCursor::End);
            }
        }
        RichTextFile::write(path, document);
        // The file may end up larger than the limit by as much as one round's text.
        if (QFileInfo(path).size() >= TemplateBytes)
            return path;
    }
}

void BM_OpenDesignerOnLargeTemplate(benchmark::State& state) {
    QTemporaryDir data;
    QDir(data.path()).mkdir(QStringLiteral("templates"));
    // The designer is given only a file name below, so the data folder has to be set before it
    // opens.
    CurrentDataFolder::set(data.path());
    const QString path = writeTemplate(data.path());
    for (auto _ : state) {
        QPointer<frmsum> window = frmsum::Show(QFileInfo(path).fileName());
        QApplication::processEvents(); // exposed and painted
        state.PauseTiming();
        // Read while the window still exists, as the close below may delete it.
        state.counters["paragraphs"] = window->Toc1->document().body()->blockCount();
        window->Toc1->markUnchanged();
        window->close();
        // Carries out deletions that the close has posted while the clock is stopped, so they
        // neither count as opening time nor pile up over the passes.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_OpenDesignerOnLargeTemplate)->Unit(benchmark::kMillisecond);

// The same opening and closing without a template, which gives the cost of the window itself.
void BM_OpenDesignerEmpty(benchmark::State& state) {
    for (auto _ : state) {
        QPointer<frmsum> window = frmsum::Show(frmsum::NoTemplate);
        QApplication::processEvents();
        state.PauseTiming();
        window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDesignerEmpty)->Unit(benchmark::kMillisecond);

// Its parts: the read alone, and the read into an editor that is not shown.
void BM_ReadLargeTemplate(benchmark::State& state) {
    QTemporaryDir data;
    QDir(data.path()).mkdir(QStringLiteral("templates"));
    const QString path = writeTemplate(data.path());
    // The file is written once before the loop, and the result is kept alive so that the read
    // cannot be optimized away.
    for (auto _ : state)
        benchmark::DoNotOptimize(RichTextFile::read(path));
}
BENCHMARK(BM_ReadLargeTemplate)->Unit(benchmark::kMillisecond);

void BM_ReadLargeTemplateIntoEditor(benchmark::State& state) {
    QTemporaryDir data;
    QDir(data.path()).mkdir(QStringLiteral("templates"));
    const QString path = writeTemplate(data.path());
    // One editor serves every pass, so its construction is not timed, and each read after the
    // first meets an editor that has already been filled.
    RichTextEditor editor;
    for (auto _ : state)
        editor.readFile(path);
}
BENCHMARK(BM_ReadLargeTemplateIntoEditor)->Unit(benchmark::kMillisecond);

} // namespace
