// The rate editors on a data folder of 2,000 utilities and 2,000 rebate programs, offscreen:
// each editor's opening (read, grid layout, grid fill; for the rebate editor the fitting of its
// columns too) and its refill after a Delete of a name no row has; and reading the
// fan-efficiency note, alone and into the shown note.
#include "data/DataFolderDatabases.h"
#include "data/Transaction.h"
#include "data/install/Installer.h"
#include "platform/Dialogs.h"
#include "refdata/frmrebate.h"
#include "refdata/frmutility.h"
#include "richtext/document/RichDocument.h"
#include "richtext/editor/RichTextBox.h"
#include "richtext/rtf/RichTextFile.h"
#include "support/WidgetBenchmarkMain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace corvalith;

namespace {

// Sizes both filled tables and is also what the two opening benchmarks report as their row count.
constexpr int Rows = 2000;

// Goes in front of an INSERT whose SELECT reads from n; %1 is the last number, so n holds 1 to
// 2,000, one number for each row.
const char* const Fill = R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)
)";

// Answers every question with OK and shows nothing.
class AnswerOk : public Dialogs {
public:
    // Returns at once, since a real message box would hold up the timed loop until somebody
    // clicked it.
    MessageAnswer message(const QString&, MessageButtons, MessageIcon, const QString&) override {
        return MessageAnswer::Ok;
    }
    // The remaining dialogs answer as if cancelled: no file name, no printer, no font.
    QString openFileName(const FileRequest&) override { return {}; }
    QString saveFileName(const FileRequest&) override { return {}; }
    bool choosePrinter(QPrinter&) override { return false; }
    std::optional<QFont> chooseFont(const QFont&) override { return std::nullopt; }
};

// The member order matters: folder must exist before databases, whose initializer uses its path.
// The constructor body then installs the data, replaces the rows of both tables and puts the
// dialogs in place.
struct World {
    World() : databases(folder.path() + QStringLiteral("/data")) {
        Installer::install(databases.folder());
        // The count is filled in before the INSERT text is joined on, so the % signs of SQL's
        // printf never pass through arg().
        const QString rows = QString::fromLatin1(Fill).arg(Rows);
        {
            // The inner block closes the transaction and then the utility database before the
            // rebate database is opened.
            Database db = databases.open(QStringLiteral("utility.mdb"), Database::Mode::ReadWrite);
            Transaction transaction(db);
            // Any installed rows go first, so the table ends up with exactly 2,000.
            db.execute(QStringLiteral("DELETE FROM utilitydata"));
            // There is no column list, so the eleven values must match the table's columns in
            // number and order. The first rate runs from 0.050 to 0.249: row 1 gets 0.051 and row
            // 200 gets 0.050.
            db.execute(rows +
                       QStringLiteral("INSERT INTO utilitydata SELECT printf('Bench Utility %05d "
                                      "of the county electric and gas cooperative', i), "
                                      "printf('0.%03d', 50 + i % 200), '0.11', '0.095', '3413', "
                                      "printf('1.%02d', i % 100), '100000', '2.45', '91500', "
                                      "'3.65', '140000' FROM n"));
            transaction.commit();
        }
        Database db = databases.open(QStringLiteral("rebate.mdb"), Database::Mode::ReadWrite);
        Transaction transaction(db);
        db.execute(QStringLiteral("DELETE FROM unitrebate"));
        // SEER cycles through 14 to 21: row 1 gets 15, row 7 gets 21 and row 8 gets 14. Columns
        // not named here keep their defaults.
        db.execute(rows +
                   QStringLiteral("INSERT INTO unitrebate (rebatename, type, UnitType, SEER, EER, "
                                  "HSPF, AFUE, Perc) SELECT printf('Bench Rebate %05d of the "
                                  "statewide efficiency program', i), 'HP', "
                                  "'Air Source Heat Pump Split', printf('%d', 14 + i % 8), '12.5', "
                                  "'8.5', '0', '0' FROM n"));
        transaction.commit();
        Dialogs::install(&dialogs);
    }
    // Withdraws the pointer while dialogs still exists, because the destructor body runs before
    // the members are destroyed.
    ~World() { Dialogs::install(nullptr); }

    QTemporaryDir folder;
    DataFolderDatabases databases;
    AnswerOk dialogs;
};

// The benchmarks share this data, which holds because their deletes name no existing row and so
// leave both tables at 2,000.
World& world() {
    return bench::sharedFixture<World>();
}

void BM_UtilityOpen(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        frmutility window(w.databases);
        // The window is neither loaded by a separate call nor shown: the constructor alone is the
        // opening that is timed, together with the window's destruction.
        benchmark::DoNotOptimize(window.controls().vsfdata(9)->rows());
    }
    state.counters["rows"] = Rows;
}
BENCHMARK(BM_UtilityOpen)->Unit(benchmark::kMillisecond);

void BM_UtilityRefill(benchmark::State& state) {
    World& w = world();
    frmutility window(w.databases);
    window.show();
    for (auto _ : state) {
        // The filled names all begin with "Bench Utility", so this one matches no row and every
        // round refills the same full grid. Button 1 is the Delete.
        window.controls().txtutility->setText(QStringLiteral("No Such Utility"));
        window.vbtutilityClick(1);
    }
    // The grid's row count includes its heading row, hence the minus one.
    state.counters["rows"] = window.controls().vsfdata(9)->rows() - 1;
}
BENCHMARK(BM_UtilityRefill)->Unit(benchmark::kMillisecond);

void BM_RebateOpen(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        frmrebate window(w.databases);
        // Reads a column width rather than the row count, as fitting the columns is part of this
        // editor's opening.
        benchmark::DoNotOptimize(window.controls().vsfdata(9)->colWidth(0));
    }
    state.counters["rows"] = Rows;
}
BENCHMARK(BM_RebateOpen)->Unit(benchmark::kMillisecond);

void BM_RebateRefill(benchmark::State& state) {
    World& w = world();
    frmrebate window(w.databases);
    window.show();
    for (auto _ : state) {
        window.controls().fptname->setText(QStringLiteral("No Such Program"));
        window.vbtutilityClick(1);
    }
    state.counters["rows"] = window.controls().vsfdata(9)->rows() - 1;
}
BENCHMARK(BM_RebateRefill)->Unit(benchmark::kMillisecond);

void BM_NoteRead(benchmark::State& state) {
    // The path is worked out before the loop, so only reading and parsing the note is timed.
    const QString path = world().databases.path(QStringLiteral("faneff.rtf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(RichTextFile::read(path));
}
BENCHMARK(BM_NoteRead)->Unit(benchmark::kMicrosecond);

// The "?" button: the note read and shown in the open frame.
void BM_NoteShow(benchmark::State& state) {
    World& w = world();
    frmrebate window(w.databases);
    window.show();
    for (auto _ : state) {
        window.vbtutilityClick(3);
        // grab() renders the box into a pixmap at once, which brings the painting into the timed
        // round instead of leaving it to an event loop that does not run here.
        benchmark::DoNotOptimize(window.controls().rtbGM->grab());
    }
}
BENCHMARK(BM_NoteShow)->Unit(benchmark::kMicrosecond);

} // namespace
