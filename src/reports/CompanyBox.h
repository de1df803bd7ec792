#pragma once

namespace corvalith {

// The txtcust boxes of the company setup window: the company block the reports' page headers
// carry, in the order companyBlock() lists them.
struct CompanyBox {
    enum Index : int {
        Name = 0,
        Address = 1,
        Contact = 2,
        City = 3,
        State = 4,
        Zip = 5,
        Phone = 6,
        Fax = 7,
        Email = 8,
        Count = 9,
    };
};

} // namespace corvalith
