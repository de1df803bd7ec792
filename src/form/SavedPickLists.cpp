/*
 * Maps a combo index to the list stored for it, so callers can handle the five lists by number.
 * The const overload holds the only mapping.
 */
#include "form/SavedPickLists.h"

#include "core/Error.h"
#include "form/FuelCombo.h"

#include <utility>

namespace corvalith {

QStringList& SavedPickLists::of(int combo) {
    // as_const selects the const overload; without it this would call itself endlessly. Casting
    // const away is valid because this object is not const here.
    return const_cast<QStringList&>(std::as_const(*this).of(combo));
}

const QStringList& SavedPickLists::of(int combo) const {
    switch (combo) {
    case FuelCombo::OutdoorMaker:
        return outdoorMakers;
    case FuelCombo::OutdoorModel:
        return outdoorModels;
    case FuelCombo::IndoorCoil:
        return coils;
    case FuelCombo::IndoorMaker:
        return indoorMakers;
    case FuelCombo::IndoorModel:
        return indoorModels;
    default:
        throw Error(ErrorNumber::SubscriptOutOfRange,
                    QStringLiteral("Subscript out of range: no pick list for combo %1").arg(combo));
    }
}

} // namespace corvalith
