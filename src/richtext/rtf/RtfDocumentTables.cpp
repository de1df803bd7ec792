#include "richtext/rtf/RtfDocumentTables.h"

#include "richtext/document/MergeField.h"
#include "richtext/rtf/RtfParameter.h"

namespace corvalith {

using Word = RtfControlWord::Word;

const RtfDocumentTables::Font* RtfDocumentTables::font(int number) const {
    const auto found = m_fonts.constFind(number);
    return found == m_fonts.constEnd() ? nullptr : &*found;
}

QStringList RtfDocumentTables::Font::families() const {
    if (alternate.isEmpty() || alternate == name)
        return {name};
    return {name, alternate};
}

QTextCharFormat RtfDocumentTables::plainFormat() const {
    QTextCharFormat format;
    if (const Font* font = defaultFont())
        format.setFontFamilies(font->families());
    format.setFontPointSize(12);
    return format;
}

QColor RtfDocumentTables::color(int index) const {
    return index >= 0 && index < m_colors.size() ? m_colors[index] : QColor();
}

void RtfDocumentTables::beginFont() {
    m_fontNumber = 0;
    m_fontCharset = 0;
    m_fontName.clear();
    m_fontAlternate.clear();
    m_fontRealName.clear();
    m_fontDone = false;
}

void RtfDocumentTables::fontWord(Word word, int value) {
    if (word == Word::F) {
        endFont();
        beginFont();
        m_fontNumber = value;
    } else if (word == Word::Fcharset) {
        m_fontCharset = value;
    }
}

void RtfDocumentTables::fontText(const QString& text, FontPart part, bool literal) {
    if (part != FontPart::Name) {
        // A name of its own group: a ';' there closes the name, not the entry.
        if (!m_fontDone)
            (part == FontPart::Alternate ? m_fontAlternate : m_fontRealName) += text;
        return;
    }
    for (const QChar c : text) {
        if (c == QLatin1Char(';') && !literal)
            endFont();
        else if (!m_fontDone)
            m_fontName += c;
    }
}

void RtfDocumentTables::endFont() {
    if (m_fontDone)
        return;
    m_fontDone = true;
    auto cleaned = [](const QString& text) {
        QString name = text.trimmed();
        if (name.endsWith(QLatin1Char(';')))
            name.chop(1);
        return name.trimmed();
    };
    const QString realName = cleaned(m_fontRealName);
    const QString name = realName.isEmpty() ? m_fontName.trimmed() : realName;
    if (name.isEmpty())
        return;
    Font font{name, cleaned(m_fontAlternate), std::nullopt};
    if (m_fontCharset == 2)
        font.symbol = SymbolFontMap::fontNamed(name);
    m_fonts.insert(m_fontNumber, font);
}

void RtfDocumentTables::beginColors() {
    m_colorGiven = false;
    m_red = m_green = m_blue = 0;
}

void RtfDocumentTables::colorWord(Word word, bool has, int value) {
    const int component = RtfParameter::bounded(has, value, 0, 255);
    if (word == Word::Red)
        m_red = component;
    else if (word == Word::Green)
        m_green = component;
    else if (word == Word::Blue)
        m_blue = component;
    else
        return;
    m_colorGiven = true;
}

void RtfDocumentTables::colorText(const QString& text) {
    for (const QChar c : text) {
        if (c != QLatin1Char(';'))
            continue;
        m_colors.append(m_colorGiven ? QColor(m_red, m_green, m_blue) : QColor());
        beginColors();
    }
}

void RtfDocumentTables::beginStyle() {
    m_styleNumber = 0;
    m_characterStyle = false;
    m_styleName.clear();
    m_styleDone = false;
}

void RtfDocumentTables::styleWord(Word word, int value) {
    if (word == Word::S || word == Word::Cs) {
        m_styleNumber = value;
        m_characterStyle = word == Word::Cs;
    }
}

void RtfDocumentTables::styleText(const QString& text) {
    if (m_styleDone)
        return;
    const qsizetype end = text.indexOf(QLatin1Char(';'));
    m_styleName += end < 0 ? text : text.left(end);
    if (end >= 0)
        endStyle();
}

void RtfDocumentTables::endStyle() {
    if (m_styleDone)
        return;
    m_styleDone = true;
    const QString name = m_styleName.trimmed();
    if (!m_characterStyle)
        m_paragraphStyles.insert(m_styleNumber, name);
    else if (name.compare(MergeField::StyleName, Qt::CaseInsensitive) == 0)
        m_mergeFieldStyles.insert(m_styleNumber);
}

} // namespace corvalith
