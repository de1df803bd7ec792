#pragma once

namespace corvalith {

// The conversion window's cmdopt buttons by what they do.
struct ConversionButton {
    enum Index : int {
        Convert = 0,   // "Convert Databases"
        DeleteAll = 1, // "Delete ALL Databases"
        Delete = 4,    // "Delete Databases"
        Close = 5,
    };
};

} // namespace corvalith
