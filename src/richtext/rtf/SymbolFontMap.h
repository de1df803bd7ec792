#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace corvalith {

// Characters of a symbol font (an RTF font of charset 2) as Unicode: the Symbol font by its
// full table, Wingdings by the glyphs that serve as bullets. A byte without a counterpart keeps
// the private-use code U+F000 + byte under which Windows passes symbol fonts on.
class SymbolFontMap {
public:
    enum class Font { Symbol, Wingdings, Other };

    static Font fontNamed(const QString& family);
    static QChar toUnicode(Font font, uchar byte);
    // A character that arrived as Unicode: the private-use form U+F020..U+F0FF is mapped as its
    // byte, anything else is kept.
    static QChar toUnicode(Font font, QChar character);
    // A character of a text whose bytes were kept as U+F000 + byte until its font was known: in
    // a symbol font, the symbol; in another font, the code page's character.
    static QChar fromPrivateUse(std::optional<Font> font, QChar character);
};

} // namespace corvalith
