#include "richtext/editor/SelectedParagraphs.h"

#include <QTextDocument>

namespace corvalith {

std::vector<QTextBlock> SelectedParagraphs::of(const QTextCursor& cursor) {
    std::vector<QTextBlock> blocks;
    const QTextDocument* document = cursor.document();
    if (!document)
        return blocks;
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    for (QTextBlock block = document->findBlock(cursor.selectionStart()); block.isValid();
         block = block.next()) {
        blocks.push_back(block);
        if (block == last)
            break;
    }
    return blocks;
}

void SelectedParagraphs::change(const QTextCursor& cursor,
                                const std::function<void(QTextBlockFormat&)>& change) {
    const std::vector<QTextBlock> blocks = of(cursor);
    if (blocks.empty())
        return;
    QTextCursor edit(blocks.front());
    edit.beginEditBlock();
    for (const QTextBlock& block : blocks) {
        QTextBlockFormat format = block.blockFormat();
        change(format);
        QTextCursor at(block);
        at.setBlockFormat(format);
    }
    edit.endEditBlock();
}

} // namespace corvalith
