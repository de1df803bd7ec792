/*
 * Finds the box that edits a utility value from the value's position in
 * UtilityTable::valueFields().
 */
#include "refdata/UtilityEditorControls.h"

#include "refdata/UtilityBtuBox.h"
#include "refdata/UtilityPriceBox.h"

#include <iterator>

namespace corvalith {

NumberBox* UtilityEditorControls::valueBox(int field) const {
    struct Box {
        bool price;
        int index;
    };
    using Price = UtilityPriceBox;
    using Btu = UtilityBtuBox;
    // The entries must keep the order of valueFields(); a change to one needs the same change in
    // the other. Field 3, watts, is {false, 4} and so gives fpdopt(4).
    static constexpr Box boxes[] = {{true, Price::SummerElectric},   {true, Price::WinterElectric},
                                    {true, Price::HeatPumpElectric}, {false, Btu::Electric},
                                    {true, Price::NaturalGas},       {false, Btu::NaturalGas},
                                    {true, Price::Propane},          {false, Btu::Propane},
                                    {true, Price::FuelOil},          {false, Btu::FuelOil}};
    // Only 0 to 9 are valid, and release builds usually drop this test.
    Q_ASSERT(field >= 0 && field < int(std::size(boxes)));
    const Box& box = boxes[field];
    return box.price ? static_cast<NumberBox*>(fpccost(box.index)) : fpdopt(box.index);
}

} // namespace corvalith
