#pragma once

#include "proposals/ProposalMergeFields.h"
#include "shell/CloseConsent.h"

#include <QWidget>
#include <functional>

namespace corvalith {

class CommandBar;
class RichTextEditor;
struct FormContext;

// The Proposal View screen: a proposal template, or the designer's document, merged with the
// job. Its load reads the job summary, chooses the document and merges every field; its
// command bar prints, saves, opens another template and merges again. Modeless; the merged
// document is the view's own, and the template it came from is never written.
class frmvwsurvey : public QWidget, public CloseConsent {
    Q_OBJECT
public:
    static inline const QString Title = QStringLiteral("Corvalith - View");
    static inline const QString NoTemplate = QStringLiteral("Select Proposal Template");
    static inline const QString SaveQuestion = QStringLiteral("Save the changes to this proposal?");

    // chosenTemplate gives the chooser's combo text at the load.
    frmvwsurvey(const FormContext& context, std::function<QString()> chosenTemplate,
                QWidget* parent = nullptr);

    // Runs once before the window is first shown: the document chosen, then the full merge and
    // the page view.
    void Load();
    // The full merge: all 192 fields, the customer's from the main window's boxes as they are
    // now, the others from the job summary.
    void FullMerge();
    // The refresh merge: the 148 job fields into the document as it stands. Throws its
    // failures to the caller.
    void RefreshScreen();
    // The command bar's click.
    void ActiveBar1ToolClick(const QString& tool);

    RichTextEditor* Toc1;
    CommandBar* ActiveBar1;

    // Asks "Save the changes to this proposal?" when the document was changed since it was
    // merged or saved; Cancel, or a save that did not happen, keeps the window. New and Open
    // ask it too before they replace the document.
    bool mayClose() override;
    // The exit was stopped by another window: the next close asks again.
    void closeCancelled() override { m_dropAgreed = false; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void runTool(const QString& tool);
    void chooseDocument();
    void readTemplate(const QString& path);
    void merge(const QList<DocumentMerge::Pair>& pairs);
    // The fields, all taken from the job summary.
    void mergeSummary(const QList<ProposalMergeFields::Field>& fields);
    QStringList customerValues() const;
    MergeDisplay display() const;
    void open();
    // Names the fields of the document that no merge fills; the document keeps them.
    void tellUnknownFields();
    void watchEdits();

    const FormContext& m_context;
    std::function<QString()> m_chosenTemplate;
    // The user agreed to drop the changes made so far.
    bool m_dropAgreed = false;
};

} // namespace corvalith
