#pragma once

#include <vector>

class QTextCursor;
class QTextDocument;

namespace corvalith {

// The marks of the footnotes in the body: runs whose FootnoteId names their note.
class FootnoteMarks {
public:
    struct Mark {
        int start = 0;
        int end = 0;
        int id = 0;
    };

    static std::vector<Mark> of(const QTextDocument& body);
    // Numbers the marks 1, 2, ... in the order they stand in the body.
    static void renumber(QTextDocument& body);
    // The id of the note whose mark is at or just before the cursor; -1 for none.
    static int at(const QTextCursor& cursor);
};

} // namespace corvalith
