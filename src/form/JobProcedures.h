#pragma once

namespace corvalith {

// The job procedures of the main window: saving, deleting, the finder, opening and the
// imports of the sibling programs' settings.
class JobProcedures {
public:
    virtual ~JobProcedures() = default;

    // True when the job was written; failures reach the caller.
    virtual bool SaveData() = 0;
    virtual void DeleteData() = 0;
    // Resets the job finder's grid and lists every job (mnuopen).
    virtual void FillAllJobs() = 0;
    // The job of the finder's selected row into the window.
    virtual void OpenJob() = 0;
    // index: an ImportButton.
    virtual void vbtlocClick(int index) = 0;
    // The job on screen counts as unchanged from now on (the end of the load).
    virtual void keepShownJob() {}
};

} // namespace corvalith
