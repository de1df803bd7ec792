/*
 * Builds a fixed list of calculation inputs by crossing stations, systems and heat-pump modes.
 * measuredJobs looks up a station, starts a fresh SystemInputs from jobAt, then lays the unit
 * type, mode, backup heat and stage ratings over it before storing a copy with its labels. The
 * overlay has to come after jobAt, because it replaces defaults such as the unit type. Jobs share
 * no state, so one can be changed or dropped without affecting the rest.
 */
#pragma once

// Seven stations from Atlanta to Duluth, six heat-pump systems and the two heat-pump modes: a
// 40,000 BTU/h home at each station's design temperature. Built of the calculation's inputs
// alone, so that the same jobs run on any version of the engine.

#include "engine/SampleStations.h"
#include "engine/SystemInputs.h"

#include <QStringList>
#include <vector>

namespace corvalith::engine::measured {

struct MeasuredJob {
    // Labels for printing; mode is the short EBP or TBP, while inputs.heatPumpMode holds the
    // engine's own name.
    QString station, system, mode;
    SystemInputs inputs;
};

inline const QStringList StationNames = {
    QStringLiteral("GA Atlanta"), QStringLiteral("TN Nashville"),  QStringLiteral("OH Columbus"),
    QStringLiteral("IL Chicago"), QStringLiteral("IA Des Moines"), QStringLiteral("MN Minneapolis"),
    QStringLiteral("MN Duluth")};

// Capacities are in thousand BTU/h. The COP boxes and their toggle keep their defaults; the
// single-stage jobs set them afterwards.
inline StageRatings ratingsOf(const char* cap17, const char* cap47, const char* kw17,
                              const char* kw47) {
    StageRatings s;
    s.capacity17 = cap17;
    s.capacity47 = cap47;
    s.kw17 = kw17;
    s.kw47 = kw47;
    return s;
}

inline StageTables notAvailable() {
    StageTables t;
    for (StageTable* table : {&t.highCapacity, &t.highPower, &t.lowCapacity, &t.lowPower})
        table->cells.fill(QStringLiteral("NA"));
    return t;
}

enum class Backup { Strips, Gas, Lp };

// stripsBtuh is read for Strips alone, so the gas and LP systems can pass nullptr.
inline void setBackup(SystemInputs& in, Backup backup, const char* stripsBtuh) {
    in.rates.electricRate = 0.11;
    switch (backup) {
    case Backup::Strips:
        in.fuel = names::Electric;
        in.firstStageOutput = stripsBtuh;
        in.afue = "100";
        // Price, BTU per unit, electric rate: strips buy heat by the kWh, so the first and last
        // must agree.
        in.rates = {0.11, 3413, 0.11};
        break;
    case Backup::Gas:
        in.fuel = names::NatGas;
        in.firstStageOutput = "60000";
        in.afue = "95";
        in.rates = {1.20, 100000, 0.11};
        break;
    case Backup::Lp:
        in.fuel = names::LpGas;
        in.firstStageOutput = "60000";
        in.afue = "95";
        // At 95 % efficiency a million BTU costs about 28.76 here, against 12.63 for gas and 32.23
        // for strips.
        in.rates = {2.50, 91500, 0.11};
        break;
    }
    in.secondStageOutput = "0";
}

inline SystemInputs jobAt(const stations::Station& s) {
    SystemInputs in;
    in.system = SystemCode::SystemI;
    in.unitType = names::AirToAir;
    in.seer = "14";
    in.coolingBtuh = "36000";
    in.outdoorSource = OutdoorSource::Manual;
    in.stageTables = notAvailable();
    // The loss is the same at each station's own design temperature, so a colder station loses
    // less per degree: 40000 / 60 = 667 BTU/h at a 5 °F design, 1000 at 25 °F, both counted from
    // 65 °F.
    in.correctedHeatLoss = 40000;
    in.designHeatLoss = 40000;
    in.correctedHeatGain = 24000;
    in.heatingDesignBox = QString::number(s.winter);
    in.coolingDesignBox = QString::number(s.summer);
    in.startCooling = 70;
    in.startHeating = 65;
    in.summerRate = "0.12";
    in.stationHours = s.hours;
    return in;
}

// The 84 jobs, station by station.
inline std::vector<MeasuredJob> measuredJobs(const std::vector<stations::Station>& all) {
    struct System {
        const char* name;
        const QString* unitType;
        bool twoStage;
        Backup backup;
        // BTU/h as text at 3413 a kWh: 20 x 3413 = 68260 and 15 x 3413 = 51195.
        const char* strips;
    };
    const System systems[] = {
        {"1-stage air + 20 kW", &names::AirToAir, false, Backup::Strips, "68260"},
        {"1-stage air + gas", &names::AirToAir, false, Backup::Gas, nullptr},
        {"1-stage air + LP", &names::AirToAir, false, Backup::Lp, nullptr},
        {"2-stage air + 20 kW", &names::AirToAir, true, Backup::Strips, "68260"},
        {"2-stage air + gas", &names::AirToAir, true, Backup::Gas, nullptr},
        {"2-stage closed loop + 15 kW", &names::ClosedLoop, true, Backup::Strips, "51195"},
    };
    std::vector<MeasuredJob> jobs;
    for (const QString& name : StationNames) {
        const stations::Station* station = stations::stationNamed(all, name);
        // A station absent from the sample data is passed over, which shortens the list by its 12
        // jobs.
        if (!station)
            continue;
        for (const System& system : systems) {
            for (const QString* mode : {&names::DownToEbp, &names::DownToTbp}) {
                SystemInputs in = jobAt(*station);
                in.unitType = *system.unitType;
                in.heatPumpMode = *mode;
                setBackup(in, system.backup, system.strips);
                if (*system.unitType == names::ClosedLoop) {
                    in.eer = "16";
                    // Equal ratings at 17 and 47 °F keep the loop's output independent of the
                    // outdoor air; 36 / (2.93 x 3.413) is a COP of about 3.6.
                    in.ratings.high = ratingsOf("36", "36", "2.93", "2.93");
                    in.ratings.low = ratingsOf("27", "27", "1.98", "1.98");
                } else if (system.twoStage) {
                    in.ratings.high = ratingsOf("22.4", "35.6", "2.35", "2.9");
                    in.ratings.low = ratingsOf("15.2", "24.8", "1.45", "1.7");
                } else {
                    // 21.6 and 35 MBH at COP 2.5 and 3.8: the kW boxes follow from the COPs.
                    in.ratings.high = ratingsOf("21.6", "35", "2.5", "2.7");
                    // Worked back, 21.6 / (2.5 x 3.413) is about 2.53 kW and 35 / (3.8 x 3.413)
                    // about 2.70.
                    in.ratings.high.cop17 = "2.5";
                    in.ratings.high.cop47 = "3.8";
                    in.ratings.high.copTogglePressed = false;
                }
                jobs.push_back(
                    {name, QString::fromLatin1(system.name),
                     *mode == names::DownToEbp ? QStringLiteral("EBP") : QStringLiteral("TBP"),
                     in});
            }
        }
    }
    return jobs;
}

} // namespace corvalith::engine::measured
