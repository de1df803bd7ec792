#pragma once

namespace corvalith {

class RichTextEditor;

// Clipboard, undo, character formats, page breaks and tab stops.
class EditCommands {
public:
    // False for a number that is not one of these.
    static bool run(RichTextEditor& editor, int number);

private:
    static void font(RichTextEditor& editor);
    static void fontColor(RichTextEditor& editor);
    static void toggle(RichTextEditor& editor, int number);
    static void pageBreak(RichTextEditor& editor);
    static void setTab(RichTextEditor& editor);
    static void clearTab(RichTextEditor& editor);
    static void clearAllTabs(RichTextEditor& editor);
};

} // namespace corvalith
