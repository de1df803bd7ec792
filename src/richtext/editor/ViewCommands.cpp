/*
 * Turns a command number into a change of the view or of the document's headers, footers and
 * footnotes. The dispatcher returns true for its own numbers even when a form is cancelled or no
 * footnote is at the cursor, so false means only that the number is not handled here. A footnote
 * lives in two places, its text in the document and its mark in the body, tied by an id.
 */
#include "richtext/editor/ViewCommands.h"

#include "richtext/document/FootnoteMarks.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/RichProperty.h"
#include "richtext/editor/CommandForms.h"
#include "richtext/editor/EditorCommand.h"
#include "richtext/editor/PartEditorWindow.h"
#include "richtext/editor/RichTextEditor.h"

#include <QTextCursor>
#include <QTextDocument>

namespace corvalith {

bool ViewCommands::run(RichTextEditor& editor, int number) {
    switch (number) {
    case EditorCommand::PageView:
        editor.setPageView(!editor.pageView());
        return true;
    case EditorCommand::Ruler:
        editor.setRulerShown(!editor.rulerShown());
        return true;
    case EditorCommand::Zoom:
        zoom(editor);
        return true;
    case EditorCommand::FirstPageHeader:
    case EditorCommand::FirstPageFooter:
        // Asking for a first-page part already makes the first page differ, so the document counts
        // as edited before anything is typed in the window.
        editor.document().setFirstPageDiffers(true);
        editor.documentEdited();
        editor.openPartEditor(number == EditorCommand::FirstPageHeader
                                  ? PartEditorWindow::FirstHeaderTab
                                  : PartEditorWindow::FirstFooterTab);
        return true;
    case EditorCommand::EditHeadersFooters:
        editor.openPartEditor(PartEditorWindow::HeaderTab);
        return true;
    case EditorCommand::InsertFootnote:
        insertFootnote(editor);
        return true;
    case EditorCommand::EditFootnote:
        editFootnote(editor);
        return true;
    default:
        return false;
    }
}

void ViewCommands::zoom(RichTextEditor& editor) {
    ValuesForm form;
    form.title = QStringLiteral("Zoom");
    form.add(ValueField::numberField(QStringLiteral("Zoom (%)"), editor.zoom(), 25, 400));
    if (const auto answer = CommandForms::ask(form))
        editor.setZoom(int(answer->number(0)));
}

void ViewCommands::insertFootnote(RichTextEditor& editor) {
    ValuesForm form;
    form.title = QStringLiteral("Insert Footnote");
    form.add(ValueField::textField(QStringLiteral("Footnote"), QString(), 4000));
    const auto answer = CommandForms::ask(form);
    if (!answer)
        return;
    RichDocument& document = editor.document();
    // The footnote is created only after the form is answered, so cancelling leaves no empty one
    // behind.
    const int id = document.addFootnote();
    QTextCursor(document.footnote(id)).insertText(answer->text(0));
    QTextCursor cursor = editor.textCursor();
    cursor.beginEditBlock();
    // Without this the mark would replace the selected text.
    cursor.clearSelection();
    QTextCharFormat mark = cursor.charFormat();
    mark.setProperty(RichProperty::FootnoteId, id);
    mark.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    // Id 2 goes in as "3"; the renumbering that follows shares the edit block, so one undo takes
    // back both.
    cursor.insertText(QString::number(id + 1), mark);
    FootnoteMarks::renumber(*document.body());
    cursor.endEditBlock();
    // What is typed next is no part of the mark.
    QTextCharFormat after = mark;
    after.clearProperty(RichProperty::FootnoteId);
    after.setVerticalAlignment(QTextCharFormat::AlignNormal);
    cursor.setCharFormat(after);
    // The cursor is a copy: its place and typing format reach the editor only here.
    editor.setTextCursor(cursor);
    editor.documentEdited();
}

void ViewCommands::editFootnote(RichTextEditor& editor) {
    const int id = FootnoteMarks::at(editor.textCursor());
    // A negative id means no mark at the cursor; an id without a footnote is ignored too.
    if (id < 0 || !editor.document().footnote(id))
        return;
    editor.openPartEditor(PartEditorWindow::FootnoteTab, id);
}

} // namespace corvalith
