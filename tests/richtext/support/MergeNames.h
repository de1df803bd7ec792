#pragma once

#include <QStringList>

namespace corvalith {

class RichDocument;

// The 189 names of a full proposal merge, in their order, and templates made of them.
class MergeNames {
public:
    static const QStringList& all();
    // Each name in the field style, as the template designer inserts it: the name, then a
    // blank in the ordinary style.
    static void appendFields(RichDocument& document, const QStringList& names);
};

} // namespace corvalith
