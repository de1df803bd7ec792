/*
 * Asks the delete question and shows the closing note; the deletion itself belongs to the caller,
 * between the two calls.
 */
#include "refdata/UtilityDataDeletion.h"

#include "platform/Dialogs.h"

namespace corvalith {

bool UtilityDataDeletion::confirmed(const QString& name) {
    // Any answer but Ok, such as Cancel, counts as a no.
    return Dialogs::instance().message(
               QStringLiteral("Are You Sure you want to Delete existing Utility Data ") + name +
                   QStringLiteral(" ?"),
               MessageButtons::OkCancel, MessageIcon::Critical,
               QStringLiteral("Delete Utility Data")) == MessageAnswer::Ok;
}

void UtilityDataDeletion::tellDeleted() {
    Dialogs::instance().message(QStringLiteral("Utility Deleted"), MessageButtons::Ok,
                                MessageIcon::Information);
}

} // namespace corvalith
