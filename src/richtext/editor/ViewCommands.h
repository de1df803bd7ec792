#pragma once

namespace corvalith {

class RichTextEditor;

// The views (page view, ruler, zoom) and the headers, footers and footnotes.
class ViewCommands {
public:
    // False for a number that is not one of these.
    static bool run(RichTextEditor& editor, int number);

private:
    static void zoom(RichTextEditor& editor);
    static void insertFootnote(RichTextEditor& editor);
    static void editFootnote(RichTextEditor& editor);
};

} // namespace corvalith
