/*
 * Works out the marker texts in one pass over the document, because a number depends on the
 * paragraphs before it. Outline lists keep a counter per level and other numbered lists a single
 * one, both held by list id during the pass. Results are stored by block number, so they describe
 * the document as it was at construction; after blocks are added or removed, a new object is
 * needed.
 */
#include "richtext/document/ListMarkers.h"

#include "core/Numbers.h"
#include "richtext/document/ParagraphNumbering.h"

#include <QTextBlock>
#include <QTextDocument>
#include <vector>

namespace corvalith {

namespace {

QString roman(qint64 number) {
    static const std::pair<int, const char*> figures[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    QString text;
    // Takes the largest figure that still fits, with the subtractive pairs in the table: 1994
    // gives M, CM, XC, IV. Zero or less gives an empty text.
    for (const auto& [value, letters] : figures) {
        for (; number >= value; number -= value)
            text += QLatin1String(letters);
    }
    return text;
}

// 1 = A ... 26 = Z, 27 = AA, 28 = BB, as word processors count on past Z.
QString letters(qint64 number) {
    // Counting from zero keeps multiples of 26 on Z: for 52, 51 / 26 + 1 is 2 and 51 % 26 is 25,
    // so ZZ.
    const int repeat = int((number - 1) / 26) + 1;
    return QString(repeat, QChar(u'A' + int((number - 1) % 26)));
}

} // namespace

ListMarkers::ListMarkers(const QTextDocument& document) {
    QHash<int, qint64> next;                  // by list id
    QHash<int, std::vector<qint64>> outlines; // by list id: the last number of each level
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const auto numbering = ParagraphNumbering::of(block.blockFormat());
        if (!numbering)
            continue;
        if (numbering->kind == ParagraphNumbering::Kind::Numbering && numbering->outline) {
            std::vector<qint64>& levels = outlines[numbering->listId];
            const size_t level = size_t(numbering->level);
            // Cutting off the deeper levels makes them start again later. After 2.3.1, a paragraph
            // at level 1 gives 2.4, and one at level 2 after that gives 2.4.1.
            if (levels.size() > level) {
                levels.resize(level + 1);
                ++levels[level];
            } else {
                // A level reached anew starts: the top one at the list's start, the others
                // at one, as do skipped parents.
                levels.resize(level + 1, 1);
                // The list's start counts just for a top level that opens the list; if a deeper
                // paragraph comes first, its skipped top level is 1.
                levels[level] = level == 0 ? numbering->start : 1;
            }
            QStringList parts;
            for (const qint64 number : levels)
                parts << numbers::plainText(double(number));
            // A top-level number closes with a point, as in "3."; deeper ones do not, as in "3.1".
            m_markers.insert(block.blockNumber(),
                             parts.join(QLatin1Char('.')) +
                                 (level == 0 ? QStringLiteral(".") : QString()));
            continue;
        }
        if (numbering->kind == ParagraphNumbering::Kind::Bullet) {
            m_markers.insert(block.blockNumber(),
                             QString(ParagraphNumbering::symbolCharacter(numbering->style)));
            continue;
        }
        // Paragraphs in between, plain or bulleted, do not reset the counter, so a list goes on
        // after them.
        auto counter = next.find(numbering->listId);
        if (counter == next.end())
            counter = next.insert(numbering->listId, numbering->start);
        m_markers.insert(block.blockNumber(), numberText(numbering->style, (*counter)++));
    }
}

QString ListMarkers::markerOf(const QTextBlock& block) const {
    return m_markers.value(block.blockNumber());
}

QString ListMarkers::numberText(int style, qint64 number) {
    QString text;
    switch (style) {
    case ParagraphNumbering::UpperAlpha:
    case ParagraphNumbering::LowerAlpha:
        // The bound is twenty letters: 520 is Z twenty times, and 521 is written as a decimal.
        if (number >= 1 && number <= 26 * 20)
            text = letters(number);
        break;
    case ParagraphNumbering::UpperRoman:
    case ParagraphNumbering::LowerRoman:
        if (number >= 1 && number < 4000)
            text = roman(number);
        break;
    default:
        break;
    }
    // An empty text means that no letters or figures were produced, which also covers the other
    // styles. So lower roman 4 gives "iv." and lower roman 4000 gives "4000.".
    if (text.isEmpty())
        text = numbers::plainText(double(number));
    else if (style == ParagraphNumbering::LowerAlpha || style == ParagraphNumbering::LowerRoman)
        text = text.toLower();
    return text + QLatin1Char('.');
}

} // namespace corvalith
