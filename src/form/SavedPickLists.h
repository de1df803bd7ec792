#pragma once

#include <QStringList>

namespace corvalith {

// The five equipment pick lists a system keeps beside its record.
struct SavedPickLists {
    QStringList outdoorMakers; // cmbfuel(10)
    QStringList outdoorModels; // cmbfuel(9)
    QStringList coils;         // cmbfuel(11)
    QStringList indoorMakers;  // cmbfuel(15)
    QStringList indoorModels;  // cmbfuel(14)

    // The list of pick combo cmbfuel(combo), one of 10, 9, 11, 15 and 14; another is Error 9.
    QStringList& of(int combo);
    const QStringList& of(int combo) const;

    bool operator==(const SavedPickLists&) const = default;
};

} // namespace corvalith
