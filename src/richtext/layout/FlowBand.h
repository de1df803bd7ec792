#pragma once

#include <QTextBlock>
#include <limits>

class QTextDocument;

namespace corvalith {

// The paragraphs of a laid out flow that may show in a band of its height: from the paragraph
// at the band's top to the one at its bottom, each widened to the whole table around it, since
// a table's cells run side by side. Only the paragraphs that the layout has placed, up to a
// position, are looked at, and nothing is laid out.
class FlowBand {
public:
    static constexpr int Everything = std::numeric_limits<int>::max();

    FlowBand(const QTextDocument& flow, qreal top, qreal bottom, int laidOutTo = Everything);

    int from() const { return m_from; }
    int to() const { return m_to; } // the last position of the last paragraph
    QTextBlock first() const;
    bool contains(const QTextBlock& block) const {
        return block.isValid() && block.position() <= m_to;
    }

    // The last paragraph up to laidOutTo that begins at y or above it (the first if none): found
    // by halves, where Qt's own hit test would go on to the flow's end from a point between two
    // paragraphs.
    static QTextBlock blockAt(const QTextDocument& flow, qreal y, int laidOutTo = Everything);
    // The first and the last position of the paragraph, or of the whole table, that holds a
    // position of the flow.
    static int itemStart(const QTextDocument& flow, int position);
    static int itemEnd(const QTextDocument& flow, int position);

private:
    const QTextDocument& m_flow;
    int m_from = 0;
    int m_to = -1;
};

} // namespace corvalith
