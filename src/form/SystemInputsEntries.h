#pragma once

#include "engine/SystemInputs.h"

#include <QList>
#include <QString>
#include <utility>

namespace corvalith {

// Everything the bin calculation reads of one system as named texts, in one fixed order: two
// systems' inputs are equal when their entries are, and the first entry that differs says
// which input it is.
class SystemInputsEntries {
public:
    using Entry = std::pair<QString, QString>;

    static QList<Entry> of(const engine::SystemInputs& inputs);
    // "name: before -> after" of each entry that differs; none when equal.
    static QStringList differences(const engine::SystemInputs& before,
                                   const engine::SystemInputs& after);
};

} // namespace corvalith
