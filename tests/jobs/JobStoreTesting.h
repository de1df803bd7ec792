/*
 * Builds a job in memory whose values can be told apart, lays the database file a test stores it
 * in, and counts the rows a job number has in one table. The helpers share no state and do not
 * call one another; a test lays the database in its folder before it opens, writes or counts
 * anything there.
 */
#pragma once

// Helpers of the job tests: an empty job database as the installer lays it, and jobs whose
// every stored value tells where it came from.
#include "data/Database.h"
#include "data/install/SampleDatabase.h"
#include "jobs/Job.h"

#include <QTemporaryDir>
#include <QTest>

namespace corvalith::testing {

inline void layJobDatabase(const QString& folder) {
    SampleDatabase::create(folder + QStringLiteral("/custdata.mdb"), QStringLiteral("custdata"),
                           std::nullopt, false);
}

// Every text of the job names its place: location column "custname" holds "<tag>custname",
// field 9 of System II "<tag>s2f9", comparison 2 item 3 "<tag>c2i3".
inline Job taggedJob(const QString& jobNumber, const QString& tag = QString()) {
    Job job;
    JobLocation& l = job.location;
    // The two arrays pair up by position, 26 entries each, so a new location text goes into both
    // at the same place. The loop takes its bound from this one alone, and a shorter names array
    // would be read past its end.
    QString* texts[] = {
        &l.city,     &l.state,      &l.summerkw, &l.winterkw,  &l.hpkw,   &l.natgas, &l.lpgas,
        &l.oil,      &l.watts,      &l.therm,    &l.lpgal,     &l.oilgal, &l.date,   &l.custname,
        &l.address1, &l.address2,   &l.custcity, &l.custstate, &l.zip,    &l.homeph, &l.workph,
        &l.email,    &l.consultant, &l.notes,    &l.loss,      &l.gain};
    const char* names[] = {"city",  "state",    "summerkw", "winterkw", "hpkw",       "natgas",
                           "lpgas", "oil",      "watts",    "therm",    "lpgal",      "oilgal",
                           "date",  "custname", "address1", "address2", "custcity",   "custstate",
                           "zip",   "homeph",   "workph",   "email",    "consultant", "notes",
                           "loss",  "gain"};
    for (size_t i = 0; i < std::size(texts); ++i)
        *texts[i] = tag + QString::fromLatin1(names[i]);
    // The job number carries no tag, so a lookup by the number passed in finds the job.
    l.jobnumber = jobNumber;
    l.outclg = 95.5;
    l.outhtg = -4;
    l.cfactor = 1.25;
    l.cgfactor = 0.75;
    l.startAC = 68;
    l.stophtg = 63;
    l.tempunit = 1;
    l.gasunit = 2;
    l.liquidunit = 1;
    for (int column = 0; column < 4; ++column) {
        for (int field = 0; field < 80; ++field)
            job.systems[column][field] = QStringLiteral("%1s%2f%3").arg(tag).arg(column).arg(field);
    }
    for (int n = 0; n < 3; ++n) {
        JobComparison& c = job.roi.comparisons[n];
        // Comparisons count from 1 in the text but items from 0: n = 1 with item 3 is
        // toInstallationCost of the second comparison.
        QString* items[] = {&c.fromSystem,         &c.toSystem,          &c.fromInstallationCost,
                            &c.toInstallationCost, &c.fromOperatingCost, &c.toOperatingCost};
        for (int item = 0; item < 6; ++item)
            *items[item] = QStringLiteral("%1c%2i%3").arg(tag).arg(n + 1).arg(item);
        // Only the second comparison is unticked, so both states occur in one job.
        c.compare = n == 1 ? QStringLiteral("0") : QStringLiteral("1");
    }
    job.roi.incomeRate = tag + QStringLiteral("inc");
    job.roi.loanRate = tag + QStringLiteral("int");
    // Numbers cannot hold the tag, so its length stands in: tag "new" gives 1003, 2003, up to
    // 8003. Tags of equal length give equal costs.
    for (int entry = 0; entry < 8; ++entry)
        job.roi.costs[entry] = 1000 * (entry + 1) + tag.size();
    return job;
}

inline int rowCount(Database& db, const QString& table, const QString& jobNumber) {
    // A table name cannot be a bound parameter, so it goes into the text as a quoted identifier.
    // The count yields a row even without matches, so an absent job gives 0.
    return db
        .firstRow(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE jobnumber = ?").arg(table),
                  {jobNumber})
        .value(0)
        .toInt();
}

} // namespace corvalith::testing
