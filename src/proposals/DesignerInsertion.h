#pragma once

#include <QString>
#include <optional>

namespace corvalith {

// Which field name a click of the template designer's insert buttons puts at the cursor.
class DesignerInsertion {
public:
    // The buttons' indexes in vbtwp.
    enum Button : int {
        CustomerData = 0,
        LinkedPicture = 5,
        EmbeddedPicture = 6,
        SystemData = 9,
        EquipmentData = 10
    };

    // What the two tabs show when the click comes.
    struct Choices {
        QString customer;   // DesignerList::Customer
        QString systemData; // DesignerList::SystemData
        QString equipment;  // DesignerList::Equipment
        int system = 0;     // 0 Existing to 3 System 3
        int comparison = 0; // 0 Comparison 1, 1 Comparison 2, any other Comparison 3
    };

    // The name the button inserts in the field style ("" for none: only the closing blank
    // follows); nothing for a button that inserts no field name.
    static std::optional<QString> fieldName(int button, const Choices& choices);
};

} // namespace corvalith
