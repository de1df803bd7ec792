/*
 * Hands the delete to a temporary JobFinder, so this command and the finder's own button share one
 * selection, confirmation and removal.
 */
#include "jobs/JobDeletion.h"

#include "jobs/JobFinder.h"

namespace corvalith {

JobDeletion::JobDeletion(const FormContext& context) : m_context(context) {}

void JobDeletion::DeleteData() {
    JobFinder(m_context).DeleteSelected(QStringLiteral("Do you wish to delete this Job# "),
                                        QString(), MessageIcon::None,
                                        QStringLiteral("Delete Data"));
}

} // namespace corvalith
