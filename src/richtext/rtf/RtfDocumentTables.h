#pragma once

#include "richtext/rtf/RtfControlWord.h"
#include "richtext/rtf/SymbolFontMap.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <optional>

namespace corvalith {

// The font, colour and style tables of an RTF file as they are read, and the look-ups that the
// body makes in them.
class RtfDocumentTables {
public:
    struct Font {
        QString name;
        QString alternate; // \falt: the font to use where the first is not installed
        std::optional<SymbolFontMap::Font> symbol; // a font of charset 2

        // The names a character format takes: the font, then its alternate.
        QStringList families() const;
    };

    void setDefaultFont(int number) { m_defaultFont = number; }
    const Font* font(int number) const;
    const Font* defaultFont() const { return font(m_defaultFont); }
    // Normal text: the default font, 12 points.
    QTextCharFormat plainFormat() const;
    // Invalid for the automatic colour and for numbers the table lacks.
    QColor color(int index) const;
    QString paragraphStyle(int number) const { return m_paragraphStyles.value(number); }
    bool isMergeFieldStyle(int number) const { return m_mergeFieldStyles.contains(number); }

    // Font table: entries in groups or one after the other, each closed by ';'. An entry's name
    // is its text, or the \fname given in it; `literal` text was escaped, so a ';' in it is part
    // of the name.
    enum class FontPart { Name, Alternate, RealName };
    void beginFont();
    bool fontInProgress() const { return !m_fontDone; }
    void fontWord(RtfControlWord::Word word, int value);
    void fontText(const QString& text, FontPart part, bool literal);
    void endFont();

    void beginColors();
    void colorWord(RtfControlWord::Word word, bool has, int value);
    void colorText(const QString& text);

    void beginStyle();
    void styleWord(RtfControlWord::Word word, int value);
    void styleText(const QString& text);
    void endStyle();

private:
    QHash<int, Font> m_fonts;
    int m_defaultFont = 0;
    int m_fontNumber = 0;
    int m_fontCharset = 0;
    QString m_fontName;
    QString m_fontAlternate;
    QString m_fontRealName;
    bool m_fontDone = true;

    QList<QColor> m_colors;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colorGiven = false;

    QHash<int, QString> m_paragraphStyles;
    QSet<int> m_mergeFieldStyles;
    int m_styleNumber = 0;
    bool m_characterStyle = false;
    QString m_styleName;
    bool m_styleDone = true;
};

} // namespace corvalith
