#pragma once

#include "mainwindow/form/ProposalWindows.h"

namespace corvalith {

// The proposal windows until their room is built: none opens.
class DefaultProposalWindows : public ProposalWindows {
public:
    void frmprt1() override {}
    void frmvwsurvey() override {}
    void frmsum() override {}
};

} // namespace corvalith
