// The Proposal View screen on a long template, in the real window: paragraphs of proposal text,
// two in three with a merge field, a bulleted paragraph in every 25 and a small table in every
// 500; 100,000 paragraphs make about 20 MB of RTF. Opening it (read, merge, page view, the first
// screen painted) should take at most 3 s, a repaint of one screen at most 30 ms, and a second of
// idling, the cursor blinking, no CPU time at all. Beside them the template designer on the same
// template and its preview. The argument is the number of paragraphs.
#include "proposals/ProposalMergeFields.h"
#include "proposals/frmsum.h"
#include "proposals/frmvwsurvey.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/ParagraphNumbering.h"
#include "richtext/document/RichDocument.h"
#include "richtext/editor/EditorCanvas.h"
#include "richtext/editor/RichTextEditor.h"
#include "richtext/layout/Paginator.h"
#include "richtext/rtf/RichTextFile.h"
#include "support/ProposalViewWorld.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextTable>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

using namespace corvalith;

namespace {

const QString Template = QStringLiteral("long.rtf");

void writeTemplate(const QString& path, int paragraphs) {
    QStringList names;
    for (const auto& field : ProposalMergeFields::all())
        names << field.name;
    RichDocument document;
    QTextCursor cursor(document.body());
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat field;
    MergeField::mark(field);
    QTextBlockFormat normal;
    QTextBlockFormat bullet;
    ParagraphNumbering().applyTo(bullet);
    int placed = 0;
    for (int paragraph = 0; paragraph < paragraphs; ++paragraph) {
        if (paragraph > 0)
            cursor.insertBlock(paragraph % 25 == 0 ? bullet : normal);
        if (paragraph % 500 == 250) {
            QTextTable* table = cursor.insertTable(3, 4);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c)
                    table->cellAt(r, c).firstCursorPosition().insertText(
                        names[placed++ % names.size()], field);
            cursor.setPosition(table->lastPosition() + 1);
            continue;
        }
        cursor.insertText(QStringLiteral("The system we propose lowers the cost of heating and "
                                         "cooling in paragraph %1: ")
                              .arg(paragraph + 1),
                          plain);
        if (paragraph % 3 != 2)
            cursor.insertText(names[placed++ % names.size()], field);
        else
            cursor.insertText(QStringLiteral("every bin of the year"), bold);
    }
    RichTextFile::write(path, document);
}

// Paint events of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void runEventLoop(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Seconds from the clock's start until the editor's first screen is painted.
double untilPainted(const RichTextEditor& editor, const QElapsedTimer& clock) {
    PaintCounter painted(editor.canvas()->viewport());
    while (painted.count == 0 && clock.elapsed() < 3600 * 1000)
        QApplication::processEvents();
    return clock.elapsed() / 1000.0;
}

// Seconds until the scroll range has kept still for half a second: the layout is through.
double layOutToTheEnd(const RichTextEditor& editor) {
    QElapsedTimer clock;
    clock.start();
    QScrollBar* vertical = editor.canvas()->verticalScrollBar();
    QElapsedTimer still;
    still.start();
    for (int last = -1; still.elapsed() < 500;) {
        runEventLoop(20);
        if (vertical->maximum() != last) {
            last = vertical->maximum();
            still.restart();
        }
    }
    return (clock.elapsed() - 500) / 1000.0;
}

// The window active and its text focused, the cursor blinking.
void focusText(QWidget& window, RichTextEditor& editor) {
    window.activateWindow();
    editor.canvas()->setFocus();
    runEventLoop(50);
}

// The percentage of one core that idling takes, the event loop running, for so many seconds;
// measured by the process's CPU time, of the time the loop took (a busy one returns late).
double idleShare(int seconds) {
    QElapsedTimer wall;
    wall.start();
    const double before = cpuSeconds();
    for (int i = 0; i < seconds; ++i)
        runEventLoop(1000);
    return 100 * (cpuSeconds() - before) / (double(wall.elapsed()) / 1000);
}

struct LongWorld : bench::ProposalViewWorld {
    explicit LongWorld(int paragraphs) {
        writeTemplate(templatePath(Template), paragraphs);
        bytes = QFileInfo(templatePath(Template)).size();
    }
    // From the chooser's button to the view shown, its first screen painted; seconds.
    double open() {
        choose(Template);
        QElapsedTimer clock;
        clock.start();
        windows().frmvwsurvey();
        view = qobject_cast<frmvwsurvey*>(WindowRegistry::instance().window("frmvwsurvey"));
        return view ? untilPainted(*view->Toc1, clock) : -1;
    }
    // Opened, laid out to the end, and the text focused.
    void settle() {
        open();
        layOutToTheEnd(*view->Toc1);
        focusText(*view, *view->Toc1);
    }
    ~LongWorld() { delete view; }

    qint64 bytes = 0;
    frmvwsurvey* view = nullptr;
};

// A fifth of the 20 MB document and less show how the time grows.
void paragraphCounts(benchmark::internal::Benchmark* benchmark) {
    for (const int paragraphs : {5000, 10000, 20000, 100000})
        benchmark->Arg(paragraphs);
}

void addSize(benchmark::State& state, const LongWorld& w) {
    state.counters["MB"] = double(w.bytes) / 1e6;
    state.counters["pages"] = double(w.view->Toc1->pages().pages().size());
}

void BM_OpenLongProposal(benchmark::State& state) {
    LongWorld w(int(state.range(0)));
    for (auto _ : state) {
        const double seconds = w.open();
        state.SetIterationTime(seconds);
        state.PauseTiming();
        if (!w.view) {
            state.SkipWithError("the view did not open");
            return;
        }
        state.counters["laidOutAfter_s"] = seconds + layOutToTheEnd(*w.view->Toc1);
        addSize(state, w);
        delete w.view;
        w.view = nullptr;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLongProposal)
    ->Apply(paragraphCounts)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Screens in turn at 16 places from the first page to the last, each painted at once.
void BM_RepaintOneScreen(benchmark::State& state) {
    LongWorld w(int(state.range(0)));
    w.settle();
    QWidget* viewport = w.view->Toc1->canvas()->viewport();
    QScrollBar* vertical = w.view->Toc1->canvas()->verticalScrollBar();
    int place = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vertical->setValue(int(qint64(vertical->maximum()) * (place++ % 16) / 15));
        state.ResumeTiming();
        viewport->repaint();
    }
    addSize(state, w);
}
BENCHMARK(BM_RepaintOneScreen)
    ->Apply(paragraphCounts)
    ->Iterations(32)
    ->Unit(benchmark::kMillisecond);

// The share of one core that a second of idling takes, the text focused (its cursor blinks).
void BM_IdleSecond(benchmark::State& state) {
    LongWorld w(int(state.range(0)));
    w.settle();
    double share = 0;
    for (auto _ : state)
        share += idleShare(1);
    state.counters["core_percent"] = share / double(state.iterations());
    addSize(state, w);
}
BENCHMARK(BM_IdleSecond)->Apply(paragraphCounts)->Iterations(3)->Unit(benchmark::kMillisecond);

// The template designer on the long template, opened from the chooser until painted; a second
// of idling in it once laid out; and its Print Preview, the Proposal View on a copy of its
// document, merged, until painted. The time is the two openings'.
void BM_DesignerAndPreview(benchmark::State& state) {
    LongWorld w(int(state.range(0)));
    for (auto _ : state) {
        w.choose(Template);
        QElapsedTimer clock;
        clock.start();
        w.windows().frmsum();
        auto* designer = qobject_cast<frmsum*>(WindowRegistry::instance().window("frmsum"));
        if (!designer) {
            state.SkipWithError("the designer did not open");
            return;
        }
        const double opened = untilPainted(*designer->Toc1, clock);
        state.PauseTiming();
        layOutToTheEnd(*designer->Toc1);
        focusText(*designer, *designer->Toc1);
        state.counters["designerIdle_core_percent"] = idleShare(1);
        state.ResumeTiming();
        clock.restart();
        designer->ActiveBar1ToolClick(QStringLiteral("mnupreview"));
        w.view = qobject_cast<frmvwsurvey*>(WindowRegistry::instance().window("frmvwsurvey"));
        if (!w.view) {
            state.SkipWithError("the preview did not open");
            return;
        }
        const double previewed = untilPainted(*w.view->Toc1, clock);
        state.SetIterationTime(opened + previewed);
        state.counters["designer_s"] = opened;
        state.counters["preview_s"] = previewed;
        addSize(state, w);
    }
}
BENCHMARK(BM_DesignerAndPreview)
    ->Apply(paragraphCounts)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
