#pragma once

#include <QStringList>

namespace corvalith {

class ComboBox;

class PickList {
public:
    // The values listed, the first one shown; no values leave the list as it is.
    static void fill(ComboBox& list, const QStringList& values);
};

} // namespace corvalith
