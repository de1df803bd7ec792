#pragma once

#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/OptionButton.h"
#include "shell/CloseConsent.h"

#include <QWidget>

class QCloseEvent;

namespace corvalith {

class CommandBar;
class OptionGroup;
class ProposalWindows;
class RichTextEditor;
class TabControl;

// The template designer: a proposal template written in the editor, merge field names and
// pictures inserted from two tabs, the template saved by the editor's own commands and handed
// whole to the proposal view for a preview. Modeless; its document lives in Toc1 only.
class frmsum : public QWidget, public CloseConsent {
    Q_OBJECT
public:
    static inline const QString Module = QStringLiteral("frmsum");
    // The chooser's text while no template is chosen.
    static inline const QString NoTemplate = QStringLiteral("Select Proposal Template");

    // windows shows the proposal view for Print Preview; without them the preview only sets
    // the show-designer flag.
    explicit frmsum(ProposalWindows* windows = nullptr, QWidget* parent = nullptr);
    ~frmsum() override;

    // Brings the open designer forward with its document; else builds one, loads it with the
    // chooser's text and shows it.
    static frmsum* Show(const QString& chooserText, ProposalWindows* windows = nullptr,
                        QWidget* parent = nullptr);

    // The chooser's template read into the editor as the document's own file, or an empty
    // document for NoTemplate; a template that cannot be read is named in a message and the
    // designer opens empty.
    void Form_Load(const QString& chooserText);
    void ActiveBar1ToolClick(const QString& key);
    // DesignerInsertion's buttons: the customer, system data and equipment field names, a linked
    // and an embedded picture; any other index does nothing.
    void vbtwpClick(int index);

    // Asks about a template changed since its last read or save: Yes saves it (through Save As
    // without a file), No drops it; false when the user keeps the window (Cancel, or a save
    // that did not happen).
    bool mayClose() override;
    // The exit was stopped by a window asked later: the next close asks again.
    void closeCancelled() override;

    CommandBar* ActiveBar1 = nullptr;
    RichTextEditor* Toc1 = nullptr;
    TabControl* SSTab1 = nullptr;
    ControlArray<ComboBox> cmbwp;       // DesignerList
    ControlArray<CommandButton> vbtwp;  // DesignerInsertion::Button
    ControlArray<OptionButton> optpri;  // DesignerOption
    OptionGroup* systems = nullptr;     // Existing to System 3
    OptionGroup* comparisons = nullptr; // Comparison 1 to 3

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* customerPage();
    QWidget* systemPage();
    ComboBox* pickList(int index, const QStringList& items, const QString& text);
    void insertFieldName(const QString& name);
    bool savedOrDropped();
    void newDocument();
    void openTemplate();
    void readTemplate(const QString& path);
    void preview();

    ProposalWindows* m_windows;
    bool m_closeAgreed = false;
};

} // namespace corvalith
