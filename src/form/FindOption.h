#pragma once

namespace corvalith {

// The optfind options of the job finder: the column its search text is matched against.
struct FindOption {
    enum Index : int {
        JobNumber = 0, // "Job#"
        CustomerName = 1,
        SalesConsultant = 2,
    };
};

} // namespace corvalith
