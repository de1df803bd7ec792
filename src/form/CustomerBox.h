#pragma once

namespace corvalith {

// The txtcust text boxes of the customer tab by what they hold.
struct CustomerBox {
    enum Index : int {
        Name = 0,
        Address = 1,
        Address2 = 2,
        City = 3,
        State = 4,
        Zip = 5,
        HomePhone = 6,
        WorkPhone = 7,
        Email = 8,
        JobNumber = 10,
        SalesConsultant = 11,
        Notes = 24,
    };
};

} // namespace corvalith
