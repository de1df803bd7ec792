#pragma once

#include <QTextBlockFormat>
#include <optional>

namespace corvalith {

// A paragraph's bullet or numbering: the values of the Bullets dialog. Paragraphs of one list
// share an id and count on from the start of the list's first paragraph. An outline list counts
// each level apart and writes a paragraph's number after those of its parents ("1.2.1").
struct ParagraphNumbering {
    enum class Kind { Bullet, Numbering };
    enum Symbol { Round, Diamond, Square, HollowSquare, FourDiamonds, Arrow, Check };
    enum Style { Decimal, UpperAlpha, LowerAlpha, UpperRoman, LowerRoman };
    static constexpr int SymbolCount = 7;
    static constexpr int StyleCount = 5;

    Kind kind = Kind::Bullet;
    int style = Round; // a Symbol for bullets, a Style for numbering
    int start = 1;
    int listId = 1;
    bool outline = false;
    int level = 0; // of an outline, 0 to MaxLevel; `start` is its top level's
    static constexpr int MaxLevel = 8;

    bool operator==(const ParagraphNumbering&) const = default;

    static std::optional<ParagraphNumbering> of(const QTextBlockFormat& format);
    // Out-of-range styles become the first one.
    void applyTo(QTextBlockFormat& format) const;
    static void clear(QTextBlockFormat& format);

    static QChar symbolCharacter(int symbol);
    // The symbol that looks most like a bullet character of another document; Round by default.
    static int nearestSymbol(QChar character);
};

} // namespace corvalith
