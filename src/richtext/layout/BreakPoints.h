#pragma once

#include <QtGlobal>
#include <limits>
#include <vector>

class QTextBlock;
class QTextDocument;

namespace corvalith {

// What the body's layout allows a page break at. Candidates are the tops of lines and of table
// rows; a candidate inside a line or a row's head is never taken, one inside a kept paragraph,
// a kept row or a paragraph kept with the next only when nothing else fits. Layout units.
// Of a part of the body, they hold down to where the paragraphs that follow could change them.
class BreakPoints {
public:
    struct Mark {
        qreal lineBottom = 0;
        int footnote = 0;
    };

    // The whole body, laid out first.
    explicit BreakPoints(const QTextDocument& body);
    // The paragraphs from the one at position from to the one at to, tables whole, as the
    // body's layout has placed them (it must reach to).
    BreakPoints(const QTextDocument& body, int from, int to);

    // Sorted, distinct.
    const std::vector<qreal>& candidates() const { return m_candidates; }
    // Tops of paragraphs that begin a page, sorted.
    const std::vector<qreal>& forced() const { return m_forced; }
    // Footnote marks by the bottom of their line, sorted.
    const std::vector<Mark>& marks() const { return m_marks; }
    qreal end() const { return m_end; }
    // How far down the candidates are final: the whole body's everywhere, a part's above the
    // first line of its last paragraph.
    qreal settled() const { return m_settled; }

    // Whether a break at candidate index i cuts no line (relaxed) and no keep either (strict).
    bool allowed(size_t i, bool strict) const;
    // The bottom of what lies above candidate i.
    qreal contentAbove(size_t i) const { return m_above[i]; }

private:
    struct Span {
        qreal top;
        qreal bottom;
    };
    void addBlock(const QTextDocument& body, const QTextBlock& block, int to);
    void addTables(const QTextDocument& body, int from, int to);
    static std::vector<bool> inside(const std::vector<qreal>& points, std::vector<Span> spans);

    std::vector<Span> m_lines;
    std::vector<Span> m_keeps;
    std::vector<qreal> m_candidates;
    std::vector<qreal> m_forced;
    std::vector<Mark> m_marks;
    std::vector<qreal> m_above;
    std::vector<bool> m_cutsLine;
    std::vector<bool> m_cutsKeep;
    qreal m_end = 0;
    qreal m_settled = std::numeric_limits<qreal>::max();
};

} // namespace corvalith
