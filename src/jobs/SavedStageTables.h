#pragma once

#include "jobs/Job.h"

namespace corvalith {

class Database;

// The heat-pump stage tables each system's figures were worked out with, and the "COP" toggles
// the calculation read, kept beside the job's rows in a table of their own: an Open's loaders may
// build a picked unit's tables another way than its pick did, and the reopened job must give the
// figures it was saved with. Copies that do not know the table pass it by; a system's tables come
// back only with the record they were saved with, so a later save by such a copy leaves the
// loaders' own.
class SavedStageTables {
public:
    // Replaces the job's saved tables (creating the table on first use).
    static void write(Database& db, const Job& job);
    // Sets each system's tables saved with its record as loaded.
    static void read(Database& db, Job& job);
    static int remove(Database& db, const QString& jobNumber);
    // The stored record the tables belong to, its cost fields (results) apart.
    static QString fingerprint(const JobSystemRecord& record);
};

} // namespace corvalith
