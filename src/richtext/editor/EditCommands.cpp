/*
 * Carries out commands on the text of the editor's QTextEdit, with run() matching a command number
 * to one handler. Handlers that need values ask for them first and leave the text as it was when
 * the answer is cancelled. Character commands fill a format with just the properties to change and
 * merge it, so the rest of the formatting survives. Tab commands rewrite the tab list in the block
 * format of the selected paragraphs through SelectedParagraphs::change. Nothing is remembered
 * between calls.
 */
#include "richtext/editor/EditCommands.h"

#include "core/Numbers.h"
#include "platform/Dialogs.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/TextUnits.h"
#include "richtext/editor/CommandForms.h"
#include "richtext/editor/EditorCommand.h"
#include "richtext/editor/RichTextEditor.h"
#include "richtext/editor/SelectedParagraphs.h"
#include "richtext/layout/FlowWidths.h"

#include <QTextEdit>
#include <algorithm>

namespace corvalith {

namespace {

// The index in this list is the kind that tabType() and tabText() work with, so the three must
// keep the same order.
const QStringList tabKinds = {QStringLiteral("Left"), QStringLiteral("Centre"),
                              QStringLiteral("Right"), QStringLiteral("Decimal")};

// An index outside 1 to 3 gives a left tab.
QTextOption::TabType tabType(int kind) {
    switch (kind) {
    case 1:
        return QTextOption::CenterTab;
    case 2:
        return QTextOption::RightTab;
    case 3:
        return QTextOption::DelimiterTab;
    default:
        return QTextOption::LeftTab;
    }
}

QString tabText(const QTextOption::Tab& tab) {
    const int kind = tab.type == QTextOption::CenterTab      ? 1
                     : tab.type == QTextOption::RightTab     ? 2
                     : tab.type == QTextOption::DelimiterTab ? 3
                                                             : 0;
    return QStringLiteral("%1 in %2")
        .arg(numbers::plainText(
                 numbers::roundHalfEven(TextUnits::toTwips(tab.position) / 1440.0, 3)),
             tabKinds[kind]);
}

// Applies a character format to the selection, or to what is typed next at the cursor.
void mergeCharacters(RichTextEditor& editor, const QTextCharFormat& format) {
    editor.textEdit()->mergeCurrentCharFormat(format);
}

} // namespace

// True means the number was recognised, even when the user cancelled the dialog and nothing
// changed.
bool EditCommands::run(RichTextEditor& editor, int number) {
    QTextEdit* edit = editor.textEdit();
    switch (number) {
    case EditorCommand::Cut:
        edit->cut();
        return true;
    case EditorCommand::Copy:
        edit->copy();
        return true;
    case EditorCommand::Paste:
        edit->paste();
        return true;
    case EditorCommand::Undo:
        edit->undo();
        return true;
    case EditorCommand::Redo:
        edit->redo();
        return true;
    case EditorCommand::Font:
        font(editor);
        return true;
    case EditorCommand::FontColor:
        fontColor(editor);
        return true;
    // One handler serves all three and tells them apart by the number.
    case EditorCommand::Bold:
    case EditorCommand::Italic:
    case EditorCommand::Underline:
        toggle(editor, number);
        return true;
    case EditorCommand::PageBreak:
        pageBreak(editor);
        return true;
    case EditorCommand::SetTab:
        setTab(editor);
        return true;
    case EditorCommand::ClearTab:
        clearTab(editor);
        return true;
    case EditorCommand::ClearAllTabs:
        clearAllTabs(editor);
        return true;
    default:
        return false;
    }
}

void EditCommands::font(RichTextEditor& editor) {
    const QTextCharFormat current = editor.textCursor().charFormat();
    // resolve() fills what the text's own format leaves open from the document's default font, so
    // the dialog starts with a complete font.
    const QFont shown = current.font().resolve(editor.document().body()->defaultFont());
    const auto chosen = Dialogs::instance().chooseFont(shown);
    if (!chosen)
        return;
    QTextCharFormat format;
    format.setFontFamilies({chosen->family()});
    // A font sized in pixels reports a point size of -1; the text then keeps the size it has.
    if (chosen->pointSizeF() > 0)
        format.setFontPointSize(chosen->pointSizeF());
    format.setFontWeight(chosen->weight());
    format.setFontItalic(chosen->italic());
    format.setFontUnderline(chosen->underline());
    format.setFontStrikeOut(chosen->strikeOut());
    mergeCharacters(editor, format);
}

void EditCommands::fontColor(RichTextEditor& editor) {
    const QTextCharFormat current = editor.textCursor().charFormat();
    // Text without a colour of its own opens the dialog at black.
    const QColor shown = current.hasProperty(QTextFormat::ForegroundBrush)
                             ? current.foreground().color()
                             : Qt::black;
    const auto chosen = Dialogs::instance().chooseColor(shown, QStringLiteral("Font Color"));
    if (!chosen)
        return;
    QTextCharFormat format;
    format.setForeground(*chosen);
    mergeCharacters(editor, format);
}

// The new state is worked out once, from the format at the cursor, and merged into the whole
// selection, so a mixed selection comes out uniform.
void EditCommands::toggle(RichTextEditor& editor, int number) {
    const QTextCharFormat current = editor.textCursor().charFormat();
    QTextCharFormat format;
    if (number == EditorCommand::Bold)
        format.setFontWeight(current.fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
    else if (number == EditorCommand::Italic)
        format.setFontItalic(!current.fontItalic());
    else
        format.setFontUnderline(!current.fontUnderline());
    mergeCharacters(editor, format);
}

void EditCommands::pageBreak(RichTextEditor& editor) {
    QTextCursor cursor = editor.textCursor();
    // Removing the selection, splitting the paragraph and setting the break become a single undo
    // step.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertBlock();
    // The new block starts with the format of the one it was split from; changing a copy keeps its
    // alignment and indents.
    QTextBlockFormat format = cursor.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
    cursor.endEditBlock();
    // The edits moved a local cursor, so the editor is given its position after the break.
    editor.setTextCursor(cursor);
}

void EditCommands::setTab(RichTextEditor& editor) {
    // The text width, in twips, is passed as the upper limit for the position.
    const int width = TextUnits::toTwips(FlowWidths::textWidth(editor.document()));
    ValuesForm form;
    form.title = QStringLiteral("Tab Set");
    form.add(CommandForms::inches(QStringLiteral("Position"), 720, 0, width))
        .add(ValueField::choiceField(QStringLiteral("Alignment"), tabKinds, 0));
    const auto answer = CommandForms::ask(form);
    if (!answer)
        return;
    const qreal position = TextUnits::fromTwips(CommandForms::twips(answer->number(0)));
    const QTextOption::TabType type = tabType(answer->choice(1));
    SelectedParagraphs::change(editor.textCursor(), [&](QTextBlockFormat& format) {
        QList<QTextOption::Tab> tabs = format.tabPositions();
        // A stop less than half a layout unit away counts as the same one and is replaced: with a
        // new stop at 48, one at 48.2 goes and one at 48.5 stays.
        tabs.removeIf(
            [&](const QTextOption::Tab& tab) { return std::abs(tab.position - position) < 0.5; });
        // Only a decimal tab carries a delimiter, the point its numbers line up on.
        tabs.append(QTextOption::Tab(position, type,
                                     type == QTextOption::DelimiterTab ? QChar(u'.') : QChar()));
        // The new stop was appended at the end; sorting puts it in its place from left to right.
        std::sort(tabs.begin(), tabs.end(),
                  [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
                      return a.position < b.position;
                  });
        format.setTabPositions(tabs);
    });
}

void EditCommands::clearTab(RichTextEditor& editor) {
    // The choices come from the cursor's paragraph alone; when it has no stops, no dialog opens.
    const QList<QTextOption::Tab> tabs = editor.textCursor().blockFormat().tabPositions();
    if (tabs.isEmpty())
        return;
    QStringList names;
    for (const QTextOption::Tab& tab : tabs)
        names << tabText(tab);
    ValuesForm form;
    form.title = QStringLiteral("Tab Clear");
    form.add(ValueField::choiceField(QStringLiteral("Tab stop"), names, 0));
    const auto answer = CommandForms::ask(form);
    if (!answer)
        return;
    // The names were added in the order of the tabs, so the chosen index fits both lists.
    const qreal position = tabs[answer->choice(0)].position;
    SelectedParagraphs::change(editor.textCursor(), [&](QTextBlockFormat& format) {
        QList<QTextOption::Tab> kept = format.tabPositions();
        // Selected paragraphs may hold different stops, so each is searched by position, with the
        // tolerance setTab() uses, and not by index.
        kept.removeIf(
            [&](const QTextOption::Tab& tab) { return std::abs(tab.position - position) < 0.5; });
        format.setTabPositions(kept);
    });
}

void EditCommands::clearAllTabs(RichTextEditor& editor) {
    SelectedParagraphs::change(editor.textCursor(), [](QTextBlockFormat& format) {
        // Removing the property, rather than storing an empty list, leaves the paragraph with the
        // default stops.
        format.clearProperty(QTextFormat::TabPositions);
    });
}

} // namespace corvalith
