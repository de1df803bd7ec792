#pragma once

#include <QStringList>

namespace corvalith {

// The template designer's customer field names, sorted; each is inserted as it stands ("Hphone"
// and "Wphone" differ from the merge's spelling in letter case only).
class CustomerFieldNames {
public:
    static const QStringList& listed();
};

} // namespace corvalith
