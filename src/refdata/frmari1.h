#pragma once

#include "refdata/CommandLock.h"
#include "refdata/ConversionCommands.h"
#include "refdata/ConversionControls.h"
#include "refdata/ConversionListFill.h"

#include <QDialog>

namespace corvalith {

struct FormContext;

// The conversion window "Corvalith - Database Conversion": the user picks the makers of the
// master equipment database that the working databases hold. Created afresh at each opening
// (which fills the type-0 list) and shown modal. While a fill or a command runs it only
// repaints and refuses to close.
class frmari1 : public QDialog {
    Q_OBJECT
public:
    explicit frmari1(const FormContext& context, QWidget* parent = nullptr);
    ~frmari1() override;

    ConversionControls& controls() { return c; }
    bool isBusy() const { return m_lock.isHeld(); }

    // Chooses type 0, or type 1 (which fills the furnace makers), and shows the window modal;
    // returns when it has closed.
    void ShowARI();
    void ShowGAMA();
    // Whether a furnace's blower is variable speed: its electric share is at most 0.027. A text
    // that is not a number is Error 13; a zero has no meaning of its own here.
    static bool GAMAIsVar(const QString& eae, const QString& ef);

    // The handlers, as the controls raise them.
    void optdataClick(int index);
    void listdataClick(int index);
    void cmdoptClick(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void connectHandlers();

    ConversionControls c;
    CommandLock m_lock;
    ConversionListFill m_fill;
    ConversionCommands m_commands;
};

} // namespace corvalith
