/*
 * Builds and runs a modeless window in which a proposal template is written, with an editor
 * between a command bar and two tabs of field names. Show reuses a visible window or builds a new
 * one and reads the chosen template into the editor before it appears. After that the window
 * answers clicks: command bar keys become window actions or editor commands, and tab buttons put
 * pictures or styled field names into the document. New, Open and closing go through
 * savedOrDropped, so the question about unsaved edits has one place. A template that cannot be
 * read ends in a message, not in an exception.
 */
#include "proposals/frmsum.h"

#include "core/Error.h"
#include "form/ProposalWindows.h"
#include "platform/CommandBar.h"
#include "platform/Dialogs.h"
#include "platform/OptionGroup.h"
#include "platform/TabControl.h"
#include "platform/Twips.h"
#include "proposals/CustomerFieldNames.h"
#include "proposals/DesignerInsertion.h"
#include "proposals/DesignerList.h"
#include "proposals/DesignerOption.h"
#include "proposals/EditorToolTable.h"
#include "proposals/EquipmentFieldNames.h"
#include "proposals/ProposalCommandBar.h"
#include "proposals/ProposalGlobals.h"
#include "proposals/SystemDataFieldNames.h"
#include "proposals/TemplateFileDialog.h"
#include "proposals/frmbullet.h"
#include "proposals/frmsize.h"
#include "richtext/editor/EditorCommand.h"
#include "richtext/editor/FileCommands.h"
#include "richtext/editor/RichTextEditor.h"
#include "shell/CurrentDataFolder.h"
#include "shell/WindowRegistry.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

namespace corvalith {

namespace {

const QString SaveQuestion = QStringLiteral("Save the changes to this template?");

// Creates the control without a parent and files it under the given index, the number by which the
// handlers find it again. The layout it is placed in hands it to a parent widget, so a caller has
// to place what it gets back.
template <class Control, class... Args>
Control* make(ControlArray<Control>& array, int index, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)...);
    array.add(index, control);
    return control;
}

// The window's own rect starts at 0,0, so subtracting its centre turns the screen's centre into a
// top left corner: with the screen centre at 960,520, a window of 600 by 400 has its centre at
// 299,199 and moves to 661,321.
void centre(QWidget& window) {
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

} // namespace

// Puts the window together without reading a template; Show does that afterwards through
// Form_Load. The two pages fill cmbwp, vbtwp and optpri, so the buttons of both exist by the time
// vbtwp is connected.
frmsum::frmsum(ProposalWindows* windows, QWidget* parent)
    : QWidget(parent, Qt::Window), m_windows(windows) {
    setObjectName(Module);
    setWindowTitle(QStringLiteral("Corvalith - Report Generator"));
    // Twips are 1440 to the inch: at 96 dots per inch, 15 to a pixel, this is 632 by 453 pixels.
    resize(Twips::toPixels(9480, Qt::Horizontal), Twips::toPixels(6795, Qt::Vertical));

    ActiveBar1 = new CommandBar(this);
    ProposalCommandBar::build(*ActiveBar1, ProposalCommandBar::Window::Designer);
    Toc1 = new RichTextEditor(this);
    Toc1->setObjectName(QStringLiteral("Toc1")); // the proposal view's preview takes its document
    Toc1->setNewFileFolder(TemplateFileDialog::folder(CurrentDataFolder::path()));
    SSTab1 = new TabControl(this);
    SSTab1->addTab(customerPage(), QStringLiteral("Customer Information"));
    SSTab1->addTab(systemPage(), QStringLiteral("System Information"));
    // Maximum keeps the tabs from growing taller than their size hint; the spare height goes to
    // the editor, which has the stretch.
    SSTab1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ActiveBar1);
    layout->addWidget(Toc1, 1);
    layout->addWidget(SSTab1);

    connect(ActiveBar1, &CommandBar::toolClicked, this,
            [this](const QString& key) { ActiveBar1ToolClick(key); });
    vbtwp.connect(&CommandButton::clicked, [this](int index) { vbtwpClick(index); });
    // Show looks the window up under this name; unregistered, an open designer would not be found
    // and a second one would be built.
    WindowRegistry::instance().add(Module, this);
}

frmsum::~frmsum() = default;

// The text is set after the items, so the list opens on the given name. vbtwpClick reads the text
// and not a row, so a name typed by hand counts as well.
ComboBox* frmsum::pickList(int index, const QStringList& items, const QString& text) {
    auto* combo = make(cmbwp, index, ComboBox::Style::Editable);
    combo->setSorted(true);
    combo->addItems(items);
    combo->setText(text);
    return combo;
}

QWidget* frmsum::customerPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    using B = DesignerInsertion;
    grid->addWidget(
        pickList(DesignerList::Customer, CustomerFieldNames::listed(), QStringLiteral("Address1")),
        0, 0);
    grid->addWidget(make(vbtwp, B::CustomerData, QStringLiteral("Insert Data Fields")), 0, 1);
    grid->addWidget(make(vbtwp, B::EmbeddedPicture, QStringLiteral("Insert Embedded Picture")), 1,
                    1);
    grid->addWidget(make(vbtwp, B::LinkedPicture, QStringLiteral("Insert Linked Picture")), 2, 1);
    // Column 2 is empty. Sharing the spare width with it keeps the list from taking all of it.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

QWidget* frmsum::systemPage() {
    // options is a reference to the member pointer, so the new group is stored in systems or
    // comparisons. A caption's place gives the control's index: "System 2", at place 2, becomes
    // optpri(Existing + 2).
    auto group = [this](OptionGroup*& options, int first, const QStringList& captions) {
        options = new OptionGroup(this);
        auto* row = new QHBoxLayout;
        for (int n = 0; n < captions.size(); ++n) {
            auto* option = make(optpri, first + n, captions[n]);
            options->add(option);
            row->addWidget(option);
        }
        row->addStretch();
        // The first option starts out chosen, so a field name can be inserted before the user
        // touches the group.
        optpri(first)->setValue(true);
        return row;
    };
    auto side = [](QLayout* options, ComboBox* list, CommandButton* button) {
        auto* box = new QGroupBox;
        auto* column = new QVBoxLayout(box);
        column->addLayout(options);
        auto* row = new QHBoxLayout;
        row->addWidget(list, 1);
        row->addWidget(button);
        column->addLayout(row);
        return box;
    };
    auto* page = new QWidget;
    auto* sides = new QHBoxLayout(page);
    // C++ leaves the order in which these three arguments are evaluated open. None relies on
    // another: each fills a different control array.
    sides->addWidget(side(
        group(systems, DesignerOption::Existing,
              {QStringLiteral("Existing"), QStringLiteral("System 1"), QStringLiteral("System 2"),
               QStringLiteral("System 3")}),
        pickList(DesignerList::Equipment, EquipmentFieldNames::listed(), QStringLiteral("AFUE")),
        make(vbtwp, DesignerInsertion::EquipmentData, QStringLiteral("Insert Equipment Fields"))));
    sides->addWidget(
        side(group(comparisons, DesignerOption::Comparison1,
                   {QStringLiteral("Comparison 1"), QStringLiteral("Comparison 2"),
                    QStringLiteral("Comparison 3")}),
             pickList(DesignerList::SystemData, SystemDataFieldNames::listed(),
                      QStringLiteral("City Bin Data")),
             make(vbtwp, DesignerInsertion::SystemData, QStringLiteral("Insert Data Fields"))));
    return page;
}

// With a designer already visible, chooserText, windows and parent are ignored and its document
// stays as it is.
frmsum* frmsum::Show(const QString& chooserText, ProposalWindows* windows, QWidget* parent) {
    auto* open = qobject_cast<frmsum*>(WindowRegistry::instance().window(Module));
    // A window closed a moment ago may wait for its deletion; it is not open any more.
    if (open && open->isVisible()) {
        // A minimized window still counts as visible, and raising it would not restore it, so the
        // minimized state is cleared first.
        open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* window = new frmsum(windows, parent);
    // The window deletes itself on closing, so a caller must not use the returned pointer after
    // that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Read before the window is shown, so it appears with its template in place; the message for a
    // failed read comes up before the window does.
    window->Form_Load(chooserText);
    centre(*window);
    window->show();
    return window;
}

void frmsum::Form_Load(const QString& chooserText) {
    if (chooserText == NoTemplate)
        return;
    readTemplate(CurrentDataFolder::path() + QStringLiteral("/templates/") + chooserText);
}

// OwnFile ties the document to the file it was read from. An Error stops here, and the caller is
// not told whether the read worked.
void frmsum::readTemplate(const QString& path) {
    try {
        Toc1->readFile(path, RichTextEditor::ReadAs::OwnFile);
    } catch (const Error& error) {
        Dialogs::instance().message(error.description(), MessageButtons::Ok, MessageIcon::Critical);
    }
}

// Keys the window handles itself are tested first; the rest are looked up in the tool table, where
// one key may stand for several editor commands, run in the table's order. A key that acts on its
// own but has no branch here does nothing.
void frmsum::ActiveBar1ToolClick(const QString& key) {
    if (key == QLatin1String("mnunew"))
        newDocument();
    else if (key == QLatin1String("mnuopen"))
        openTemplate();
    else if (key == QLatin1String("mnuexit"))
        close();
    else if (key == QLatin1String("mnubullet") || key == QLatin1String("mnuformatbullets")) {
        // The bullet window is not handed an editor, as frmsize is. The target is set before each
        // opening, because the proposal view names its own editor in the same place.
        ProposalGlobals::instance().setBulletTarget(Toc1);
        frmbullet::showModal(this);
    } else if (key == QLatin1String("mnupagesize"))
        frmsize::showModal(*Toc1, this);
    else if (key == QLatin1String("mnupreview"))
        preview();
    else if (!EditorToolTable::actsOnItsOwn(key))
        for (int command : EditorToolTable::commandsOf(key))
            Toc1->runCommand(command);
}

// Cancel, or a save that did not happen, leaves the document untouched.
void frmsum::newDocument() {
    if (!savedOrDropped())
        return;
    Toc1->setDocumentText(QString());
    Toc1->runCommand(EditorCommand::NewDocument);
}

// The file is chosen before the save question is put, so a cancelled file dialog raises no
// question, and the template path changes only after both have been passed.
void frmsum::openTemplate() {
    const QString path = TemplateFileDialog::ask(CurrentDataFolder::path());
    // A cancel changes nothing; another template does not drop this one's changes unasked.
    if (path.isEmpty() || !savedOrDropped())
        return;
    ProposalGlobals::instance().setTemplatePath(path);
    readTemplate(path);
}

// The flag has to be set before the view is asked for: its load reads the flag to take the
// designer's document instead of the chooser's template, then sets it back to 0.
void frmsum::preview() {
    ProposalGlobals::instance().setShowDesigner(1);
    if (m_windows)
        m_windows->frmvwsurvey();
}

// Pictures need no field name and go straight to the editor. For the other buttons the choices of
// both tabs are gathered, and the index decides which of them make up the name.
void frmsum::vbtwpClick(int index) {
    switch (index) {
    case DesignerInsertion::LinkedPicture:
        Toc1->insertPictureFile(RichTextEditor::Picture::Linked);
        return;
    case DesignerInsertion::EmbeddedPicture:
        Toc1->insertPictureFile(RichTextEditor::Picture::Embedded);
        return;
    default:
        break;
    }
    DesignerInsertion::Choices choices;
    choices.customer = cmbwp(DesignerList::Customer)->text();
    choices.systemData = cmbwp(DesignerList::SystemData)->text();
    choices.equipment = cmbwp(DesignerList::Equipment)->text();
    // No option checked gives a negative position, which counts here as 0, Existing. The
    // comparison below goes in unclamped, because there a missing choice has a meaning of its own.
    choices.system = std::max(systems->checkedPosition(), 0);
    choices.comparison = comparisons->checkedPosition(); // none set: the third name
    if (const auto name = DesignerInsertion::fieldName(index, choices))
        insertFieldName(*name);
}

// The field style covers the name alone. It is switched off before the space goes in, so
// "Address1" stands in field style and what is typed after it is ordinary text.
void frmsum::insertFieldName(const QString& name) {
    Toc1->setFieldStyle(true);
    Toc1->insertText(name);
    Toc1->setFieldStyle(false);
    Toc1->insertText(QStringLiteral(" "));
    // Typing goes on in the document; a space must not press the button again.
    Toc1->setFocus(Qt::OtherFocusReason);
}

// True means the document may be replaced or closed, whether because nothing changed, the save
// worked, or the user gave the changes up.
bool frmsum::savedOrDropped() {
    if (!Toc1->isChanged())
        return true;
    switch (Dialogs::instance().message(SaveQuestion, MessageButtons::YesNoCancel,
                                        MessageIcon::Question)) {
    case MessageAnswer::Yes:
        // A Yes is not enough by itself: the result of the save decides, so a save that was not
        // carried out keeps the document.
        return FileCommands::save(*Toc1);
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

// Remembers the answer for the close that follows, so closeEvent does not put the same question a
// second time.
bool frmsum::mayClose() {
    m_closeAgreed = savedOrDropped();
    return m_closeAgreed;
}

void frmsum::closeCancelled() {
    m_closeAgreed = false;
}

// std::exchange reads the agreement and clears it in one step, so it serves for one close. With
// m_closeAgreed true the condition fails at once and savedOrDropped is not called; the next close
// finds it false and asks about changes again.
void frmsum::closeEvent(QCloseEvent* event) {
    // A close the user already agreed to (the program's exit asks first) asks nothing more.
    if (!std::exchange(m_closeAgreed, false) && !savedOrDropped()) {
        // An ignored close event leaves the window open, and with WA_DeleteOnClose also alive.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace corvalith
