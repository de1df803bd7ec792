#pragma once

#include "richtext/document/ParagraphNumbering.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QStringList>
#include <map>
#include <tuple>
#include <vector>

namespace corvalith {

// The tables at the head of an RTF file (fonts, colours, styles, lists), gathered while the
// body is written: each call gives the number by which the body refers to the entry.
class RtfStyleTables {
public:
    static constexpr int MergeFieldStyle = 1;

    explicit RtfStyleTables(const QString& defaultFamily);

    // `families`: a run's font names, the first the font and the second its alternate.
    int font(const QStringList& families);
    // 0, the automatic colour, for an invalid colour.
    int color(const QColor& color);
    // 0, the normal style, for an empty name.
    int paragraphStyle(const QString& name);
    // The list override (\ls) of paragraphs numbered alike in one list.
    int list(const ParagraphNumbering& numbering);

    QByteArray tables() const;

private:
    QList<QStringList> m_fonts;
    QHash<QStringList, int> m_fontIndex;
    QList<QRgb> m_colors;
    QHash<QRgb, int> m_colorIndex;
    QStringList m_styles;
    QHash<QString, int> m_styleIndex;
    std::vector<ParagraphNumbering> m_lists;
    std::map<std::tuple<int, int, int, int, bool>, int> m_listIndex;
};

} // namespace corvalith
