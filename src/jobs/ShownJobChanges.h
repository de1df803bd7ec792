#pragma once

#include "jobs/Job.h"

#include <optional>

namespace corvalith {

struct FormContext;

// Whether the job on screen was changed since it was opened, saved or loaded at start: the
// job as a save would write it, compared with the one kept at that moment.
class ShownJobChanges {
public:
    explicit ShownJobChanges(const FormContext& context) : m_context(context) {}

    // The shown job counts as unchanged from now on.
    void keep();
    bool changed();

private:
    Job gather();

    const FormContext& m_context;
    std::optional<Job> m_kept;
};

} // namespace corvalith
