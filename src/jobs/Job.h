#pragma once

#include "engine/StageTables.h"
#include "form/BlowerComboLists.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

namespace corvalith {

// The job's `location` row: customer, weather station, design conditions, prices and units.
// Texts are box texts as shown; temperatures are °F.
struct JobLocation {
    QString city; // station
    QString state;
    double outclg = 0; // °F
    double outhtg = 0; // °F
    QString summerkw;
    QString winterkw;
    QString hpkw;
    QString natgas;
    QString lpgas;
    QString oil;
    QString watts;
    QString therm;
    QString lpgal;
    QString oilgal;
    QString date;
    QString custname;
    QString jobnumber;
    QString address1;
    QString address2;
    QString custcity;
    QString custstate;
    QString zip;
    QString homeph;
    QString workph;
    QString email;
    QString consultant;
    QString notes;
    QString loss;
    QString gain;
    double cfactor = 0;
    double cgfactor = 1;
    qint16 startAC = 0; // °F
    qint16 stophtg = 0; // °F
    int tempunit = 0;   // 0 Fahrenheit, 1 Celsius
    int gasunit = 0;    // 0 Therm, 1 Cu. Ft., 2 Gigajoule
    int liquidunit = 0; // 0 Gallon, 1 Liter
    // Number columns that hold no value, as rows from before their column was added do; the
    // reader sets these, the value above then reads 0.
    bool cfactorEmpty = false;
    bool startACEmpty = false;
    bool stophtgEmpty = false;

    bool operator==(const JobLocation&) const = default;
};

// One system record: fields 0 to 79 as text.
using JobSystemRecord = std::array<QString, 80>;

// One comparison of the "ROI" tab as the job keeps it.
struct JobComparison {
    QString fromSystem;
    QString toSystem;
    QString fromInstallationCost;
    QString toInstallationCost;
    QString fromOperatingCost;
    QString toOperatingCost;
    QString compare; // "1" or "0"

    bool operator==(const JobComparison&) const = default;
};

// The job's `roi` row.
struct JobRoi {
    std::array<JobComparison, 3> comparisons;
    QString incomeRate; // "Income Int."
    QString loanRate;   // "Loan Int."
    // Whole dollars, as the ROI cost table: 0 to 3 operating cost of Existing, System I to III,
    // 4 to 7 their installation costs.
    std::array<qint32, 8> costs{};

    bool operator==(const JobRoi&) const = default;
};

// A whole job: its location row, the four system records (0 Existing, 1 to 3 System I to III),
// its comparisons, and the heat-pump stage tables each system was worked out with (none where
// the job file holds none for the record).
struct Job {
    JobLocation location;
    std::array<JobSystemRecord, 4> systems;
    JobRoi roi;
    std::array<std::optional<engine::StageTables>, 4> stageTables;
    // Whether each stage's rating boxes show kW (the "COP" toggles pressed), low stage first:
    // the calculation completes the boxes not shown from those shown.
    std::optional<std::array<bool, 2>> kwShown;
    // The blower choices each system kept, by system column, which the loaders of an Open
    // list otherwise.
    std::optional<std::array<BlowerComboLists, 4>> blowerLists;

    bool operator==(const Job&) const = default;
};

} // namespace corvalith
