#pragma once

#include <QTextBlock>
#include <QTextCursor>
#include <functional>
#include <vector>

namespace corvalith {

// The paragraphs a command acts on: those the selection touches, or the cursor's.
class SelectedParagraphs {
public:
    static std::vector<QTextBlock> of(const QTextCursor& cursor);
    // Changes each one's format, as one undo step.
    static void change(const QTextCursor& cursor,
                       const std::function<void(QTextBlockFormat&)>& change);
};

} // namespace corvalith
