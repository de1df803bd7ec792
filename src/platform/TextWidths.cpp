#include "platform/TextWidths.h"

namespace corvalith {

namespace {
// A grid of ten thousand distinct rows would otherwise keep them all.
constexpr qsizetype MostKept = 1 << 14;
} // namespace

TextWidths::TextWidths() : m_metrics(m_font) {}

int TextWidths::of(const QFont& font, const QString& text) {
    if (font != m_font || m_widths.size() >= MostKept) {
        m_font = font;
        m_metrics = QFontMetrics(font);
        m_widths.clear();
    }
    auto width = m_widths.constFind(text);
    if (width == m_widths.cend())
        width = m_widths.insert(text, m_metrics.horizontalAdvance(text));
    return *width;
}

} // namespace corvalith
