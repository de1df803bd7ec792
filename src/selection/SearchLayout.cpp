#include "selection/SearchLayout.h"

#include "core/Numbers.h"
#include "data/Row.h"

namespace corvalith {

namespace {
using Cell = SearchLayout::Cell;
constexpr Cell S = Cell::Stored;
constexpr Cell K = Cell::Thousands;
} // namespace

SearchLayout::SearchLayout(SearchKind kind, std::vector<Column> columns, QList<int> centred)
    : m_kind(kind), m_columns(std::move(columns)), m_centred(std::move(centred)) {
    for (const Column& column : m_columns)
        m_captions << QLatin1String(column.caption);
}

const SearchLayout& SearchLayout::efficiency(SearchKind kind) {
    static const SearchLayout airConditioner(SearchKind::AirConditioner,
                                             {{"Outdoor", "ODModel", S},
                                              {"Indoor", "IDModel", S},
                                              {"SEER", "SEER", S},
                                              {"EER", "EER", S},
                                              {"Capacity", "CAPACITY", K},
                                              {"ARI Reference", "reference", S}},
                                             {1, 2, 3, 4, 5});
    static const SearchLayout heatPump(SearchKind::HeatPump,
                                       {{"Outdoor", "ODModel", S},
                                        {"Indoor", "IDModel", S},
                                        {"SEER", "SEER", S},
                                        {"EER", "EER", S},
                                        {"HSPF", "hspf", S},
                                        {"Capacity", "CAPACITY", K},
                                        {"ARI Reference", "reference", S}},
                                       {0, 1, 2, 3, 4, 5, 6});
    // The geothermal grids leave their caption cells as they were.
    static const SearchLayout geoOpen(SearchKind::GeoOpen,
                                      {{"Outdoor", "Model", S},
                                       {"Indoor", "IDModel", S},
                                       {"EER", "CeerGWHP", S},
                                       {"COP", "COPGWHP", S},
                                       {"Capacity", "CcapGWHP", K},
                                       {"ARI Reference", "AHRI", S}},
                                      {});
    static const SearchLayout geoClosed(SearchKind::GeoClosed,
                                        {{"Outdoor", "Model", S},
                                         {"Indoor", "IDModel", S},
                                         {"EER", "CeerGLHP", S},
                                         {"COP", "COPGLHP", S},
                                         {"Capacity", "CcapGLHP", K},
                                         {"ARI Reference", "AHRI", S}},
                                        {});
    static const SearchLayout furnace(SearchKind::Furnace,
                                      {{"Model#", "Model", S},
                                       {"AFUE", "afue", S},
                                       {"Input (btuh)", "input", K},
                                       {"GAMA Reference", "reference", S},
                                       {"1st Stage", "1stage", K},
                                       {"2nd Stage", "2stage", Cell::ThousandsOrNone}},
                                      {0, 1, 2, 3, 4, 5});
    switch (kind) {
    case SearchKind::AirConditioner:
        return airConditioner;
    case SearchKind::HeatPump:
        return heatPump;
    case SearchKind::GeoOpen:
        return geoOpen;
    case SearchKind::GeoClosed:
        return geoClosed;
    case SearchKind::Furnace:
        break;
    }
    return furnace;
}

const SearchLayout& SearchLayout::rebate(SearchKind kind) {
    // A furnace program lists the input as stored, thousands of BTU/h, and the fan share.
    static const SearchLayout furnace(SearchKind::Furnace,
                                      {{"Model#", "Model", S},
                                       {"AFUE", "afue", S},
                                       {"Input (btuh)", "input", S},
                                       {"GAMA Reference", "reference", S},
                                       {"1st Stage", "1stage", Cell::ThousandsOrEmpty},
                                       {"2nd Stage", "2stage", Cell::ThousandsOrEmpty},
                                       {"Fan/Furnace%", nullptr, Cell::FanShare}},
                                      {0, 1, 2, 3, 4, 5, 6});
    return kind == SearchKind::Furnace ? furnace : efficiency(kind);
}

QStringList SearchLayout::fields() const {
    QStringList fields;
    for (const Column& column : m_columns)
        if (column.field)
            fields << QLatin1String(column.field);
    return fields;
}

QStringList SearchLayout::cellsOf(const Row& record, const QString& fanShare) const {
    QStringList cells;
    cells.reserve(qsizetype(m_columns.size()));
    for (const Column& column : m_columns) {
        if (column.cell == Cell::FanShare) {
            cells << numbers::formatPattern(numbers::asNumber(fanShare), QStringLiteral("##.00"));
            continue;
        }
        const QString field = QLatin1String(column.field);
        const bool null = record.isNull(field);
        switch (column.cell) {
        case Cell::Stored:
            cells << record.text(field);
            break;
        case Cell::ThousandsOrNone:
            if (null)
                return cells;
            [[fallthrough]];
        case Cell::Thousands:
            cells << numbers::plainText(record.number(field) * 1000);
            break;
        case Cell::ThousandsOrEmpty:
            cells << (null ? QString() : numbers::plainText(record.number(field) * 1000));
            break;
        case Cell::FanShare:
            break;
        }
    }
    return cells;
}

} // namespace corvalith
