#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>

namespace corvalith {

// The pixel widths of texts in one font, each measured once: a grid sized again and again
// shows the same units, ratings and figures. A change of font measures afresh.
class TextWidths {
public:
    TextWidths();

    int of(const QFont& font, const QString& text);

private:
    QFont m_font;
    QFontMetrics m_metrics;
    QHash<QString, int> m_widths;
};

} // namespace corvalith
