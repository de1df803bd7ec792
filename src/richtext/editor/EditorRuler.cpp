/*
 * Paints the ruler afresh on each paint event and keeps no state but the reference to its editor.
 * The zoom, the page setup and the cursor's paragraph are read from the editor every time, and the
 * document's lengths are turned into widget pixels by one origin and one scale. The page strip
 * goes down first, then ticks and numbers, then the indent and tab marks, so later marks lie over
 * earlier ones.
 */
#include "richtext/editor/EditorRuler.h"

#include "richtext/document/RichDocument.h"
#include "richtext/document/TextUnits.h"
#include "richtext/editor/EditorCanvas.h"
#include "richtext/editor/RichTextEditor.h"
#include "richtext/layout/FlowWidths.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

namespace corvalith {

EditorRuler::EditorRuler(RichTextEditor& editor) : QWidget(&editor), m_editor(editor) {
    setAutoFillBackground(true);
}

QSize EditorRuler::sizeHint() const {
    return {200, fontMetrics().height() + 14};
}

void EditorRuler::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    EditorCanvas* canvas = m_editor.canvas();
    const qreal scale = canvas->zoom() / 100.0;
    const QTextBlock block = m_editor.textCursor().block();
    const qreal blockTop =
        m_editor.document().body()->documentLayout()->blockBoundingRect(block).top();
    // The text's left edge, where the ruler's 0 stands, in this widget.
    const qreal origin =
        mapFrom(&m_editor, canvas->viewport()->mapTo(&m_editor, QPoint(0, 0))).x() +
        canvas->toViewport(QPointF(0, blockTop)).x();
    const PageSetup& page = m_editor.document().page();
    // The layout counts 96 units to the inch, so at 150 percent zoom an inch takes 144 pixels.
    const qreal inch = 96 * scale;
    const qreal left = origin - TextUnits::fromTwips(page.left) * scale;
    const qreal textWidth = FlowWidths::textWidth(m_editor.document()) * scale;
    const qreal right = origin + textWidth + TextUnits::fromTwips(page.right) * scale;

    const int h = height();
    painter.fillRect(rect(), palette().window());
    // The grey strip spans the page between its outer edges; the white one laid over it leaves
    // just the margins grey.
    painter.fillRect(QRectF(left, 2, right - left, h - 4), QColor(0xD8, 0xDB, 0xE0));
    painter.fillRect(QRectF(origin, 2, textWidth, h - 4), Qt::white);
    painter.setPen(Qt::black);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    painter.setFont(small);
    // An eighth of an inch is 180 twips, so a left margin of 1800 starts at -10; the division
    // rounds toward zero, which keeps the first tick inside the page.
    for (int eighth = -int(page.left / 180); origin + eighth * inch / 8 <= right; ++eighth) {
        const qreal x = origin + eighth * inch / 8;
        // The upper end of the tick before 3 pixels are added: at a height of 30, a half inch
        // gives 10, a quarter 15 and an eighth 20, so coarser ticks are longer. Negative eighths
        // work because remainders are compared with zero only.
        const int tick = eighth % 8 == 0   ? 0
                         : eighth % 4 == 0 ? h / 3
                         : eighth % 2 == 0 ? h / 2
                                           : 2 * h / 3;
        if (eighth % 8 == 0 && eighth != 0)
            painter.drawText(QPointF(x + 2, h / 2.0 + 4), QString::number(std::abs(eighth / 8)));
        else
            painter.drawLine(QPointF(x, h - 3), QPointF(x, tick + 3));
    }
    // Indents: the first line's above, the other lines' below; tab stops as small ells.
    const QTextBlockFormat format = block.blockFormat();
    const qreal leftIndent = origin + format.leftMargin() * scale;
    // The first line's indent counts from the left indent, so a negative one puts its mark further
    // left.
    const qreal firstLine = leftIndent + format.textIndent() * scale;
    const qreal rightIndent = origin + textWidth - format.rightMargin() * scale;
    painter.setBrush(QColor(0x3A, 0x5F, 0x9F));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygonF{{firstLine - 4, 2.0}, {firstLine + 4, 2.0}, {firstLine, 8.0}});
    painter.drawPolygon(
        QPolygonF{{leftIndent - 4, h - 2.0}, {leftIndent + 4, h - 2.0}, {leftIndent, h - 8.0}});
    painter.drawPolygon(
        QPolygonF{{rightIndent - 4, h - 2.0}, {rightIndent + 4, h - 2.0}, {rightIndent, h - 8.0}});
    painter.setPen(QPen(Qt::black, 1.5));
    for (const QTextOption::Tab& tab : format.tabPositions()) {
        const qreal x = origin + tab.position * scale;
        painter.drawLine(QPointF(x, h - 9), QPointF(x, h - 3));
        painter.drawLine(QPointF(x, h - 3), QPointF(x + 5, h - 3));
    }
}

} // namespace corvalith
