/*
 * Fills a ReportsWindow with one job of four different systems and runs its calculation with the
 * resulting messages queued in advance. enter() writes the job into the window and keeps the same
 * data in inputs; messages() runs the engine on copies of inputs to predict the texts, and
 * calculate() queues these before it clicks. So enter() must come first, or the prediction rests
 * on default inputs. The window is held by reference and has to outlive the job.
 */
#pragma once

#include "ReportsWindow.h"
#include "engine/BinCalculation.h"
#include "engine/WorkedExamples.h"
#include "mainwindow/JobEntry.h"

#include <array>

namespace corvalith {

// The four worked examples' systems in the four slots of a report window, on the first
// example's conditions with every fuel priced, and the messages their "Calculate" shows.
struct FourSystemJob {
    explicit FourSystemJob(ReportsWindow& window) : w(window) {}

    // Enters the job into the loaded window.
    void enter() {
        namespace worked = engine::worked;
        JobEntry entry(w.c(), w.s());
        entry.generalInformation(worked::airConditionerGasFurnaceInputs());
        w.c().fpccost(3)->setValue(3.2);
        w.c().fpdopt(7)->setValue(140000);
        w.c().fpdopt(4)->setValue(3413);
        const engine::SystemInputs examples[] = {
            worked::airConditionerGasFurnaceInputs(), worked::airToAirHeatPumpElectricInputs(),
            worked::twoStageHeatPumpGasFurnaceInputs(), worked::closedLoopGeothermalOilInputs()};
        for (int slot = 0; slot < 4; ++slot) {
            inputs[slot] = shared(examples[slot], slot);
            entry.system(slot, inputs[slot]);
        }
    }

    // The engine's warnings and refusals for the four systems, each design warning once.
    QStringList messages() const {
        QStringList texts;
        for (engine::SystemInputs in : inputs) {
            in.ratings.low.copTogglePressed = w.c().vbthp(0)->isPressed();
            in.ratings.high.copTogglePressed = w.c().vbthp(1)->isPressed();
            const engine::SystemResult result = engine::Existing(in);
            // Only a repeated text that starts with "The " is dropped; other repeats stay, so each
            // is expected once per system that gives it.
            for (const auto& m : result.warnings)
                if (!texts.contains(m.text) || !m.text.startsWith(QLatin1String("The ")))
                    texts << m.text;
            if (result.status == engine::CalculationStatus::Refused)
                texts << result.message;
        }
        return texts;
    }

    void calculate() {
        for (const QString& text : messages())
            w.dialogs().expectMessage(text);
        w.c().vbtopt(5)->click();
    }

    ReportsWindow& w;
    std::array<engine::SystemInputs, 4> inputs;

private:
    // The example keeps its own equipment but takes the first example's conditions. Slot 0 gets
    // system code 4, slots 1 to 3 their own number.
    static engine::SystemInputs shared(engine::SystemInputs in, int slot) {
        const engine::SystemInputs job = engine::worked::airConditionerGasFurnaceInputs();
        in.system = static_cast<engine::SystemCode>(slot == 0 ? 4 : slot);
        in.unit = job.unit;
        in.stationHours = job.stationHours;
        in.correctedHeatLoss = job.correctedHeatLoss;
        in.designHeatLoss = job.designHeatLoss;
        in.correctedHeatGain = job.correctedHeatGain;
        in.heatingDesignBox = job.heatingDesignBox;
        in.coolingDesignBox = job.coolingDesignBox;
        in.startCooling = job.startCooling;
        in.startHeating = job.startHeating;
        in.summerRate = job.summerRate;
        in.fanFlags = job.fanFlags;
        const double r = job.rates.electricRate;
        // The oil figures must equal those enter() types into the window, or prediction and
        // calculation would differ.
        if (in.fuel == engine::names::NatGas)
            in.rates = {1.2, 100000, r};
        else if (in.fuel == engine::names::FuelOil)
            in.rates = {3.2, 140000, r};
        else
            in.rates = {r, 3413, r};
        return in;
    }
};

} // namespace corvalith
