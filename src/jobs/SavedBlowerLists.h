#pragma once

#include "jobs/Job.h"

namespace corvalith {

class Database;

// The blower choices each system kept when the job was saved, beside the job's rows in a table
// of their own: an Open's loaders list them otherwise. They come back only with the four
// records they were saved with; copies that do not know the table pass it by.
class SavedBlowerLists {
public:
    // Replaces the job's saved lists (creating the table on first use).
    static void write(Database& db, const Job& job);
    // Sets the lists saved with the job's four records as loaded.
    static void read(Database& db, Job& job);
    static int remove(Database& db, const QString& jobNumber);
};

} // namespace corvalith
