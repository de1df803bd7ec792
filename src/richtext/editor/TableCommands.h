#pragma once

class QTextTable;

namespace corvalith {

class RichTextEditor;

// Tables: inserting one, rows and columns, splitting and merging cells, borders, colours,
// shading and alignment of cells, and the rows' keep, height and position. A table command with
// the cursor outside a table does nothing.
class TableCommands {
public:
    static constexpr int DefaultBorder = 15; // twips
    static constexpr int DefaultGap = 108;   // twips of padding in a cell

    // False for a number that is not one of these.
    static bool run(RichTextEditor& editor, int number);

private:
    static void insertTable(RichTextEditor& editor);
    static void insertRow(RichTextEditor& editor, QTextTable& table);
    static void insertColumn(RichTextEditor& editor, QTextTable& table);
    static void mergeCells(RichTextEditor& editor, QTextTable& table);
    static void borderWidth(RichTextEditor& editor, QTextTable& table);
    static void borderColor(RichTextEditor& editor, QTextTable& table);
    static void cellColor(RichTextEditor& editor, QTextTable& table);
    static void shading(RichTextEditor& editor, QTextTable& table);
    static void verticalAlignment(RichTextEditor& editor, QTextTable& table);
    static void keepRow(RichTextEditor& editor, QTextTable& table);
    static void rowHeight(RichTextEditor& editor, QTextTable& table);
    static void rowPosition(RichTextEditor& editor, QTextTable& table);
};

} // namespace corvalith
