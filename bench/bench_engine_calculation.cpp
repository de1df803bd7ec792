// One system's whole bin calculation, for each worked example; and the cell texts of a result.

#include "../tests/engine/WorkedExamples.h"
#include "engine/BinCalculation.h"

#include <benchmark/benchmark.h>

using namespace corvalith::engine;

namespace {

// Times the bin calculation for four worked examples, each its own instantiation of one template,
// and the making of grid cell texts from a finished result; inputs are built before the timed
// loop.
template <SystemInputs (*Inputs)()> void calculate(benchmark::State& state) {
    const SystemInputs inputs = Inputs();
    for (auto _ : state) {
        SystemResult result = Existing(inputs);
        benchmark::DoNotOptimize(result);
    }
}

void cellTexts(benchmark::State& state) {
    // Calculated once ahead of the loop, so that only the calls of text() are timed.
    const SystemResult result = Existing(worked::twoStageHeatPumpGasFurnaceInputs());
    for (auto _ : state) {
        qsizetype length = 0;
        // Pointers let one loop go over both row lists without copying them.
        for (const auto* rows : {&result.coolingRows, &result.heatingRows})
            for (const GridRow& row : *rows)
                length += row.text().size();
        benchmark::DoNotOptimize(length);
    }
}

} // namespace

BENCHMARK(calculate<worked::airConditionerGasFurnaceInputs>)->Name("Existing/AC+gas");
BENCHMARK(calculate<worked::airToAirHeatPumpElectricInputs>)->Name("Existing/HP+electric");
BENCHMARK(calculate<worked::twoStageHeatPumpGasFurnaceInputs>)->Name("Existing/2-stage HP+gas");
BENCHMARK(calculate<worked::closedLoopGeothermalOilInputs>)->Name("Existing/closed loop+oil");
BENCHMARK(cellTexts)->Name("GridRow::text/2-stage HP+gas");

BENCHMARK_MAIN();
