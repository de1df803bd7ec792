/*
 * Carries out the commands that concern the document as a whole, with the dialogs they need. Both
 * ways of saving end in write, which reports a failure to the user and marks the document
 * unchanged only on success. Printing and the printer dialog share the editor's one printer,
 * fitted to the document first. The margins are checked together before the page setup is touched.
 */
#include "richtext/editor/FileCommands.h"

#include "core/Error.h"
#include "platform/Dialogs.h"
#include "richtext/document/RichDocument.h"
#include "richtext/editor/CommandForms.h"
#include "richtext/editor/EditorCommand.h"
#include "richtext/editor/RichTextEditor.h"
#include "richtext/layout/DocumentPrinter.h"
#include "richtext/rtf/RichTextFile.h"

#include <QFileInfo>
#include <QPrinter>
#include <algorithm>

namespace corvalith {

// The result tells whether the number belongs here, not whether the command succeeded: a cancelled
// save still gives true.
bool FileCommands::run(RichTextEditor& editor, int number) {
    switch (number) {
    case EditorCommand::NewDocument:
        // The empty path makes the next save ask for a name.
        editor.replaceDocument(std::make_unique<RichDocument>(), QString());
        return true;
    case EditorCommand::Save:
        save(editor);
        return true;
    case EditorCommand::SaveAs:
        saveAs(editor);
        return true;
    case EditorCommand::Print:
        print(editor);
        return true;
    case EditorCommand::PrinterSetup:
        DocumentPrinter::fitPrinter(editor.printer(), editor.document());
        Dialogs::instance().choosePrinter(editor.printer());
        return true;
    case EditorCommand::Margins:
        margins(editor);
        return true;
    default:
        return false;
    }
}

// False means that nothing was saved, whether the user cancelled or the writing failed.
bool FileCommands::save(RichTextEditor& editor) {
    if (editor.filePath().isEmpty())
        return saveAs(editor);
    return write(editor, editor.filePath());
}

bool FileCommands::saveAs(RichTextEditor& editor) {
    FileRequest request;
    request.title = QStringLiteral("Save As");
    request.filter = TemplateFilter;
    if (!editor.filePath().isEmpty()) {
        const QFileInfo current(editor.filePath());
        request.folder = current.absolutePath();
        request.fileName = current.fileName();
    } else {
        request.folder = editor.newFileFolder();
    }
    QString path = Dialogs::instance().saveFileName(request);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty()) {
        // The dialog asked about the name as typed; the name with ".rtf" is asked about here.
        path += QStringLiteral(".rtf");
        if (QFileInfo::exists(path) &&
            Dialogs::instance().message(
                QStringLiteral("The file \"%1\" already exists. Replace it?").arg(path),
                MessageButtons::YesNo, MessageIcon::Question,
                QStringLiteral("Save As")) != MessageAnswer::Yes)
            return false;
    }
    // The editor takes the new path only after the file is written, so a failed attempt leaves it
    // with its former file.
    if (!write(editor, path))
        return false;
    editor.setFilePath(path);
    return true;
}

// An Error is shown here and becomes false, so callers need no message of their own; other
// exceptions pass through.
bool FileCommands::write(RichTextEditor& editor, const QString& path) {
    try {
        RichTextFile::write(path, editor.document());
    } catch (const Error& error) {
        Dialogs::instance().message(error.description(), MessageButtons::Ok, MessageIcon::Critical);
        return false;
    }
    editor.markUnchanged();
    return true;
}

bool FileCommands::print(RichTextEditor& editor) {
    QPrinter& printer = editor.printer();
    // Fitting comes before the dialog, so it does not overwrite what the user chooses there.
    DocumentPrinter::fitPrinter(printer, editor.document());
    if (!Dialogs::instance().choosePrinter(printer))
        return false;
    if (DocumentPrinter::print(editor.document(), printer))
        return true;
    // When the output goes to a file, the message names that file instead of the printer. A
    // cancelled dialog gives false too, but without a message.
    Dialogs::instance().message(QStringLiteral("The document could not be printed on \"%1\".")
                                    .arg(printer.outputFileName().isEmpty()
                                             ? printer.printerName()
                                             : printer.outputFileName()),
                                MessageButtons::Ok, MessageIcon::Critical);
    return false;
}

void FileCommands::margins(RichTextEditor& editor) {
    PageSetup& page = editor.document().page();
    // Whatever the margins, an inch of text remains across and down.
    const int across = std::max(page.width - 1440, 0);
    // A page smaller than an inch gives 0 rather than a negative upper limit for the fields.
    const int down = std::max(page.height - 1440, 0);
    ValuesForm form;
    form.title = QStringLiteral("Page Margins");
    form.add(CommandForms::inches(QStringLiteral("Left"), page.left, 0, across))
        .add(CommandForms::inches(QStringLiteral("Right"), page.right, 0, across))
        .add(CommandForms::inches(QStringLiteral("Top"), page.top, 0, down))
        .add(CommandForms::inches(QStringLiteral("Bottom"), page.bottom, 0, down));
    const auto answer = CommandForms::ask(form);
    if (!answer)
        return;
    // The answers are read by the order in which the fields were added: left, right, top, bottom.
    const int left = CommandForms::twips(answer->number(0));
    const int right = CommandForms::twips(answer->number(1));
    const int top = CommandForms::twips(answer->number(2));
    const int bottom = CommandForms::twips(answer->number(3));
    // Each field alone may reach the limit, so the pairs are checked as sums. On a page 12240
    // twips wide the limit is 10800: two margins of 1800 pass, two of 6000 do not.
    if (left + right > across || top + bottom > down) {
        Dialogs::instance().message(
            QStringLiteral("The margins leave less than an inch of the page for the text."),
            MessageButtons::Ok, MessageIcon::Warning, QStringLiteral("Page Margins"));
        return;
    }
    page.left = left;
    page.right = right;
    page.top = top;
    page.bottom = bottom;
    // The margins are set straight in the page setup, not through a text cursor, so the editor is
    // told of the change here.
    editor.documentEdited();
}

} // namespace corvalith
