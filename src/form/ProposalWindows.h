#pragma once

namespace corvalith {

// The proposal windows: the template chooser, the proposal view and the template designer.
class ProposalWindows {
public:
    virtual ~ProposalWindows() = default;

    virtual void frmprt1() = 0;
    virtual void frmvwsurvey() = 0;
    virtual void frmsum() = 0;
};

} // namespace corvalith
