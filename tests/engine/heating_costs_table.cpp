// Prints the heating cost of each measured job and the share of its bins' heat that its heating
// rows pay for, one line a job (tab-separated), for comparing two versions of the engine.
//
//     engine_heating_costs_table data/sample/rows/wbin/bindata.csv

#include "engine/BinCalculation.h"
#include "engine/HeatAudit.h"
#include "engine/MeasuredJobs.h"

#include <QTextStream>
#include <cstdio>

using namespace corvalith::engine;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s bindata.csv\n", argv[0]);
        return 2;
    }
    const auto all = stations::sampleStations(QString::fromLocal8Bit(argv[1]));
    QTextStream out(stdout);
    out << "station\tsystem\tmode\theating\tneeded MMBTU\tpaid MMBTU\tpaid/needed\n";
    for (const measured::MeasuredJob& job : measured::measuredJobs(all)) {
        const SystemResult r = Existing(job.inputs);
        const audit::YearHeat year = audit::yearHeat(job.inputs, r);
        out << job.station << '\t' << job.system << '\t' << job.mode << '\t'
            << QString::number(r.heatingCostTotal, 'f', 2) << '\t'
            << QString::number(year.needed / 1000, 'f', 2) << '\t'
            << QString::number(year.paid / 1000, 'f', 2) << '\t'
            << QString::number(year.paid / year.needed, 'f', 4) << '\n';
    }
    return 0;
}
