// The main window on the full sample data: its load and first showing, the splash timer's tick
// to the main window on screen, a plain slot switch, and a Calculate of four systems.
#include "../tests/fixtures/FourSystemJob.h"
#include "../tests/mainwindow/BodyFixture.h"
#include "../tests/mainwindow/CalculateFixture.h"
#include "../tests/mainwindow/EditorSample.h"
#include "mainwindow/frmopt.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

using namespace corvalith;

namespace {

void BM_LoadAndShow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<BodyFixture>();
        f->world.dialogs().setFailTest(false);
        state.ResumeTiming();
        if (!f->load())
            state.SkipWithError("the load stopped");
        f->body().show();
        QCoreApplication::processEvents();
        state.PauseTiming(); // neither the data folder's laying nor its removal is the load's
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAndShow)->Unit(benchmark::kMillisecond)->Iterations(10);

// From the splash timer's tick to the main window exposed, measured by hand: the splash's one
// second before its tick is no part of it.
void BM_SplashTickToVisibleMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        WindowTestFixture world;
        world.dialogs().setFailTest(false);
        QPointer<frmopt> window;
        std::chrono::steady_clock::time_point tick;
        auto* splash = new frmSplash([&] {
            tick = std::chrono::steady_clock::now();
            window = frmopt::ShowMain();
        });
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->Load();
        splash->show();
        if (!QTest::qWaitFor([&] { return window && window->isVisible(); }, 10000) ||
            !QTest::qWaitForWindowExposed(window)) {
            state.SkipWithError("the main window did not show");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - tick).count());
        delete window.data();
    }
}
BENCHMARK(BM_SplashTickToVisibleMainWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Switching between four filled slots: from memory, no database.
void BM_SlotSwitch(benchmark::State& state) {
    BodyFixture f;
    f.world.dialogs().setFailTest(false);
    if (!f.load()) {
        state.SkipWithError("the load stopped");
        return;
    }
    auto& c = f.c();
    for (int slot = 0; slot <= 3; ++slot) {
        c.optsys(slot)->setValue(true);
        EditorSample::fill(c, slot);
    }
    int next = 0;
    for (auto _ : state)
        c.optsys(++next % 4)->setValue(true);
}
BENCHMARK(BM_SlotSwitch)->Unit(benchmark::kMillisecond);

void BM_CalculateFourSystems(benchmark::State& state) {
    CalculateFixture f;
    f.world.dialogs().setFailTest(false); // its warnings are answered as they come
    if (!f.load()) {
        state.SkipWithError("the load stopped");
        return;
    }
    FourSystemJob(f.c(), f.s(), f.world.dialogs()).enter();
    for (auto _ : state)
        f.c().vbtopt(5)->click();
}
BENCHMARK(BM_CalculateFourSystems)->Unit(benchmark::kMillisecond);

} // namespace
