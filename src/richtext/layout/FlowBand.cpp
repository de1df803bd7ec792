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

FlowBand::FlowBand(const QTextDocument& flow, qreal top, qreal bottom) : m_flow(flow) {
    if (flow.isEmpty() || bottom < top)
        return;
    QAbstractTextDocumentLayout* layout = flow.documentLayout();
    const int start = std::max(layout->hitTest(QPointF(0, top), Qt::FuzzyHit), 0);
    const int end = std::max(layout->hitTest(QPointF(0, bottom), Qt::FuzzyHit), start);
    m_from = itemStart(flow, start);
    m_to = itemEnd(flow, end);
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
