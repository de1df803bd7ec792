#pragma once

#include <QTextCursor>

namespace corvalith {

class RichTextEditor;
struct ParagraphNumbering;

// Alignment, indents, frames, the plain paragraph, its colour, keeps, spacing, styles, numbering
// and boxes.
class ParagraphCommands {
public:
    static constexpr int IndentStep = 720; // twips

    // False for a number that is not one of these.
    static bool run(RichTextEditor& editor, int number);

    // Bullets or numbering on the selected paragraphs (the Bullets dialog's values), or off.
    static void setNumbering(RichTextEditor& editor, const ParagraphNumbering* numbering);

private:
    static void indent(RichTextEditor& editor, bool left);
    static void frameSelection(RichTextEditor& editor);
    static void editFrame(RichTextEditor& editor);
    static void color(RichTextEditor& editor);
    static void spacing(RichTextEditor& editor);
    static void style(RichTextEditor& editor);
    static void toggleNumbering(RichTextEditor& editor);
    static void outlineNumbering(RichTextEditor& editor);
    static int newListId(const RichTextEditor& editor);
};

} // namespace corvalith
