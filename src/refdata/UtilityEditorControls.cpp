#include "refdata/UtilityEditorControls.h"

#include <iterator>

namespace corvalith {

NumberBox* UtilityEditorControls::valueBox(int field) const {
    struct Box {
        bool price;
        int index;
    };
    static constexpr Box boxes[] = {{true, 0},  {true, 16}, {true, 11}, {false, 4}, {true, 1},
                                    {false, 5}, {true, 2},  {false, 6}, {true, 3},  {false, 7}};
    Q_ASSERT(field >= 0 && field < int(std::size(boxes)));
    const Box& box = boxes[field];
    return box.price ? static_cast<NumberBox*>(fpccost(box.index)) : fpdopt(box.index);
}

} // namespace corvalith
