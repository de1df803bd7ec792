#pragma once

namespace corvalith {

class JobWindow;

// "Delete Cust. Info": deletes the jobs selected in the job finder.
class JobDeletion {
public:
    explicit JobDeletion(JobWindow& window);

    // Asks with the selected Job#s, deletes every row of those jobs in one transaction and
    // refreshes the finder. Failures are thrown on to the command's handler.
    void DeleteData();

private:
    JobWindow& m_window;
};

} // namespace corvalith
