#include "richtext/rtf/RtfReader.h"

#include "core/Numbers.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/RichProperty.h"
#include "richtext/document/TextUnits.h"
#include "richtext/rtf/RtfFlowBuilder.h"
#include "richtext/rtf/RtfFormatWords.h"
#include "richtext/rtf/RtfParameter.h"
#include "richtext/rtf/RtfTokenizer.h"
#include "richtext/rtf/Windows1252.h"

#include <QTextDocument>
#include <algorithm>

namespace corvalith {

using Word = RtfControlWord::Word;
using Dest = RtfDestination;

// Characters that would break the document's structure: paragraph and frame separators, object
// marks without an object, NUL.
QString RtfReader::sanitized(QString text) {
    for (QChar& c : text) {
        switch (c.unicode()) {
        case '\n':
        case '\r':
        case 0x0B:
        case 0x0C:
        case 0x2029:
            c = QChar::LineSeparator;
            break;
        case 0:
        case 0xFFFC:
        case 0xFDD0:
        case 0xFDD1:
            c = QChar::ReplacementCharacter;
            break;
        default:
            break;
        }
    }
    return text;
}

namespace {

bool isCollecting(Dest destination) {
    switch (destination) {
    case Dest::FieldInstruction:
    case Dest::LevelText:
    case Dest::ShapePropertyName:
    case Dest::ShapePropertyValue:
    case Dest::ShapeText:
    case Dest::PnTextBefore:
    case Dest::FontTable:
    case Dest::FontAlternate:
    case Dest::FontRealName:
    case Dest::ColorTable:
    case Dest::StyleEntry:
        return true;
    default:
        return false;
    }
}

} // namespace

RtfReader::RtfReader(RichDocument& document) : m_document(document) {
    m_flows.push_back(std::make_unique<RtfFlowBuilder>(document.body(), m_limits));
    RtfGroupState base;
    base.flow = m_flows.back().get();
    m_stack.push_back(base);
}

RtfReader::~RtfReader() = default;

void RtfReader::read(const QByteArray& rtf) {
    RtfTokenizer tokens(rtf);
    bool started = false;
    while (!m_done) {
        const RtfToken token = tokens.next();
        if (token.type == RtfToken::Type::End)
            break;
        if (!started) {
            if (token.type == RtfToken::Type::GroupStart) {
                started = true;
                groupStart();
            }
            continue;
        }
        switch (token.type) {
        case RtfToken::Type::GroupStart:
            groupStart();
            break;
        case RtfToken::Type::GroupEnd:
            groupEnd();
            break;
        case RtfToken::Type::ControlWord:
            controlWord(token);
            break;
        case RtfToken::Type::ControlSymbol:
            if (m_skip > 0)
                --m_skip;
            else
                controlSymbol(token.symbol);
            break;
        case RtfToken::Type::HexByte: {
            const char byte = char(token.symbol);
            bytes(QByteArrayView(&byte, 1), true);
            break;
        }
        case RtfToken::Type::Text:
            bytes(token.text);
            break;
        case RtfToken::Type::Binary:
            if (m_skip > 0)
                --m_skip;
            else if (state().destination == Dest::Picture)
                m_picture.binary.append(token.text);
            break;
        case RtfToken::Type::End:
            break;
        }
    }
    finishAll();
    while (m_document.footnoteCount() < m_nextFootnote)
        m_document.addFootnote();
}

void RtfReader::enter(RtfDestination destination) {
    state().destination = destination;
    state().serial = ++m_serial;
}

void RtfReader::groupStart() {
    m_skip = 0;
    m_ignorable = false;
    if (m_stack.size() > size_t(MaxDepth)) {
        ++m_overflow;
        return;
    }
    m_stack.push_back(m_stack.back());
    switch (state().destination) {
    case Dest::FontTable:
        // A group in an entry (\*\falt, \*\panose) is part of it; one between entries opens
        // the next.
        if (!m_tables.fontInProgress()) {
            enter(Dest::FontTable);
            m_tables.beginFont();
        }
        break;
    case Dest::StyleSheet:
        enter(Dest::StyleEntry);
        m_tables.beginStyle();
        break;
    default:
        break;
    }
}

void RtfReader::groupEnd() {
    m_skip = 0;
    m_ignorable = false;
    m_highSurrogate = 0;
    if (m_overflow > 0) {
        --m_overflow;
        return;
    }
    if (m_stack.size() <= 1) {
        m_done = true;
        return;
    }
    RtfGroupState ended = std::move(m_stack.back());
    m_stack.pop_back();
    if (m_stack.size() == 1) {
        // The document's own group closes: what follows is no part of it.
        finishFlow(ended);
        m_done = true;
        return;
    }
    if (ended.flow != state().flow)
        finishFlow(ended);
    if (ended.serial != state().serial)
        endDestination(ended);
}

void RtfReader::controlWord(const RtfToken& token) {
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    const Word word = RtfControlWord::of(token.text);
    const bool ignorable = std::exchange(m_ignorable, false);
    const bool has = token.hasParameter;
    const int value = token.parameter;
    RtfGroupState& group = state();
    if (group.destination == Dest::Skip)
        return;
    if (word == Word::Uc) {
        group.unicodeSkip = RtfParameter::bounded(has, value, 0, 8, 1);
        return;
    }
    if (word == Word::U) {
        unicode(value);
        return;
    }
    if (destinationWord(word))
        return;
    if (ignorable && !(group.destination == Dest::StyleEntry && word == Word::Cs)) {
        enter(Dest::Skip);
        return;
    }
    switch (group.destination) {
    case Dest::Text:
        if (!(RtfFormatWords::character(word, has, value, group, m_tables) ||
              RtfFormatWords::paragraph(word, has, value, group, m_tables) ||
              group.flow->rowWords().apply(word, has, value, group, m_tables) ||
              structureWord(word) || documentWord(word, has, value)))
            text(specialCharacter(word));
        break;
    default:
        if (group.destination == Dest::ShapeText && (word == Word::Par || word == Word::Line))
            text(QStringLiteral("\n"));
        else if (group.destination != Dest::ColorTable && isCollecting(group.destination))
            text(specialCharacter(word), true);
        destinationContentWord(word, has, value);
        break;
    }
}

void RtfReader::controlSymbol(uchar symbol) {
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        text(QString(QChar(symbol)));
        break;
    case '~':
        text(QString(QChar(0x00A0)));
        break;
    case '-':
        text(QString(QChar(0x00AD)));
        break;
    case '_':
        text(QString(QChar(0x2011)));
        break;
    case '\t':
        text(QStringLiteral("\t"));
        break;
    case '\n':
        if (state().destination == Dest::Text)
            endParagraph();
        else if (state().destination == Dest::ShapeText)
            text(QStringLiteral("\n"));
        break;
    case '*':
        m_ignorable = true;
        break;
    default:
        break;
    }
}

QString RtfReader::specialCharacter(Word word) {
    switch (word) {
    case Word::Line:
        return QString(QChar::LineSeparator);
    case Word::Tab:
        return QStringLiteral("\t");
    case Word::Emdash:
        return QString(QChar(0x2014));
    case Word::Endash:
        return QString(QChar(0x2013));
    case Word::Bullet:
        return QString(QChar(0x2022));
    case Word::Lquote:
        return QString(QChar(0x2018));
    case Word::Rquote:
        return QString(QChar(0x2019));
    case Word::Ldblquote:
        return QString(QChar(0x201C));
    case Word::Rdblquote:
        return QString(QChar(0x201D));
    case Word::Emspace:
        return QString(QChar(0x2003));
    case Word::Enspace:
        return QString(QChar(0x2002));
    case Word::Qmspace:
        return QString(QChar(0x2005));
    case Word::Zwj:
        return QString(QChar(0x200D));
    case Word::Zwnj:
        return QString(QChar(0x200C));
    default:
        return {};
    }
}

void RtfReader::bytes(QByteArrayView data, bool literal) {
    if (m_skip > 0) {
        const qsizetype skipped = std::min<qsizetype>(m_skip, data.size());
        m_skip -= int(skipped);
        data = data.sliced(skipped);
    }
    if (data.isEmpty())
        return;
    m_highSurrogate = 0;
    const RtfGroupState& group = state();
    switch (group.destination) {
    case Dest::Picture:
        m_picture.hex.append(data);
        return;
    case Dest::LevelText:
    case Dest::PnTextBefore: {
        // Kept as U+F000 + byte until the font they are in is known.
        QString kept(data.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < data.size(); ++i)
            kept[i] = QChar(char16_t(0xF000 + uchar(data[i])));
        text(kept);
        return;
    }
    default:
        break;
    }
    if (!isCollecting(group.destination) && group.destination != Dest::Text)
        return;
    QString decoded(data.size(), Qt::Uninitialized);
    QChar* out = decoded.data();
    if (group.symbolFont && group.destination == Dest::Text) {
        for (const char byte : data)
            *out++ = SymbolFontMap::toUnicode(*group.symbolFont, uchar(byte));
    } else {
        for (const char byte : data)
            *out++ = Windows1252::toUnicode(uchar(byte));
    }
    text(decoded, literal);
}

void RtfReader::unicode(int value) {
    const RtfGroupState& group = state();
    m_skip = group.unicodeSkip;
    if (value < 0)
        value += 65536;
    if (value < 0 || value > 0xFFFF) {
        m_highSurrogate = 0;
        text(QString(QChar::ReplacementCharacter));
        return;
    }
    const char16_t unit = char16_t(value);
    if (QChar::isHighSurrogate(unit)) {
        m_highSurrogate = unit;
        return;
    }
    if (QChar::isLowSurrogate(unit)) {
        const char16_t high = std::exchange(m_highSurrogate, 0);
        text(high ? QString(QChar(high)) + QChar(unit) : QString(QChar::ReplacementCharacter),
             true);
        return;
    }
    m_highSurrogate = 0;
    QChar character(unit);
    if (group.symbolFont && group.destination == Dest::Text)
        character = SymbolFontMap::toUnicode(*group.symbolFont, character);
    text(QString(character), true);
}

void RtfReader::text(const QString& content, bool literal) {
    if (content.isEmpty())
        return;
    RtfGroupState& group = state();
    switch (group.destination) {
    case Dest::Text:
        flowText(content);
        break;
    case Dest::FontTable:
        m_tables.fontText(content, RtfDocumentTables::FontPart::Name, literal);
        break;
    case Dest::FontAlternate:
        m_tables.fontText(content, RtfDocumentTables::FontPart::Alternate, literal);
        break;
    case Dest::FontRealName:
        m_tables.fontText(content, RtfDocumentTables::FontPart::RealName, literal);
        break;
    case Dest::ColorTable:
        m_tables.colorText(content);
        break;
    case Dest::StyleEntry:
        m_tables.styleText(content);
        break;
    case Dest::LevelText:
        m_levelText += content;
        break;
    case Dest::FieldInstruction:
        if (group.field >= 0 && group.field < int(m_fields.size()))
            m_fields[size_t(group.field)].instruction += content;
        break;
    case Dest::ShapePropertyName:
        if (!m_shapes.empty())
            m_shapes.back().propertyName += content;
        break;
    case Dest::ShapePropertyValue:
        if (!m_shapes.empty())
            m_shapes.back().propertyValue += content;
        break;
    case Dest::ShapeText:
        if (!m_shapes.empty())
            m_shapes.back().text += content;
        break;
    case Dest::PnTextBefore:
        m_pn.textBefore += content;
        break;
    default:
        break;
    }
}

void RtfReader::flowText(QString content) {
    state().flow->addText(sanitized(std::move(content)), textFormat());
}

} // namespace corvalith
