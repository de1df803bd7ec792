#pragma once

#include "engine/BoxValue.h"
#include "engine/ComparisonColumns.h"

#include <array>
#include <optional>

namespace corvalith::engine {

struct SystemInputs;

// The rated AFUE (percent) derated for a part load (BTU/h) of a furnace output (BTU/h), rounded
// to two decimals; a modulating furnace keeps its rating. Error 11 when the output is 0.
double AdjAFUE(double load, double output, double afue, int modulating);

// The output (BTU/h) of the furnace stage serving a bin load (thousand BTU/h). An empty output
// box counts 0; a text that is not a number is Error 13.
double FurnaceCalc(double binLoad, const BoxValue& firstStage, const BoxValue& secondStage);
double FurnaceCalc(double binLoad, double firstStage, double secondStage);
// An output box as FurnaceCalc reads it: empty counts 0, a text not a number is Error 13.
double FurnaceOutputBox(const BoxValue& box, const char* what);

// The output per degree: the second stage when it is not 0 and the load exceeds the first.
double DegreeFurnaceOutput(double load, double firstStage, double secondStage);

// The furnace's cost per million BTU at a load of the load line; an electric furnace is 100 %
// efficient at every load.
double FurnaceCostPerMBTU(const SystemInputs& inputs, double load);

// The furnace cost column of the comparison grid for a system without heat pump, from its load
// line; nothing for a heat-pump system, a system without fuel or without first-stage output.
std::optional<ComparisonColumns> CalcFurnaceMBTUH(const SystemInputs& inputs,
                                                  const std::array<qint32, 66>& loadLine);

// The first column of the system's group of the comparison grid.
int ComparisonBaseColumn(const SystemInputs& inputs);

} // namespace corvalith::engine
