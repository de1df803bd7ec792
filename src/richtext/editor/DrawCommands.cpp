#include "richtext/editor/DrawCommands.h"

#include "richtext/document/DocumentPicture.h"
#include "richtext/document/DrawingObject.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/TextUnits.h"
#include "richtext/editor/CommandForms.h"
#include "richtext/editor/EditorCommand.h"
#include "richtext/editor/PictureFile.h"
#include "richtext/editor/RichTextEditor.h"
#include "richtext/layout/FlowWidths.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace corvalith {

namespace {

const QStringList shapeKinds = {QStringLiteral("Rectangle"), QStringLiteral("Ellipse"),
                                QStringLiteral("Line"), QStringLiteral("Text box")};

bool isDrawing(const QTextFormat& format) {
    return DrawingObject::of(format).has_value();
}

bool isPicture(const QTextFormat& format) {
    return format.isImageFormat();
}

constexpr int MaxShapeTwips = 22 * 1440;

ValuesForm drawingForm(const QString& title, const DrawingObject& object) {
    ValuesForm form;
    form.title = title;
    form.add(ValueField::choiceField(QStringLiteral("Kind"), shapeKinds, int(object.kind)))
        .add(CommandForms::inches(QStringLiteral("Width"), object.width, 15, MaxShapeTwips))
        .add(CommandForms::inches(QStringLiteral("Height"), object.height, 15, MaxShapeTwips))
        .add(ValueField::numberField(QStringLiteral("Line width (pt)"), object.lineWidth / 20.0, 0,
                                     12, 2))
        .add(ValueField::textField(QStringLiteral("Text"), object.text, 1000));
    return form;
}

DrawingObject drawingOf(const ValuesForm& answer, DrawingObject object) {
    object.kind = DrawingObject::Kind(answer.choice(0));
    object.width = CommandForms::twips(answer.number(1));
    object.height = CommandForms::twips(answer.number(2));
    object.lineWidth = int(std::lround(answer.number(3) * 20));
    object.text = answer.text(4);
    return object;
}

int snapped(int twips) {
    return std::max(DrawCommands::SnapStep,
                    int(std::lround(double(twips) / DrawCommands::SnapStep)) *
                        DrawCommands::SnapStep);
}

} // namespace

bool DrawCommands::run(RichTextEditor& editor, int number) {
    switch (number) {
    case EditorCommand::InsertDrawing:
        insertDrawing(editor);
        return true;
    case EditorCommand::EditDrawing:
        editDrawing(editor);
        return true;
    case EditorCommand::BackgroundPicture:
        background(editor);
        return true;
    case EditorCommand::InsertPicture:
        insertPicture(editor, true);
        return true;
    case EditorCommand::PictureSize:
        pictureSize(editor);
        return true;
    case EditorCommand::SnapToGrid:
        snap(editor);
        return true;
    default:
        return false;
    }
}

bool DrawCommands::insertPicture(RichTextEditor& editor, bool embedded) {
    auto picture = PictureFile::ask(QStringLiteral("Insert Picture"), embedded);
    if (!picture)
        return false;
    const int width = TextUnits::toTwips(FlowWidths::textWidth(editor.document()));
    if (picture->width > width) {
        picture->height = int(std::lround(double(picture->height) * width / picture->width));
        picture->width = width;
    }
    QTextCursor cursor = editor.textCursor();
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), picture->toFormat());
    editor.setTextCursor(cursor);
    return true;
}

QTextCursor DrawCommands::objectAt(const QTextCursor& cursor, bool (*test)(const QTextFormat&)) {
    const QTextDocument* document = cursor.document();
    for (int position : {cursor.position(), cursor.position() - 1}) {
        if (position < 0 || document->characterAt(position) != QChar::ObjectReplacementCharacter)
            continue;
        QTextCursor object(const_cast<QTextDocument*>(document));
        object.setPosition(position);
        object.setPosition(position + 1, QTextCursor::KeepAnchor);
        if (test(object.charFormat()))
            return object;
    }
    return {};
}

void DrawCommands::insertDrawing(RichTextEditor& editor) {
    const auto answer =
        CommandForms::ask(drawingForm(QStringLiteral("Insert Drawing Object"), DrawingObject()));
    if (!answer)
        return;
    QTextCursor cursor = editor.textCursor();
    cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                      drawingOf(*answer, DrawingObject()).toFormat());
    editor.setTextCursor(cursor);
}

void DrawCommands::editDrawing(RichTextEditor& editor) {
    QTextCursor object = objectAt(editor.textCursor(), isDrawing);
    if (object.isNull())
        return;
    const DrawingObject current = *DrawingObject::of(object.charFormat());
    const auto answer =
        CommandForms::ask(drawingForm(QStringLiteral("Edit Drawing Object"), current));
    if (!answer)
        return;
    object.setCharFormat(drawingOf(*answer, current).toFormat());
}

void DrawCommands::background(RichTextEditor& editor) {
    auto picture = PictureFile::ask(QStringLiteral("Background Picture"), true);
    if (!picture)
        return;
    const PageSetup& page = editor.document().page();
    picture->width = page.width;
    picture->height = page.height;
    editor.document().setBackground(std::move(picture));
    editor.documentEdited();
}

void DrawCommands::pictureSize(RichTextEditor& editor) {
    QTextCursor object = objectAt(editor.textCursor(), isPicture);
    if (object.isNull())
        return;
    DocumentPicture picture = *DocumentPicture::of(object.charFormat());
    ValuesForm form;
    form.title = QStringLiteral("Picture Size");
    form.add(CommandForms::inches(QStringLiteral("Width"), picture.width, 15, MaxShapeTwips))
        .add(CommandForms::inches(QStringLiteral("Height"), picture.height, 15, MaxShapeTwips));
    const auto answer = CommandForms::ask(form);
    if (!answer)
        return;
    picture.width = CommandForms::twips(answer->number(0));
    picture.height = CommandForms::twips(answer->number(1));
    object.setCharFormat(picture.toFormat());
}

void DrawCommands::snap(RichTextEditor& editor) {
    QTextDocument* body = editor.document().body();
    struct Change {
        int start;
        int end;
        QTextCharFormat format;
    };
    std::vector<Change> changes;
    for (QTextBlock block = body->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            QTextCharFormat resized;
            if (auto picture = DocumentPicture::of(format)) {
                picture->width = snapped(picture->width);
                picture->height = snapped(picture->height);
                resized = picture->toFormat();
            } else if (auto object = DrawingObject::of(format)) {
                object->width = snapped(object->width);
                object->height = snapped(object->height);
                resized = object->toFormat();
            } else {
                continue;
            }
            if (resized != format)
                changes.push_back(
                    {fragment.position(), fragment.position() + fragment.length(), resized});
        }
    }
    if (changes.empty())
        return;
    QTextCursor cursor(body);
    cursor.beginEditBlock();
    for (const Change& change : changes) {
        cursor.setPosition(change.start);
        cursor.setPosition(change.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.format);
    }
    cursor.endEditBlock();
}

} // namespace corvalith
