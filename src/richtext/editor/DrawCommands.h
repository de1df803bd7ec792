#pragma once

#include <QTextCursor>

namespace corvalith {

class RichTextEditor;

// Drawing objects, pictures, the background picture and snapping their sizes.
class DrawCommands {
public:
    static constexpr int SnapStep = 180; // twips: an eighth of an inch

    // False for a number that is not one of these.
    static bool run(RichTextEditor& editor, int number);

    // Asks for a picture file and puts it at the cursor, no wider than the text.
    static bool insertPicture(RichTextEditor& editor, bool embedded);

private:
    static void insertDrawing(RichTextEditor& editor);
    static void editDrawing(RichTextEditor& editor);
    static void background(RichTextEditor& editor);
    static void pictureSize(RichTextEditor& editor);
    static void snap(RichTextEditor& editor);
    // A cursor selecting the object character at or just before the cursor whose format
    // passes the test; a null cursor when there is none.
    static QTextCursor objectAt(const QTextCursor& cursor, bool (*test)(const QTextFormat&));
};

} // namespace corvalith
