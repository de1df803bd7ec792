#pragma once

#include "mainwindow/form/ReferenceWindows.h"

namespace corvalith {

struct FormContext;

// The reference-data windows until their room is built: the conversion window is a modal
// stand-in whose close refills the maker lists as the real one's does; the others do not open.
class DefaultReferenceWindows : public ReferenceWindows {
public:
    explicit DefaultReferenceWindows(const FormContext& context) : m_context(context) {}

    void frmunit() override {}
    void frmmanual() override {}
    void frmbin() override {}
    void frmutility() override {}
    void frmrebate() override {}
    void frmari1(Conversion conversion) override;

private:
    const FormContext& m_context;
};

} // namespace corvalith
