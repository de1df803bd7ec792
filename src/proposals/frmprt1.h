#pragma once

#include "platform/ControlArray.h"

#include <QDialog>

namespace corvalith {

class ComboBox;
class CommandButton;
struct FormContext;

// The template chooser: the templates folder's files, and the buttons that open the designer
// or the Proposal View screen on the chosen one. Modeless; the list is filled once, at load.
class frmprt1 : public QDialog {
    Q_OBJECT
public:
    explicit frmprt1(const FormContext& context, QWidget* parent = nullptr);

    // Lists the templates; runs once before the window is first shown.
    void Load();

    ComboBox* cmbpath;
    ControlArray<CommandButton> vbtprt;

private:
    void vbtprtClick(int index);

    const FormContext& m_context;
};

} // namespace corvalith
