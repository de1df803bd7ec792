#include "form/SavedPickLists.h"

#include "core/Error.h"

#include <utility>

namespace corvalith {

QStringList& SavedPickLists::of(int combo) {
    return const_cast<QStringList&>(std::as_const(*this).of(combo));
}

const QStringList& SavedPickLists::of(int combo) const {
    switch (combo) {
    case 10:
        return outdoorMakers;
    case 9:
        return outdoorModels;
    case 11:
        return coils;
    case 15:
        return indoorMakers;
    case 14:
        return indoorModels;
    default:
        throw Error(ErrorNumber::SubscriptOutOfRange,
                    QStringLiteral("Subscript out of range: no pick list for combo %1").arg(combo));
    }
}

} // namespace corvalith
