/*
 * Turns paragraph commands into changes of block formats, which SelectedParagraphs::change applies
 * to the paragraphs of the selection. Toggles take their new state from the cursor's paragraph, so
 * a mixed selection ends up alike. Commands with choices ask through a form or dialog first and
 * change nothing when it is cancelled. Frames are handled through QTextFrame instead, one pair of
 * helpers turning a frame format into a form and back. The numbering commands share the list ids
 * found in the document and a margin made for the marker.
 */
#include "richtext/editor/ParagraphCommands.h"

#include "platform/Dialogs.h"
#include "richtext/document/ParagraphNumbering.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/RichProperty.h"
#include "richtext/document/TextUnits.h"
#include "richtext/editor/CommandForms.h"
#include "richtext/editor/EditorCommand.h"
#include "richtext/editor/RichTextEditor.h"
#include "richtext/editor/SelectedParagraphs.h"
#include "richtext/layout/FlowWidths.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>

namespace corvalith {

namespace {

// The order is that of the place number in frameForm and of the positions array in frameFormatOf;
// change all three together.
const QStringList framePlaces = {QStringLiteral("In line"), QStringLiteral("Left"),
                                 QStringLiteral("Right")};
// The index is the form's choice and also picks the size in style(). Index 0, Normal, is stored as
// no style name at all.
const QStringList styleNames = {QStringLiteral("Normal"), QStringLiteral("Heading 1"),
                                QStringLiteral("Heading 2"), QStringLiteral("Heading 3")};
const QStringList lineSpacings = {QStringLiteral("Single"), QStringLiteral("1.5 lines"),
                                  QStringLiteral("Double")};

void align(RichTextEditor& editor, Qt::Alignment alignment) {
    SelectedParagraphs::change(editor.textCursor(),
                               [&](QTextBlockFormat& format) { format.setAlignment(alignment); });
}

// The paragraph frame the cursor stands in, or none (the body, or a table).
QTextFrame* paragraphFrame(const QTextCursor& cursor) {
    // The root frame is the one without a parent. A table is a QTextFrame too, so it has to be
    // ruled out by the cast; a cursor in a table inside a frame therefore gives none.
    QTextFrame* frame = cursor.currentFrame();
    if (!frame || !frame->parentFrame() || qobject_cast<QTextTable*>(frame))
        return nullptr;
    return frame;
}

// Whether the selection touches a table or a frame, which a frame cannot take in.
bool touchesTableOrFrame(const QTextCursor& cursor) {
    const QTextDocument* document = cursor.document();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    if (document->frameAt(start) != document->rootFrame() ||
        document->frameAt(end) != document->rootFrame())
        return true;
    // A table or frame can lie wholly inside the selection while both ends are in the body: a
    // selection from 10 to 50 over a table from 20 to 30 passes the test above and is caught here.
    for (const QTextFrame* child : document->rootFrame()->childFrames())
        if (child->firstPosition() <= end && child->lastPosition() >= start)
            return true;
    return false;
}

// Widths are in twips. A format without a fixed width, such as that of a new frame, is offered
// half the text width: 4680 for a text 9360 wide.
ValuesForm frameForm(const QString& title, const QTextFrameFormat& format, int textWidth) {
    const int width = format.width().type() == QTextLength::FixedLength
                          ? TextUnits::toTwips(format.width().rawValue())
                          : textWidth / 2;
    const int place = format.position() == QTextFrameFormat::FloatLeft    ? 1
                      : format.position() == QTextFrameFormat::FloatRight ? 2
                                                                          : 0;
    ValuesForm form;
    form.title = title;
    form.add(CommandForms::inches(QStringLiteral("Width"), width, 360, textWidth))
        .add(ValueField::choiceField(QStringLiteral("Position"), framePlaces, place))
        .add(ValueField::choiceField(QStringLiteral("Border"),
                                     {QStringLiteral("None"), QStringLiteral("Line")},
                                     format.border() > 0 ? 1 : 0));
    return form;
}

// The format comes in by value and only width, position and border are overwritten, so an edited
// frame keeps its other properties. The answers are read by the order of the fields in frameForm.
QTextFrameFormat frameFormatOf(const ValuesForm& answer, QTextFrameFormat format) {
    format.setWidth(QTextLength(QTextLength::FixedLength,
                                TextUnits::fromTwips(CommandForms::twips(answer.number(0)))));
    const QTextFrameFormat::Position positions[] = {
        QTextFrameFormat::InFlow, QTextFrameFormat::FloatLeft, QTextFrameFormat::FloatRight};
    format.setPosition(positions[answer.choice(1)]);
    if (answer.choice(2) == 1) {
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    } else {
        format.setBorder(0);
    }
    return format;
}

} // namespace

bool ParagraphCommands::run(RichTextEditor& editor, int number) {
    switch (number) {
    case EditorCommand::AlignLeft:
        align(editor, Qt::AlignLeft);
        return true;
    case EditorCommand::Center:
        align(editor, Qt::AlignHCenter);
        return true;
    case EditorCommand::Right:
        align(editor, Qt::AlignRight);
        return true;
    case EditorCommand::IndentLeft:
    case EditorCommand::IndentRight:
        indent(editor, number == EditorCommand::IndentLeft);
        return true;
    case EditorCommand::RemoveHangingIndent:
        // Only a negative first-line indent goes; an ordinary one stays. The left margin is
        // unchanged, so the first line moves in to stand level with the others.
        SelectedParagraphs::change(editor.textCursor(), [](QTextBlockFormat& format) {
            if (format.textIndent() < 0)
                format.setTextIndent(0);
        });
        return true;
    case EditorCommand::FrameSelection:
        frameSelection(editor);
        return true;
    case EditorCommand::EditFrame:
        editFrame(editor);
        return true;
    case EditorCommand::PlainParagraph:
        // The empty format drops alignment, indents, spacing, numbering and style name together;
        // the characters' own formats are not touched here.
        SelectedParagraphs::change(editor.textCursor(),
                                   [](QTextBlockFormat& format) { format = QTextBlockFormat(); });
        return true;
    case EditorCommand::ParagraphColor:
        color(editor);
        return true;
    case EditorCommand::KeepTogether: {
        // The cursor's paragraph decides for the whole selection: if it is kept together, the
        // property is cleared everywhere, even when others lacked it. Clearing rather than storing
        // false leaves a paragraph as if it had never been set. The next two toggles work the same
        // way.
        const bool on = !editor.textCursor().blockFormat().boolProperty(RichProperty::KeepTogether);
        SelectedParagraphs::change(editor.textCursor(), [on](QTextBlockFormat& format) {
            if (on)
                format.setProperty(RichProperty::KeepTogether, true);
            else
                format.clearProperty(RichProperty::KeepTogether);
        });
        return true;
    }
    case EditorCommand::KeepWithNext: {
        const bool on = !editor.textCursor().blockFormat().boolProperty(RichProperty::KeepWithNext);
        SelectedParagraphs::change(editor.textCursor(), [on](QTextBlockFormat& format) {
            if (on)
                format.setProperty(RichProperty::KeepWithNext, true);
            else
                format.clearProperty(RichProperty::KeepWithNext);
        });
        return true;
    }
    case EditorCommand::BoxParagraphs: {
        const bool on = !editor.textCursor().blockFormat().boolProperty(RichProperty::BoxBorder);
        SelectedParagraphs::change(editor.textCursor(), [on](QTextBlockFormat& format) {
            if (on)
                format.setProperty(RichProperty::BoxBorder, true);
            else
                format.clearProperty(RichProperty::BoxBorder);
        });
        return true;
    }
    case EditorCommand::ParagraphSpacing:
        spacing(editor);
        return true;
    case EditorCommand::ParagraphStyle:
        style(editor);
        return true;
    case EditorCommand::Numbering:
        toggleNumbering(editor);
        return true;
    case EditorCommand::OutlineNumbering:
        outlineNumbering(editor);
        return true;
    default:
        return false;
    }
}

// The limit is tested for each paragraph by itself, so one that has no room left stays put while
// others in the selection still move.
void ParagraphCommands::indent(RichTextEditor& editor, bool left) {
    const qreal width = FlowWidths::textWidth(editor.document());
    const qreal step = TextUnits::fromTwips(IndentStep);
    const qreal minimumText = TextUnits::fromTwips(720);
    SelectedParagraphs::change(editor.textCursor(), [&](QTextBlockFormat& format) {
        // Never so far that less than half an inch of the line is left for text.
        const qreal firstLine = std::max<qreal>(format.textIndent(), 0);
        // In a text 9360 twips wide, margins, first-line indent and the new step may come to 8640
        // together. A hanging indent counts as zero, as it takes no width from the lines.
        if (format.leftMargin() + format.rightMargin() + firstLine + step > width - minimumText)
            return;
        if (left)
            format.setLeftMargin(format.leftMargin() + step);
        else
            format.setRightMargin(format.rightMargin() + step);
    });
}

void ParagraphCommands::frameSelection(RichTextEditor& editor) {
    QTextCursor cursor = editor.textCursor();
    // A frame goes only around plain body paragraphs; otherwise the command ends before the form
    // is shown.
    if (touchesTableOrFrame(cursor))
        return;
    const int textWidth = TextUnits::toTwips(FlowWidths::textWidth(editor.document()));
    const auto answer =
        CommandForms::ask(frameForm(QStringLiteral("Paragraph Frame"), {}, textWidth));
    if (!answer)
        return;
    // Whole paragraphs go into the frame.
    const int start = cursor.document()->findBlock(cursor.selectionStart()).position();
    // Taken before the cursor is moved below, since moving it loses the selection.
    const QTextBlock last = cursor.document()->findBlock(cursor.selectionEnd());
    cursor.setPosition(start);
    // A block's length counts its separator, so one less stops at the end of its text: a block at
    // 20 with five characters has length 6 and ends at 25.
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    // Inserting the frame and tidying up after it undo as one step.
    cursor.beginEditBlock();
    QTextFrame* frame = cursor.insertFrame(frameFormatOf(*answer, QTextFrameFormat()));
    // Qt leaves the emptied rest of the last paragraph after the frame; the paragraph after it
    // takes its place, as in a frame read from a file.
    const QTextBlock after = cursor.document()->findBlock(frame->lastPosition() + 1);
    // A length of 1 is an empty paragraph. It is removed only if a body paragraph follows; before
    // a table or another frame, or at the end of the document, it stays.
    if (after.isValid() && after.length() == 1 && after.next().isValid() &&
        cursor.document()->frameAt(after.next().position()) == cursor.document()->rootFrame()) {
        QTextCursor empty(after);
        // Deleting the separator joins the two paragraphs. With the formats copied first, the
        // result looks like the following paragraph whichever of the two lends its format.
        empty.setBlockFormat(after.next().blockFormat());
        empty.setBlockCharFormat(after.next().charFormat());
        empty.deleteChar();
    }
    cursor.endEditBlock();
    editor.setTextCursor(cursor);
}

void ParagraphCommands::editFrame(RichTextEditor& editor) {
    QTextFrame* frame = paragraphFrame(editor.textCursor());
    if (!frame)
        return;
    const int textWidth = TextUnits::toTwips(FlowWidths::textWidth(editor.document()));
    const auto answer = CommandForms::ask(
        frameForm(QStringLiteral("Edit Paragraph Frame"), frame->frameFormat(), textWidth));
    if (!answer)
        return;
    // The frame's present format is the base, so what the form does not ask about survives.
    frame->setFrameFormat(frameFormatOf(*answer, frame->frameFormat()));
}

void ParagraphCommands::color(RichTextEditor& editor) {
    const QTextBlockFormat current = editor.textCursor().blockFormat();
    // Without a background the brush's colour would read as black, so white is shown instead.
    const QColor shown = current.hasProperty(QTextFormat::BackgroundBrush)
                             ? current.background().color()
                             : QColor(Qt::white);
    const auto chosen = Dialogs::instance().chooseColor(shown, QStringLiteral("Paragraph Color"));
    if (!chosen)
        return;
    SelectedParagraphs::change(editor.textCursor(),
                               [&](QTextBlockFormat& format) { format.setBackground(*chosen); });
}

void ParagraphCommands::spacing(RichTextEditor& editor) {
    const QTextBlockFormat current = editor.textCursor().blockFormat();
    // The limits lie halfway between the choices: 115 percent shows as single, 150 as 1.5 lines
    // and 180 as double. Line heights that are not proportional show as single.
    const int line = current.lineHeightType() == QTextBlockFormat::ProportionalHeight
                         ? (current.lineHeight() >= 175   ? 2
                            : current.lineHeight() >= 125 ? 1
                                                          : 0)
                         : 0;
    ValuesForm form;
    form.title = QStringLiteral("Paragraph Spacing");
    // A point is 20 twips, so a margin of 240 twips shows as 12; the same factor leads back below.
    form.add(ValueField::numberField(QStringLiteral("Before (pt)"),
                                     TextUnits::toTwips(current.topMargin()) / 20, 0, 144))
        .add(ValueField::numberField(QStringLiteral("After (pt)"),
                                     TextUnits::toTwips(current.bottomMargin()) / 20, 0, 144))
        .add(ValueField::choiceField(QStringLiteral("Line spacing"), lineSpacings, line));
    const auto answer = CommandForms::ask(form);
    if (!answer)
        return;
    const qreal before = TextUnits::fromTwips(answer->number(0) * 20);
    const qreal after = TextUnits::fromTwips(answer->number(1) * 20);
    const int choice = answer->choice(2);
    // All three values go to every selected paragraph, including those whose spacing differed from
    // what the form showed.
    SelectedParagraphs::change(editor.textCursor(), [&](QTextBlockFormat& format) {
        format.setTopMargin(before);
        format.setBottomMargin(after);
        // Single spacing is stored as no line height at all; both properties go, so no value
        // remains without its type.
        if (choice == 0) {
            format.clearProperty(QTextFormat::LineHeightType);
            format.clearProperty(QTextFormat::LineHeight);
        } else {
            format.setLineHeight(choice == 1 ? 150 : 200, QTextBlockFormat::ProportionalHeight);
        }
    });
}

void ParagraphCommands::style(RichTextEditor& editor) {
    QTextCursor cursor = editor.textCursor();
    const QString current = cursor.blockFormat().stringProperty(RichProperty::StyleName);
    ValuesForm form;
    form.title = QStringLiteral("Paragraph Style");
    // An absent or unknown style name gives index -1, which is raised to 0 and shows as Normal.
    form.add(ValueField::choiceField(QStringLiteral("Style"), styleNames,
                                     std::max<int>(0, int(styleNames.indexOf(current)))));
    const auto answer = CommandForms::ask(form);
    if (!answer)
        return;
    const int chosen = answer->choice(0);
    const std::vector<QTextBlock> blocks = SelectedParagraphs::of(cursor);
    // The style's name and its look are set in separate passes; the edit block makes them one step
    // to undo.
    cursor.beginEditBlock();
    SelectedParagraphs::change(cursor, [&](QTextBlockFormat& format) {
        if (chosen == 0)
            format.clearProperty(RichProperty::StyleName);
        else
            format.setProperty(RichProperty::StyleName, styleNames[chosen]);
    });
    // A heading is bold and larger; Normal text is of the document's size, not bold.
    static constexpr double sizes[] = {12, 16, 14, 12};
    // Only size and weight are set, and they are merged, so italics, colours and other character
    // properties stay. Heading 2 is choice 2 and gives 14 points in bold.
    QTextCharFormat look;
    look.setFontPointSize(sizes[chosen]);
    look.setFontWeight(chosen == 0 ? QFont::Normal : QFont::Bold);
    for (const QTextBlock& block : blocks) {
        QTextCursor text(block);
        text.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        text.mergeCharFormat(look);
        // The block's own character format is what text typed into an empty paragraph starts with,
        // so it must follow the style too.
        text.mergeBlockCharFormat(look);
    }
    cursor.endEditBlock();
}

// Looks through all blocks of the body, not just the selection, so the id is one that no numbered
// paragraph there uses: with 1 and 4 present it gives 5, and with none it gives 1.
int ParagraphCommands::newListId(const RichTextEditor& editor) {
    int highest = 0;
    const QTextDocument* body = editor.document().body();
    for (QTextBlock block = body->begin(); block.isValid(); block = block.next())
        if (const auto numbering = ParagraphNumbering::of(block.blockFormat()))
            highest = std::max(highest, numbering->listId);
    return highest + 1;
}

// A null numbering removes the numbering of the selection; otherwise the selection becomes a list
// of its own with a new id.
void ParagraphCommands::setNumbering(RichTextEditor& editor, const ParagraphNumbering* numbering) {
    if (!numbering) {
        SelectedParagraphs::change(editor.textCursor(), [](QTextBlockFormat& format) {
            // The room made for the marker goes with it.
            if (ParagraphNumbering::of(format))
                format.setLeftMargin(std::max<qreal>(
                    0, format.leftMargin() - format.doubleProperty(RichProperty::ListRoom)));
            // The stored room is read before it is cleared. It reads as 0 where none was added, so
            // a margin the paragraph had by itself is kept.
            format.clearProperty(RichProperty::ListRoom);
            ParagraphNumbering::clear(format);
        });
        return;
    }
    ParagraphNumbering applied = *numbering;
    applied.listId = newListId(editor);
    const qreal room = TextUnits::fromTwips(ParagraphCommands::IndentStep / 2);
    SelectedParagraphs::change(editor.textCursor(), [&](QTextBlockFormat& format) {
        // The marker needs room before the first line.
        if (!ParagraphNumbering::of(format)) {
            // A room value left on an unnumbered paragraph would later be taken off a margin it
            // was never added to.
            format.clearProperty(RichProperty::ListRoom);
            // The first line starts at the left margin plus a negative indent. If the room is 24,
            // a margin of 48 with an indent of -48 starts at 0 and gets it, while a margin of 48
            // without indent has enough. What is added is recorded so that removal can take off
            // exactly that.
            if (format.leftMargin() + std::min<qreal>(format.textIndent(), 0) < room) {
                format.setLeftMargin(format.leftMargin() + room);
                format.setProperty(RichProperty::ListRoom, room);
            }
        }
        applied.applyTo(format);
    });
}

void ParagraphCommands::toggleNumbering(RichTextEditor& editor) {
    // Numbering of whatever kind on the cursor's paragraph counts as on, so an outline is removed
    // as well, not turned into a plain list.
    if (ParagraphNumbering::of(editor.textCursor().blockFormat())) {
        setNumbering(editor, nullptr);
        return;
    }
    ParagraphNumbering numbering;
    numbering.kind = ParagraphNumbering::Kind::Numbering;
    numbering.style = ParagraphNumbering::Decimal;
    setNumbering(editor, &numbering);
}

void ParagraphCommands::outlineNumbering(RichTextEditor& editor) {
    const QTextCursor cursor = editor.textCursor();
    const auto current = ParagraphNumbering::of(cursor.blockFormat());
    ValuesForm form;
    form.title = QStringLiteral("Paragraph List Numbering");
    // The choice's index is the level itself. A paragraph outside an outline starts at the first,
    // and levels deeper than the form offers show as the last.
    form.add(ValueField::choiceField(
        QStringLiteral("Level"),
        {QStringLiteral("1."), QStringLiteral("1.1"), QStringLiteral("1.1.1")},
        current && current->outline ? std::min(current->level, 2) : 0));
    const auto answer = CommandForms::ask(form);
    if (!answer)
        return;
    ParagraphNumbering numbering;
    numbering.kind = ParagraphNumbering::Kind::Numbering;
    numbering.style = ParagraphNumbering::Decimal;
    numbering.outline = true;
    numbering.level = answer->choice(0);
    // An outline goes on from the one just before the selection.
    const QTextBlock before = SelectedParagraphs::of(cursor).front().previous();
    const auto previous =
        before.isValid() ? ParagraphNumbering::of(before.blockFormat()) : std::nullopt;
    // Only the paragraph directly before counts: after an outline paragraph its id is shared, but
    // a plain paragraph or an ordinary list in between begins a new list.
    numbering.listId = previous && previous->outline ? previous->listId : newListId(editor);
    const qreal room = TextUnits::fromTwips(ParagraphCommands::IndentStep / 2);
    SelectedParagraphs::change(cursor, [&](QTextBlockFormat& format) {
        // The margin is set, not added to, so repeating the command does not push the text further
        // in. Levels 0, 1 and 2 stand one, two and three rooms from the edge.
        format.setLeftMargin(room + numbering.level * room);
        if (format.textIndent() < 0)
            format.setTextIndent(0);
        numbering.applyTo(format);
    });
}

} // namespace corvalith
