#pragma once

namespace corvalith {

// The equipment a search lists: the four outdoor kinds of the outdoor panel, furnaces of the
// indoor one.
enum class SearchKind { AirConditioner, HeatPump, GeoOpen, GeoClosed, Furnace };

// Where a kind of equipment is searched: the working database, its table, the maker column
// the search matches and the column its rows are ordered by.
struct SearchTable {
    const char* file;
    const char* table;
    const char* maker;
    const char* order;

    static const SearchTable& of(SearchKind kind);
};

} // namespace corvalith
