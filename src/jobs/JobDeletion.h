#pragma once

namespace corvalith {

struct FormContext;

// "Delete Cust. Info": deletes the jobs selected in the job finder.
class JobDeletion {
public:
    explicit JobDeletion(const FormContext& context);

    // Asks with the selected Job#s, deletes every row of those jobs in one transaction and
    // refreshes the finder. Failures are thrown on to the command's handler.
    void DeleteData();

private:
    const FormContext& m_context;
};

} // namespace corvalith
