#pragma once

#include <QStringList>

namespace corvalith {

// The five equipment pick lists a system keeps beside its record.
struct SavedPickLists {
    QStringList outdoorMakers; // cmbfuel(FuelCombo::OutdoorMaker)
    QStringList outdoorModels; // cmbfuel(FuelCombo::OutdoorModel)
    QStringList coils;         // cmbfuel(FuelCombo::IndoorCoil)
    QStringList indoorMakers;  // cmbfuel(FuelCombo::IndoorMaker)
    QStringList indoorModels;  // cmbfuel(FuelCombo::IndoorModel)

    // The list of pick combo cmbfuel(combo), one of the five above; another is Error 9.
    QStringList& of(int combo);
    const QStringList& of(int combo) const;

    bool operator==(const SavedPickLists&) const = default;
};

} // namespace corvalith
