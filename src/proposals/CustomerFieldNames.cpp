/*
 * Serves one shared list, built on the first call and kept until the program ends.
 */
#include "proposals/CustomerFieldNames.h"

namespace corvalith {

const QStringList& CustomerFieldNames::listed() {
    // Nothing sorts the names, so a new one must be entered in its place.
    static const QStringList names{
        QStringLiteral("Address1"),  QStringLiteral("Address2"),
        QStringLiteral("City"),      QStringLiteral("Date"),
        QStringLiteral("Email"),     QStringLiteral("Hphone"),
        QStringLiteral("Name"),      QStringLiteral("Notes"),
        QStringLiteral("Proposal#"), QStringLiteral("Sales Consultant"),
        QStringLiteral("State"),     QStringLiteral("Wphone"),
        QStringLiteral("Zip"),
    };
    return names;
}

} // namespace corvalith
