#include "richtext/RtfReader.h"

#include "core/Numbers.h"
#include "richtext/MergeField.h"
#include "richtext/RichDocument.h"
#include "richtext/RichProperty.h"
#include "richtext/RtfFlowBuilder.h"
#include "richtext/RtfFormatWords.h"
#include "richtext/RtfParameter.h"
#include "richtext/RtfTokenizer.h"
#include "richtext/TextUnits.h"
#include "richtext/Windows1252.h"

#include <QImageReader>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace corvalith {

using Word = RtfControlWord::Word;
using Dest = RtfDestination;

namespace {

constexpr int MaxTwips = RtfParameter::MaxTwips;

qreal units(int twips) {
    return TextUnits::fromTwips(twips);
}

// Characters that would break the document's structure: paragraph and frame separators, object
// marks without an object, NUL.
QString sanitized(QString text) {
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

bool isCollecting(Dest destination) {
    switch (destination) {
    case Dest::FieldInstruction:
    case Dest::LevelText:
    case Dest::ShapePropertyName:
    case Dest::ShapePropertyValue:
    case Dest::ShapeText:
    case Dest::PnTextBefore:
    case Dest::FontTable:
    case Dest::ColorTable:
    case Dest::StyleEntry:
        return true;
    default:
        return false;
    }
}

} // namespace

RtfReader::RtfReader(RichDocument& document) : m_document(document) {
    m_flows.push_back(std::make_unique<RtfFlowBuilder>(document.body(), m_rowWords.row()));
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
            bytes(QByteArrayView(&byte, 1));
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
        enter(Dest::FontTable);
        m_tables.beginFont();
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

void RtfReader::endDestination(const RtfGroupState& ended) {
    switch (ended.destination) {
    case Dest::FontTable:
        m_tables.endFont();
        break;
    case Dest::StyleEntry:
        m_tables.endStyle();
        break;
    case Dest::ListLevel:
        m_lists.endLevel();
        break;
    case Dest::List:
        m_lists.endList();
        break;
    case Dest::LevelText:
        m_lists.setLevelText(m_levelText);
        break;
    case Dest::ListOverride:
        m_lists.endOverride();
        break;
    case Dest::FieldGroup:
        endField(ended);
        break;
    case Dest::Picture: {
        const DocumentPicture picture = m_picture.picture();
        m_picture = RtfPictureRecord();
        switch (state().destination) {
        case Dest::Text:
            insertObject(picture.toFormat());
            break;
        case Dest::LinkedPictureResult:
            if (state().field >= 0 && state().field < int(m_fields.size()))
                m_fields[size_t(state().field)].resultPicture = picture;
            break;
        case Dest::ShapePropertyValue:
            if (!m_shapes.empty())
                m_shapes.back().picture = picture;
            break;
        case Dest::Background:
            m_document.setBackground(picture);
            break;
        default:
            break;
        }
        break;
    }
    case Dest::ShapeProperty:
        if (!m_shapes.empty()) {
            RtfShapeRecord& shape = m_shapes.back();
            shape.properties.insert(shape.propertyName.trimmed(), shape.propertyValue.trimmed());
        }
        break;
    case Dest::Shape: {
        if (m_shapes.empty())
            break;
        RtfShapeRecord shape = std::move(m_shapes.back());
        m_shapes.pop_back();
        while (shape.text.endsWith(QLatin1Char('\n')))
            shape.text.chop(1);
        if (shape.background) {
            if (shape.picture)
                m_document.setBackground(shape.picture);
        } else if (state().destination == Dest::Text) {
            if (shape.isPictureFrame())
                insertObject(shape.picture->toFormat());
            else
                insertObject(shape.drawing().toFormat());
        }
        break;
    }
    case Dest::Pn:
        state().pn = m_pn.numbering();
        break;
    default:
        break;
    }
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
              m_rowWords.apply(word, has, value, group, m_tables) || structureWord(word) ||
              documentWord(word, has, value)))
            text(specialCharacter(word));
        break;
    default:
        if (group.destination == Dest::ShapeText && (word == Word::Par || word == Word::Line))
            text(QStringLiteral("\n"));
        else if (group.destination != Dest::FontTable && group.destination != Dest::ColorTable &&
                 group.destination != Dest::StyleEntry && isCollecting(group.destination))
            text(specialCharacter(word));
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

bool RtfReader::destinationWord(Word word) {
    const Dest destination = state().destination;
    switch (word) {
    case Word::Fonttbl:
        enter(Dest::FontTable);
        m_tables.beginFont();
        return true;
    case Word::Colortbl:
        enter(Dest::ColorTable);
        m_tables.beginColors();
        return true;
    case Word::Stylesheet:
        enter(Dest::StyleSheet);
        return true;
    case Word::Listtable:
        enter(Dest::ListTable);
        return true;
    case Word::List:
        if (destination != Dest::ListTable)
            return false;
        enter(Dest::List);
        m_lists.beginList();
        return true;
    case Word::Listlevel:
        if (destination != Dest::List)
            return false;
        enter(Dest::ListLevel);
        m_lists.beginLevel();
        return true;
    case Word::Leveltext:
        if (destination != Dest::ListLevel)
            return false;
        enter(Dest::LevelText);
        m_levelText.clear();
        return true;
    case Word::Listoverridetable:
        enter(Dest::ListOverrideTable);
        return true;
    case Word::Listoverride:
        if (destination != Dest::ListOverrideTable)
            return false;
        enter(Dest::ListOverride);
        m_lists.beginOverride();
        return true;
    case Word::Field:
        if (destination == Dest::Text)
            startField();
        else if (destination != Dest::FieldInstruction)
            enter(Dest::Skip);
        return true;
    case Word::Fldinst:
        if (destination == Dest::FieldGroup)
            enter(Dest::FieldInstruction);
        else if (destination != Dest::FieldInstruction)
            enter(Dest::Skip);
        return true;
    case Word::Fldrslt:
        if (destination == Dest::FieldGroup)
            startFieldResult();
        else
            enter(Dest::Skip);
        return true;
    case Word::Pict:
        enter(Dest::Picture);
        m_picture = RtfPictureRecord();
        return true;
    case Word::Shppict:
        return true;
    case Word::Shp:
        if (destination == Dest::Text || destination == Dest::Background) {
            m_shapes.emplace_back();
            m_shapes.back().background = destination == Dest::Background;
            enter(Dest::Shape);
        } else {
            enter(Dest::Skip);
        }
        return true;
    case Word::Shpinst:
        if (destination != Dest::Shape)
            enter(Dest::Skip);
        return true;
    case Word::Sp:
        if (destination != Dest::Shape) {
            enter(Dest::Skip);
            return true;
        }
        enter(Dest::ShapeProperty);
        m_shapes.back().propertyName.clear();
        m_shapes.back().propertyValue.clear();
        return true;
    case Word::Sn:
        enter(destination == Dest::ShapeProperty ? Dest::ShapePropertyName : Dest::Skip);
        return true;
    case Word::Sv:
        enter(destination == Dest::ShapeProperty ? Dest::ShapePropertyValue : Dest::Skip);
        return true;
    case Word::Shptxt:
        enter(destination == Dest::Shape ? Dest::ShapeText : Dest::Skip);
        return true;
    case Word::Background:
        enter(destination == Dest::Text ? Dest::Background : Dest::Skip);
        return true;
    case Word::Pn:
        if (destination != Dest::Text)
            return false;
        enter(Dest::Pn);
        m_pn = RtfPnRecord();
        return true;
    case Word::Pntxtb:
        enter(destination == Dest::Pn ? Dest::PnTextBefore : Dest::Skip);
        if (destination == Dest::Pn)
            m_pn.textBefore.clear();
        return true;
    case Word::Footnote:
        if (destination == Dest::Text)
            startFootnote();
        else
            enter(Dest::Skip);
        return true;
    case Word::Header:
    case Word::Headerl:
    case Word::Headerr:
        startPart(int(RichDocument::Part::Header));
        return true;
    case Word::Footer:
    case Word::Footerl:
    case Word::Footerr:
        startPart(int(RichDocument::Part::Footer));
        return true;
    case Word::Headerf:
        startPart(int(RichDocument::Part::FirstHeader));
        return true;
    case Word::Footerf:
        startPart(int(RichDocument::Part::FirstFooter));
        return true;
    case Word::Info:
    case Word::Pntext:
    case Word::Listtext:
    case Word::Nonshppict:
    case Word::Xe:
    case Word::Tc:
    case Word::Tcn:
    case Word::Txe:
    case Word::Rxe:
    case Word::Template:
    case Word::Nonesttables:
    case Word::Shprslt:
    case Word::Shpgrp:
    case Word::Filetbl:
    case Word::Revtbl:
    case Word::Ftnsep:
    case Word::Ftnsepc:
    case Word::Aftnsep:
    case Word::Aftnsepc:
    case Word::Ftncn:
    case Word::Aftncn:
    case Word::Pntxta:
    case Word::Listname:
    case Word::Levelnumbers:
    case Word::Annotation:
        enter(Dest::Skip);
        return true;
    default:
        return false;
    }
}

void RtfReader::destinationContentWord(Word word, bool has, int value) {
    const Dest destination = state().destination;
    switch (destination) {
    case Dest::FontTable:
        m_tables.fontWord(word, value);
        break;
    case Dest::ColorTable:
        m_tables.colorWord(word, has, value);
        break;
    case Dest::StyleEntry:
        m_tables.styleWord(word, value);
        break;
    case Dest::List:
    case Dest::ListLevel:
    case Dest::ListOverride:
        m_lists.applyWord(destination, word, has, value, m_tables);
        break;
    case Dest::Pn:
        m_pn.applyWord(word, has, value, m_tables);
        break;
    case Dest::Picture:
        m_picture.applyWord(word, has, value);
        break;
    case Dest::Shape:
        if (!m_shapes.empty())
            m_shapes.back().applyWord(word, has, value);
        break;
    default:
        break;
    }
}

bool RtfReader::structureWord(Word word) {
    RtfGroupState& group = state();
    switch (word) {
    case Word::Par:
    case Word::Nestcell:
    case Word::Nestrow:
        endParagraph();
        return true;
    case Word::Sect:
        if (!group.flow->paragraphIsEmpty())
            endParagraph();
        return true;
    case Word::Page:
        if (group.inTable)
            return true;
        if (!group.flow->paragraphIsEmpty())
            endParagraph();
        group.flow->breakPage();
        return true;
    case Word::Cell:
        group.flow->endParagraph(blockFormat(group), markFormat(group), std::nullopt, true);
        group.flow->endCell();
        return true;
    case Word::Row:
        if (!group.flow->paragraphIsEmpty()) {
            group.flow->endParagraph(blockFormat(group), markFormat(group), std::nullopt, true);
            group.flow->endCell();
        }
        group.flow->endRow(m_rowWords.row());
        return true;
    case Word::Chftn:
        footnoteMark();
        return true;
    default:
        return false;
    }
}

bool RtfReader::documentWord(Word word, bool has, int value) {
    PageSetup& page = m_document.page();
    const int length = RtfParameter::bounded(has, value, 720, MaxTwips, PageSetup::LetterWidth);
    const int margin = RtfParameter::bounded(has, value, 0, MaxTwips / 2);
    switch (word) {
    case Word::Paperw:
    case Word::Pgwsxn:
        page.width = length;
        return true;
    case Word::Paperh:
    case Word::Pghsxn:
        page.height = length;
        return true;
    case Word::Margl:
    case Word::Marglsxn:
        page.left = margin;
        return true;
    case Word::Margr:
    case Word::Margrsxn:
        page.right = margin;
        return true;
    case Word::Margt:
    case Word::Margtsxn:
        page.top = margin;
        return true;
    case Word::Margb:
    case Word::Margbsxn:
        page.bottom = margin;
        return true;
    case Word::Titlepg:
        m_document.setFirstPageDiffers(true);
        return true;
    case Word::Deff:
        m_tables.setDefaultFont(value);
        return true;
    default:
        return false;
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

void RtfReader::bytes(QByteArrayView data) {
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
    text(decoded);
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
        text(high ? QString(QChar(high)) + QChar(unit) : QString(QChar::ReplacementCharacter));
        return;
    }
    m_highSurrogate = 0;
    QChar character(unit);
    if (group.symbolFont && group.destination == Dest::Text)
        character = SymbolFontMap::toUnicode(*group.symbolFont, character);
    text(QString(character));
}

void RtfReader::text(const QString& content) {
    if (content.isEmpty())
        return;
    RtfGroupState& group = state();
    switch (group.destination) {
    case Dest::Text:
        flowText(content);
        break;
    case Dest::FontTable:
        m_tables.fontText(content);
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

const QTextCharFormat& RtfReader::textFormat() {
    RtfGroupState& group = state();
    if (!group.formatResolved) {
        const RtfDocumentTables::Font* font = m_tables.defaultFont();
        if (!group.format.hasProperty(QTextFormat::FontFamilies) && font) {
            group.format.setFontFamilies({font->name});
            group.symbolFont = font->symbol;
        }
        if (!group.format.hasProperty(QTextFormat::FontPointSize))
            group.format.setFontPointSize(12);
        group.formatResolved = font != nullptr;
    }
    return group.format;
}

QTextCharFormat RtfReader::markFormat(const RtfGroupState& group) const {
    QTextCharFormat format = group.format;
    const QTextCharFormat plain = m_tables.plainFormat();
    if (!format.hasProperty(QTextFormat::FontFamilies) &&
        plain.hasProperty(QTextFormat::FontFamilies))
        format.setFontFamilies(plain.fontFamilies().toStringList());
    if (!format.hasProperty(QTextFormat::FontPointSize))
        format.setFontPointSize(12);
    MergeField::unmark(format);
    format.clearProperty(RichProperty::FootnoteId);
    return format;
}

QTextBlockFormat RtfReader::blockFormat(const RtfGroupState& group) {
    QTextBlockFormat format = group.block;
    if (!group.tabs.isEmpty())
        format.setTabPositions(group.tabs);
    if (group.lineSpacing != 0) {
        if (group.lineMultiple)
            format.setLineHeight(std::max(1.0, std::abs(group.lineSpacing) / 2.4),
                                 QTextBlockFormat::ProportionalHeight);
        else if (group.lineSpacing < 0)
            format.setLineHeight(units(-group.lineSpacing), QTextBlockFormat::FixedHeight);
        else
            format.setLineHeight(units(group.lineSpacing), QTextBlockFormat::MinimumHeight);
    }
    std::optional<ParagraphNumbering> numbering;
    if (group.listOverride > 0) {
        numbering = m_lists.numbering(group.listOverride, group.listLevel);
        group.flow->breakPnList();
    } else if (group.pn) {
        numbering = group.pn;
        numbering->listId = group.flow->pnListId(*group.pn);
    } else {
        group.flow->breakPnList();
    }
    if (numbering)
        numbering->applyTo(format);
    if (group.box && !group.framed)
        format.setProperty(RichProperty::BoxBorder, true);
    return format;
}

std::optional<QTextFrameFormat> RtfReader::frameFormat(const RtfGroupState& group) const {
    if (!group.framed || group.inTable)
        return std::nullopt;
    QTextFrameFormat format;
    if (group.frameWidth > 0)
        format.setWidth(QTextLength(QTextLength::FixedLength, units(group.frameWidth)));
    format.setPosition(group.framePosition);
    if (group.box) {
        format.setBorder(units(std::max(group.boxWidth, 1)));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(Qt::black);
    }
    return format;
}

void RtfReader::endParagraph() {
    const RtfGroupState& group = state();
    if (group.destination != Dest::Text)
        return;
    group.flow->endParagraph(blockFormat(group), markFormat(group), frameFormat(group),
                             group.inTable);
}

void RtfReader::finishFlow(const RtfGroupState& group) {
    if (!group.flow || m_finished.contains(group.flow))
        return;
    m_finished.insert(group.flow);
    group.flow->finish(blockFormat(group), markFormat(group), frameFormat(group), group.inTable);
}

void RtfReader::finishAll() {
    finishFlow(state());
    RtfGroupState plain;
    for (const auto& flow : m_flows) {
        plain.flow = flow.get();
        finishFlow(plain);
    }
}

void RtfReader::startField() {
    Field field;
    field.flow = state().flow;
    field.format = textFormat();
    m_fields.push_back(field);
    enter(Dest::FieldGroup);
    state().field = int(m_fields.size()) - 1;
}

void RtfReader::startFieldResult() {
    RtfGroupState& group = state();
    if (group.field < 0 || group.field >= int(m_fields.size())) {
        enter(Dest::Skip);
        return;
    }
    Field& field = m_fields[size_t(group.field)];
    field.parsed = RtfFieldInstruction::parse(field.instruction);
    field.parsedYet = true;
    field.hadResult = true;
    field.resultStart = field.flow->addedCharacters();
    switch (field.parsed.kind) {
    case RtfFieldInstruction::Kind::MergeField:
        enter(Dest::Text);
        group.fieldName = field.parsed.argument;
        MergeField::markSeparate(group.format, group.fieldName, ++m_fieldInstances);
        break;
    case RtfFieldInstruction::Kind::IncludePicture:
        enter(Dest::LinkedPictureResult);
        break;
    case RtfFieldInstruction::Kind::Other:
        enter(Dest::Text);
        break;
    }
}

void RtfReader::endField(const RtfGroupState& ended) {
    if (ended.field < 0 || ended.field >= int(m_fields.size()))
        return;
    Field& field = m_fields[size_t(ended.field)];
    if (!field.parsedYet)
        field.parsed = RtfFieldInstruction::parse(field.instruction);
    if (field.parsed.kind == RtfFieldInstruction::Kind::MergeField &&
        (!field.hadResult || field.flow->addedCharacters() == field.resultStart)) {
        QTextCharFormat format = field.format;
        MergeField::markSeparate(format, field.parsed.argument, ++m_fieldInstances);
        field.flow->addText(sanitized(field.parsed.argument), format);
    } else if (field.parsed.kind == RtfFieldInstruction::Kind::IncludePicture) {
        DocumentPicture picture;
        picture.link = field.parsed.argument;
        if (field.resultPicture) {
            picture.width = field.resultPicture->width;
            picture.height = field.resultPicture->height;
        } else {
            const QSize pixels = QImageReader(picture.link).size();
            const bool known = pixels.isValid() && !pixels.isEmpty();
            auto twips = [&](int length) {
                return known ? int(std::min<qint64>(qint64(length) * TextUnits::TwipsPerUnit,
                                                    2 * MaxTwips))
                             : 1440;
            };
            picture.width = twips(pixels.width());
            picture.height = twips(pixels.height());
        }
        field.flow->addText(QString(QChar::ObjectReplacementCharacter), picture.toFormat());
    }
    m_fields.resize(size_t(ended.field));
}

void RtfReader::footnoteMark() {
    RtfGroupState& group = state();
    if (m_footnoteFlows.contains(group.flow) || m_nextFootnote >= MaxFootnotes)
        return;
    const int id = m_nextFootnote++;
    m_pendingMark = id;
    QTextCharFormat format = textFormat();
    format.setProperty(RichProperty::FootnoteId, id);
    group.flow->addText(numbers::plainText(id + 1), format);
}

void RtfReader::startFootnote() {
    if (m_footnoteFlows.contains(state().flow)) {
        enter(Dest::Skip);
        return;
    }
    int id = std::exchange(m_pendingMark, -1);
    if (id < 0) {
        footnoteMark();
        id = std::exchange(m_pendingMark, -1);
    }
    if (id < 0) {
        enter(Dest::Skip);
        return;
    }
    while (m_document.footnoteCount() <= id)
        m_document.addFootnote();
    m_flows.push_back(std::make_unique<RtfFlowBuilder>(m_document.footnote(id), m_rowWords.row()));
    m_footnoteFlows.insert(m_flows.back().get());
    enter(Dest::Text);
    state().flow = m_flows.back().get();
    state().resetParagraph();
}

void RtfReader::startPart(int part) {
    if (m_partsTaken[part] || state().flow != m_flows.front().get() ||
        state().destination != Dest::Text) {
        enter(Dest::Skip);
        return;
    }
    m_partsTaken[part] = true;
    m_flows.push_back(std::make_unique<RtfFlowBuilder>(m_document.part(RichDocument::Part(part)),
                                                       m_rowWords.row()));
    enter(Dest::Text);
    state().flow = m_flows.back().get();
    state().resetParagraph();
}

void RtfReader::insertObject(const QTextCharFormat& format) {
    if (state().destination == Dest::Text)
        state().flow->addText(QString(QChar::ObjectReplacementCharacter), format);
}

} // namespace corvalith
