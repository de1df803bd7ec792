/*
 * Shows a proposal merged with the job's values in an editor of its own. Load picks the document,
 * the designer's or the chosen template, merges it in full, names the unknown fields and turns to
 * page view. Later clicks pass through runTool, which runs editor commands, opens another template
 * or merges again. A merge first brings the job summary up to date, then reads its values in one
 * batch and hands the editor pairs of field and value. The show-designer flag in ProposalGlobals
 * tells Load which document to take and is cleared once that is done. Agreement to drop changes
 * lasts until the document changes again.
 */
#include "proposals/frmvwsurvey.h"

#include "core/Error.h"
#include "data/SettingsFile.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/ReportProcedures.h"
#include "form/SummaryKeys.h"
#include "platform/CommandBar.h"
#include "platform/DateBox.h"
#include "platform/Dialogs.h"
#include "platform/NormalPointer.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "proposals/DesignerDocument.h"
#include "proposals/EditorToolTable.h"
#include "proposals/ProposalCommandBar.h"
#include "proposals/ProposalGlobals.h"
#include "proposals/ProposalMergeFields.h"
#include "proposals/TemplateFileDialog.h"
#include "proposals/UnknownMergeFields.h"
#include "proposals/frmbullet.h"
#include "proposals/frmsize.h"
#include "richtext/document/RichDocument.h"
#include "richtext/editor/EditorCommand.h"
#include "richtext/editor/RichTextEditor.h"
#include "shell/CurrentDataFolder.h"
#include "shell/ShowErrorBox.h"
#include "shell/WindowRegistry.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace corvalith {

namespace {

// A type mismatch is passed over: the load goes on after the step that raised it.
template <class Step> void passingOverTypeMismatch(Step step) {
    try {
        step();
    } catch (const Error& error) {
        // Other errors go on to the handler in Load, which shows them and ends the load there.
        if (error.number() != ErrorNumber::TypeMismatch)
            throw;
    }
}

} // namespace

// The context is kept as a reference, so it has to outlive the window. The document is not chosen
// here: Load does that and must be called once the window is built.
frmvwsurvey::frmvwsurvey(const FormContext& context, std::function<QString()> chosenTemplate,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context), m_chosenTemplate(std::move(chosenTemplate)) {
    setObjectName(QStringLiteral("frmvwsurvey"));
    setWindowTitle(Title);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Twips::toPixels(9480), Twips::toPixels(6765, Qt::Vertical));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The rectangle is centred first and its corner used for the move: 632 by 451 pixels lands
        // with equal margins in the area the desktop leaves free.
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ActiveBar1 = new CommandBar(this);
    ActiveBar1->setObjectName(QStringLiteral("ActiveBar1"));
    ProposalCommandBar::build(*ActiveBar1, ProposalCommandBar::Window::View);
    layout->addWidget(ActiveBar1);
    Toc1 = new RichTextEditor(this);
    Toc1->setObjectName(QStringLiteral("Toc1"));
    layout->addWidget(Toc1, 1);

    connect(ActiveBar1, &CommandBar::toolClicked, this, &frmvwsurvey::ActiveBar1ToolClick);
    watchEdits();
    connect(Toc1, &RichTextEditor::documentReplaced, this, &frmvwsurvey::watchEdits);
    WindowRegistry::instance().add(objectName(), this);
}

// The signal belongs to the body of one document, so the connection is made again for each
// document the editor takes in. Without that, edits in a new document would not withdraw an
// earlier No. contentsChanged also fires for changes made by code, so a merge that alters the text
// withdraws it too.
void frmvwsurvey::watchEdits() {
    connect(Toc1->document().body(), &QTextDocument::contentsChanged, this,
            [this] { m_dropAgreed = false; });
}

// The steps are wrapped one by one: a type mismatch while choosing still lets the merge run on the
// document the editor holds. Any other error skips the steps that remain and is shown.
void frmvwsurvey::Load() {
    try {
        passingOverTypeMismatch([&] { chooseDocument(); });
        // Cleared only after chooseDocument has read it; left at 1, the next view would look for
        // the designer's document instead of the chosen template.
        ProposalGlobals::instance().setShowDesigner(0);
        passingOverTypeMismatch([&] { FullMerge(); });
        tellUnknownFields();
        // The merge leaves the cursor after the last field it filled; the proposal is read
        // from its first line.
        QTextCursor start = Toc1->textCursor();
        start.movePosition(QTextCursor::Start);
        Toc1->setTextCursor(start);
        passingOverTypeMismatch([&] { Toc1->runCommand(EditorCommand::PageView); });
    } catch (const Error& error) {
        ShowErrorBox(error, QStringLiteral("frmvwsurvey"), QStringLiteral("Form Load Report Data"));
    }
}

// Customer values come from the main window's boxes, the rest from the summary. The same field
// list supplies the keys to read and the pairs to build, which keeps values and fields in step.
void frmvwsurvey::FullMerge() {
    const auto& fields = ProposalMergeFields::all();
    // The summary as of the last command may be older than what the window shows now.
    m_context.reports().summaryAsShown();
    const QStringList values =
        m_context.settings.readBatch(SummaryKeys::section(), ProposalMergeFields::keys(fields));
    merge(ProposalMergeFields::pairs(fields, customerValues(), values, display()));
}

// Made afresh for each merge, so it follows the controls and records as they are at that moment.
MergeDisplay frmvwsurvey::display() const {
    return MergeDisplay::of(m_context.controls, m_context.state.records);
}

// The designer's document goes first when the flag is 1. If there is none at that moment the
// editor keeps what it has, and the chooser's template is not tried.
void frmvwsurvey::chooseDocument() {
    if (ProposalGlobals::instance().showDesigner() == 1) {
        if (const RichDocument* designer = DesignerDocument::current())
            Toc1->setDocument(*designer);
        return;
    }
    // Without a callback the view behaves as if no template were chosen and stays with its empty
    // document.
    const QString chosen = m_chosenTemplate ? m_chosenTemplate() : NoTemplate;
    if (chosen == NoTemplate)
        return;
    const QString templates = QDir(CurrentDataFolder::path()).filePath(QStringLiteral("templates"));
    // A type mismatch goes on to the wrapper in Load, which passes over it silently; other errors
    // become a warning here.
    try {
        readTemplate(QDir(templates).filePath(chosen));
    } catch (const Error& error) {
        // Said, not passed over: the view then opens empty, and the merge still runs.
        if (error.number() == ErrorNumber::TypeMismatch)
            throw;
        const NormalPointer pointer; // the chooser is busy opening this view
        Dialogs::instance().message(error.description(), MessageButtons::Ok, MessageIcon::Warning);
    }
}

void frmvwsurvey::readTemplate(const QString& path) {
    // The template is a source only: the merged document gets no file of its own, so a save
    // never writes over the template.
    Toc1->readFile(path, RichTextEditor::ReadAs::Source);
}

QStringList frmvwsurvey::customerValues() const {
    const MainWindowControls& c = m_context.controls;
    // The values follow the order of customerBoxes. The date has a control of its own outside
    // txtcust, so its box number is picked out before the array is asked.
    QStringList values;
    for (const int box : ProposalMergeFields::customerBoxes())
        values << (box == ProposalMergeFields::DateBox ? c.fpddate->text()
                                                       : c.txtcust(box)->text());
    return values;
}

void frmvwsurvey::merge(const QList<DocumentMerge::Pair>& pairs) {
    Toc1->mergeFields(pairs);
}

void frmvwsurvey::RefreshScreen() {
    mergeSummary(ProposalMergeFields::refreshSet());
}

// No customer values are handed on, so the fields passed in must be ones whose value the summary
// holds.
void frmvwsurvey::mergeSummary(const QList<ProposalMergeFields::Field>& fields) {
    // Has to come before the batch is read; otherwise the merge would take the values of an
    // earlier state of the window.
    m_context.reports().summaryAsShown();
    const QStringList values =
        m_context.settings.readBatch(SummaryKeys::section(), ProposalMergeFields::keys(fields));
    merge(ProposalMergeFields::pairs(fields, {}, values, display()));
}

// The outer limit for errors of a tool: RefreshScreen and the merges throw, and an exception must
// not leave a slot and run on into Qt's event loop.
void frmvwsurvey::ActiveBar1ToolClick(const QString& tool) {
    try {
        runTool(tool);
    } catch (const Error& error) {
        ShowErrorBox(error, QStringLiteral("frmvwsurvey"), QStringLiteral("Menu Bar"));
    }
}

void frmvwsurvey::runTool(const QString& tool) {
    // New and Open replace the document: its unsaved changes are offered for saving first.
    const bool replaces = tool == QLatin1String("mnunew") || tool == QLatin1String("mnuopen");
    if (replaces && !mayClose())
        return;
    // Tools the table turns into editor commands end here. The branches below are reached only for
    // keys that actsOnItsOwn accepts, so a new branch also needs its key known to that table.
    if (!EditorToolTable::actsOnItsOwn(tool)) {
        for (const int number : EditorToolTable::commandsOf(tool))
            Toc1->runCommand(number);
        return;
    }
    if (tool == QLatin1String("mnuopen")) {
        open();
    } else if (tool == QLatin1String("mnubullet") || tool == QLatin1String("mnuformatbullets")) {
        // Set at each click, since the designer window puts its own editor in the same place.
        ProposalGlobals::instance().setBulletTarget(Toc1);
        frmbullet::showModal(this);
    } else if (tool == QLatin1String("mnupagesize")) {
        frmsize::showModal(*Toc1, this);
    } else if (tool == QLatin1String("mnurefreshscreen")) {
        RefreshScreen();
    } else if (tool == QLatin1String("mnuexit")) {
        // Goes through closeEvent, which asks about unsaved changes.
        close();
    }
}

// runTool has already asked about unsaved changes, so the document may be replaced here. An error
// from the merges is not caught and reaches the handler of the tool click.
void frmvwsurvey::open() {
    const QString path = TemplateFileDialog::ask(CurrentDataFolder::path());
    // A cancel reads nothing and merges nothing.
    if (path.isEmpty())
        return;
    ProposalGlobals& globals = ProposalGlobals::instance();
    globals.setTemplatePath(path);
    try {
        readTemplate(path);
    } catch (const Error& error) {
        // The document stays as it was.
        Dialogs::instance().message(error.description(), MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    // Unlike Load, this takes no value from the main window's boxes: the refresh set and then the
    // open set are both filled from the summary.
    RefreshScreen();
    Toc1->setScreenUpdating(true);
    globals.setShowDesigner(0);
    mergeSummary(ProposalMergeFields::openSet());
    // Comes after both merges, so the message describes the document as the user will see it.
    tellUnknownFields();
}

void frmvwsurvey::tellUnknownFields() {
    const QStringList unknown = UnknownMergeFields::in(Toc1->document());
    if (unknown.isEmpty())
        return;
    const NormalPointer pointer; // the chooser may still be busy opening this view
    Dialogs::instance().message(UnknownMergeFields::message(unknown), MessageButtons::Ok,
                                MessageIcon::Information);
}

// Serves for the program's exit, for closing, and for New and Open, so a change to its answers
// affects all of them.
bool frmvwsurvey::mayClose() {
    if (!Toc1->isChanged() || m_dropAgreed)
        return true;
    const MessageAnswer answer = Dialogs::instance().message(
        SaveQuestion, MessageButtons::YesNoCancel, MessageIcon::Question);
    if (answer == MessageAnswer::No) {
        // Remembered so that a close following the exit's question does not ask again; an edit or
        // closeCancelled takes it back.
        m_dropAgreed = true;
        return true;
    }
    if (answer != MessageAnswer::Yes)
        return false;
    // The changed flag tells whether the save took place: if the document still counts as changed
    // after the command, the window stays.
    Toc1->runCommand(EditorCommand::Save);
    return !Toc1->isChanged();
}

void frmvwsurvey::closeEvent(QCloseEvent* event) {
    if (mayClose())
        event->accept();
    else
        event->ignore();
}

} // namespace corvalith
