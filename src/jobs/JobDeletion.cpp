#include "jobs/JobDeletion.h"

#include "jobs/JobFinder.h"

namespace corvalith {

JobDeletion::JobDeletion(JobWindow& window) : m_window(window) {}

void JobDeletion::DeleteData() {
    JobFinder(m_window).DeleteSelected(QStringLiteral("Do you wish to delete this Job# "),
                                       QString(), MessageIcon::None, QStringLiteral("Delete Data"));
}

} // namespace corvalith
