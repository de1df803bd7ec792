#include "richtext/layout/FlowBand.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFrame>

namespace corvalith {

namespace {

// The frame of the root's own flow that holds the position: a table, a framed paragraph or
// the root itself.
const QTextFrame* outermostFrame(const QTextDocument& flow, int position) {
    const QTextFrame* frame = flow.frameAt(position);
    while (frame && frame->parentFrame() && frame->parentFrame() != flow.rootFrame())
        frame = frame->parentFrame();
    return frame;
}

} // namespace

FlowBand::FlowBand(const QTextDocument& flow, qreal top, qreal bottom, int laidOutTo)
    : m_flow(flow) {
    if (flow.isEmpty() || bottom < top)
        return;
    m_from = itemStart(flow, blockAt(flow, top, laidOutTo).position());
    m_to = itemEnd(flow, std::max(blockAt(flow, bottom, laidOutTo).position(), m_from));
}

QTextBlock FlowBand::blockAt(const QTextDocument& flow, qreal y, int laidOutTo) {
    QAbstractTextDocumentLayout* layout = flow.documentLayout();
    // A paragraph without lines is not laid out yet: it counts as below every point.
    auto above = [&](int number) {
        const QTextBlock block = flow.findBlockByNumber(number);
        return block.layout()->lineCount() > 0 && layout->blockBoundingRect(block).top() <= y;
    };
    int low = 1; // the first paragraph is the answer when no other is
    const QTextBlock last = flow.findBlock(laidOutTo);
    int high = last.isValid() ? last.blockNumber() + 1 : flow.blockCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (above(middle))
            low = middle + 1;
        else
            high = middle;
    }
    return flow.findBlockByNumber(low - 1);
}

QTextBlock FlowBand::first() const {
    return m_to < 0 ? QTextBlock() : m_flow.findBlock(m_from);
}

int FlowBand::itemStart(const QTextDocument& flow, int position) {
    const QTextFrame* frame = outermostFrame(flow, position);
    if (frame && frame != flow.rootFrame())
        position = frame->firstPosition();
    const QTextBlock block = flow.findBlock(position);
    return block.isValid() ? block.position() : 0;
}

int FlowBand::itemEnd(const QTextDocument& flow, int position) {
    const QTextFrame* frame = outermostFrame(flow, position);
    if (frame && frame != flow.rootFrame())
        position = frame->lastPosition();
    const QTextBlock block = flow.findBlock(position);
    return block.isValid() ? block.position() + block.length() - 1 : flow.characterCount() - 1;
}

} // namespace corvalith
