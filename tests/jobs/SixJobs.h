#pragma once

// Six saved jobs that differ in every system (type, sources, maker, model, fuel), in their
// units, stations, customers and ROI entries; the fifth one's Calculate stops ("Please select
// Indoor Fan Type": its Existing is "None" with fuel "None"). They are entered, calculated and
// saved once, and each window test opens them from a copy of that job database.
#include "OpenJobWindow.h"

#include <QFile>
#include <QTemporaryDir>

namespace corvalith {

struct SixJobs {
    static constexpr int Count = 6;
    static constexpr int StoppingJob = 4;

    static QString number(int job) { return QStringLiteral("SIX-%1").arg(job + 1); }

    static FixtureJob job(int j) {
        namespace names = engine::names;
        // Job j shows pick (j + 2k) mod 8 in slot k: no two jobs share a slot's system.
        const SystemPick picks[8] = {{8,
                                      names::AirConditioner,
                                      "Sample Air Co.",
                                      "SAC15-36",
                                      {},
                                      {},
                                      -1,
                                      11,
                                      names::NatGas,
                                      "Sample Heating Co.",
                                      "SGF96-080V"},
                                     {8,
                                      names::AirToAir,
                                      "Sample Air Co.",
                                      "SHP18-36",
                                      {},
                                      names::DownToEbp,
                                      -1,
                                      13,
                                      names::Electric,
                                      "Sample Manual Co.",
                                      "MAN-EL15"},
                                     {9,
                                      names::AirToAir,
                                      "Sample Climate Works",
                                      "CWH-M36V",
                                      {},
                                      names::DownToTbp,
                                      -1,
                                      10,
                                      names::NatGas,
                                      "Sample Heating Co.",
                                      "SHG80-M60"},
                                     {12,
                                      names::ClosedLoop,
                                      "Sample Manual Co.",
                                      "MAN-GEO36",
                                      {},
                                      names::ManualCutoff,
                                      3,
                                      10,
                                      names::FuelOil,
                                      "Sample Heating Co.",
                                      "SHO85-M100"},
                                     {8, names::None, {}, {}, {}, {}, -1, 13, names::None, {}, {}},
                                     {8,
                                      names::OpenLoop,
                                      "Sample Geo Systems",
                                      "SGX-036",
                                      {},
                                      names::DownToEbp,
                                      -1,
                                      13,
                                      names::LpGas,
                                      "Sample Manual Co.",
                                      "MAN-GF95"},
                                     {8, names::OpenLoop, "Sample Earth Energy", "EEV-036",
                                      names::WaterLoop, names::DownToTbp, -1, 11, names::NatGas,
                                      "Sample Heating Co.", "SGF80-060"},
                                     {9,
                                      names::AirConditioner,
                                      "Sample Air Co.",
                                      "SAC-M36",
                                      {},
                                      {},
                                      -1,
                                      10,
                                      names::NatGas,
                                      "Sample Heating Co.",
                                      "SHG96-V80"}};
        FixtureJob job;
        job.jobNumber = number(j);
        job.tempUnit = j % 2;
        job.gasUnit = j % 3;
        job.liquidUnit = (j / 2) % 2;
        job.station = j % 3;
        for (int k = 0; k < 4; ++k)
            job.systems[k] = picks[(j + 2 * k) % 8];
        job.customer = QStringLiteral("Customer %1").arg(j + 1);
        for (int n = 0; n < 3; ++n)
            job.installation[n] = {1000.0 + 100 * j, 5000.0 + 700 * j + 900 * n};
        job.compare = {j % 2 == 0, j % 3 != 1, j >= 3};
        job.incomeRate = 3 + 0.5 * j;
        job.loanRate = 6 + 0.25 * j;
        return job;
    }

    // The job database with the six jobs, made on first use. Each job is entered in a window
    // of its own, so none is saved with figures of the job entered before it.
    static QString database() {
        static QTemporaryDir dir;
        static const QString path = [] {
            const QString file = dir.filePath(QStringLiteral("custdata.mdb"));
            for (int j = 0; j < Count; ++j) {
                OpenJobWindow w;
                if ((j > 0 && !copyInto(w, file)) || !w.enterCalculateAndSave(job(j)))
                    return QString();
                QFile::remove(file);
                if (!QFile::copy(w.world.dataFile(QStringLiteral("custdata.mdb")), file))
                    return QString();
            }
            return file;
        }();
        return path;
    }

    // A started window whose job database holds the six jobs.
    static bool install(OpenJobWindow& w) {
        const QString source = database();
        return !source.isEmpty() && copyInto(w, source);
    }

    static bool copyInto(OpenJobWindow& w, const QString& source) {
        const QString target = w.world.dataFile(QStringLiteral("custdata.mdb"));
        return w.loaded && QFile::remove(target) && QFile::copy(source, target) &&
               QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
};

} // namespace corvalith
