#pragma once

#include "form/ProposalWindows.h"

#include <QPointer>
#include <QString>

namespace corvalith {

class frmprt1;
class frmsum;
class frmvwsurvey;
struct FormContext;

// The proposal windows of the main window: the template chooser, the Proposal View screen and
// the template designer, each modeless and only brought forward when asked for while open.
class MainWindowProposalWindows : public ProposalWindows {
public:
    explicit MainWindowProposalWindows(const FormContext& context);
    ~MainWindowProposalWindows() override;

    void frmprt1() override;
    void frmvwsurvey() override;
    // The designer on the chooser's template.
    void frmsum() override;

    // The chooser's combo text: "Select Proposal Template" while none is chosen or no chooser
    // is open.
    QString chosenTemplate() const;

private:
    const FormContext& m_context;
    QPointer<corvalith::frmprt1> m_chooser;
    QPointer<corvalith::frmvwsurvey> m_view;
    QPointer<corvalith::frmsum> m_designer;
};

} // namespace corvalith
