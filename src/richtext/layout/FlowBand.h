#pragma once

#include <QTextBlock>

class QTextDocument;

namespace corvalith {

// The paragraphs of a laid out flow that may show in a band of its height: from the paragraph
// at the band's top to the one at its bottom, each widened to the whole table around it, since
// a table's cells run side by side. Asking lays the flow out as far as the band's bottom.
class FlowBand {
public:
    FlowBand(const QTextDocument& flow, qreal top, qreal bottom);

    int from() const { return m_from; }
    int to() const { return m_to; } // the last position of the last paragraph
    QTextBlock first() const;
    bool contains(const QTextBlock& block) const {
        return block.isValid() && block.position() <= m_to;
    }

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
