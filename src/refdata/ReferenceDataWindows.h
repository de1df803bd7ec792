#pragma once

#include "form/ReferenceWindows.h"

#include <QPointer>
#include <QWidget>

namespace corvalith {

struct FormContext;

// The reference-data windows of the main window: the conversion window and the editors.
class ReferenceDataWindows : public ReferenceWindows {
public:
    explicit ReferenceDataWindows(const FormContext& context) : m_context(context) {}

    void frmunit() override;
    void frmmanual() override;
    void frmbin() override;
    void frmutility() override;
    void frmrebate() override;
    void frmari1(Conversion conversion, const std::function<void()>& loaded = {}) override;

protected:
    const FormContext& context() const { return m_context; }

private:
    const FormContext& m_context;
    QPointer<QWidget> m_rebateEditor; // the editor whose changes the panels follow
};

} // namespace corvalith
