#pragma once

namespace corvalith {

struct FormContext;
struct MainWindowControls;

// The job buttons of "Cust. Information": "Save/Update Cust. Info" (vbtopt 2) and "Delete Cust.
// Info" (vbtopt 3), handing the work to the jobs subsystem's SaveData and DeleteData.
class JobButtons {
public:
    explicit JobButtons(const FormContext& context);

    // False when the save was refused (no Job#, or No to the question): the command ends there.
    bool SaveCustomerInfo();
    void DeleteCustomerInfo();

    // The questions both the button and the command bar's "Save" ask; true on Yes.
    static bool confirmSave(const MainWindowControls& controls);

private:
    const FormContext& m_context;
    MainWindowControls& c;
};

} // namespace corvalith
