/*
 * Turns an RTF byte stream into a RichDocument in one pass. read() takes tokens and keeps a stack
 * of group states: an opening brace copies the top state, control words change it, and a closing
 * brace drops it, which is how formatting is undone. The state's destination decides whether text
 * goes to a flow, into a record such as a font or picture, or nowhere. Records are completed when
 * the group that began them closes. Body, headers, footers and footnotes each have a flow builder,
 * and each is finished once.
 */
#include "richtext/RtfReader.h"

#include "core/Numbers.h"
#include "richtext/MergeField.h"
#include "richtext/RichDocument.h"
#include "richtext/RichProperty.h"
#include "richtext/RtfFlowBuilder.h"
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

constexpr int MaxTwips = 31680; // 22 inches: the largest page
// Further tab stops in a paragraph are dropped, so a damaged file cannot grow the list without
// limit.
constexpr int MaxTabs = 64;
// Width in twips that a cell side has from being named until a \brdrw gives another; 15 twips are
// 0.75 point.
constexpr int DefaultBorder = 15;

// Twips from the file to the length unit of the document's formats.
qreal units(int twips) {
    return TextUnits::fromTwips(twips);
}

// The gate for numbers from the file: a missing parameter gives the fallback, which is not
// clamped, and a given one is brought into range. With the limits of \fs, 2 to 3276 and 24, a bare
// \fs gives 24 and \fs9999 gives 3276.
int bounded(bool has, int value, int low, int high, int otherwise = 0) {
    return has ? std::clamp(value, low, high) : otherwise;
}

// Characters that would break the document's structure: paragraph and frame separators, object
// marks without an object, NUL.
QString sanitized(QString text) {
    // Characters are replaced one for one, so the length stays the same. Line-like characters keep
    // their break as a line separator within the paragraph; the others become the replacement
    // character.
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

// Back to paragraph defaults, for \pard and for the start of a header, footer or footnote. The
// latter need it because their group is a copy of the surrounding one and would otherwise inherit
// its indents, table and list. The character format is left alone. A paragraph field added to
// RtfGroupState must be reset here too.
void resetParagraph(RtfGroupState& group) {
    group.block = QTextBlockFormat();
    group.tabs.clear();
    group.nextTab = QTextOption::LeftTab;
    group.lineSpacing = 0;
    group.lineMultiple = false;
    group.inTable = false;
    group.listOverride = 0;
    group.listLevel = 0;
    group.pn.reset();
    group.box = false;
    group.boxWidth = 0;
    group.framed = false;
    group.frameWidth = 0;
    group.framePosition = QTextFrameFormat::InFlow;
}

// Destinations whose text is gathered into a record. Pictures are not among them, since bytes()
// takes their hex digits undecoded, and neither is Text, which goes to a flow.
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

// Starts with a base state that is never popped, so state() has something to return even before
// the first brace. The first flow is the body, and startPart relies on its being at the front.
RtfReader::RtfReader(RichDocument& document) : m_document(document) {
    m_flows.push_back(std::make_unique<RtfFlowBuilder>(document.body()));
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
        // Whatever stands before the first opening brace is passed over. Input without a brace
        // leaves the body empty.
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
        // A \'xx byte takes the same way as plain text, so skipping and decoding are the same for
        // both.
        case RtfToken::Type::HexByte: {
            const char byte = char(token.symbol);
            bytes(QByteArrayView(&byte, 1));
            break;
        }
        case RtfToken::Type::Text:
            bytes(token.text);
            break;
        // A binary block counts as one fallback character however long it is. Outside a picture
        // its data is dropped.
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
    // Needed when the input ends in the middle of a group: flows still open get their last
    // paragraph here.
    finishAll();
    // A mark may have been printed without any \footnote group after it. Empty footnotes fill up
    // the list, so that each number handed out has an entry.
    while (m_document.footnoteCount() < m_nextFootnote)
        m_document.addFootnote();
}

// Gives the current group a new destination and a fresh serial. Inner groups copy the serial, so
// groupEnd can tell the group in which the destination began from those nested in it. Setting the
// destination without this call would leave its record unfinished.
void RtfReader::enter(RtfDestination destination) {
    state().destination = destination;
    state().serial = ++m_serial;
}

void RtfReader::groupStart() {
    m_skip = 0;
    m_ignorable = false;
    // Beyond the depth limit braces are only counted, so that the closing ones still pair up.
    // Their content is read with the state of the deepest group on the stack.
    if (m_stack.size() > size_t(MaxDepth)) {
        ++m_overflow;
        return;
    }
    // The copy is what makes a group inherit its surroundings and lets its own changes vanish when
    // it is popped.
    m_stack.push_back(m_stack.back());
    switch (state().destination) {
    // A group inside the font table is one font entry. Its own serial makes the closing brace
    // commit it, and the scratch fields are cleared so nothing carries over from the entry before.
    case Dest::FontTable:
        enter(Dest::FontTable);
        m_fontNumber = 0;
        m_fontCharset = 0;
        m_fontName.clear();
        m_fontCommitted = false;
        break;
    // Groups directly inside the style sheet become style entries in the same way. A group within
    // an entry copies StyleEntry instead and stays part of it.
    case Dest::StyleSheet:
        enter(Dest::StyleEntry);
        m_styleNumber = 0;
        m_characterStyle = false;
        m_styleName.clear();
        m_styleCommitted = false;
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
    // A closing brace with only the base state left has no partner, so reading stops.
    if (m_stack.size() <= 1) {
        m_done = true;
        return;
    }
    RtfGroupState ended = std::move(m_stack.back());
    m_stack.pop_back();
    // With the base at size 1, the document's brace makes it 2, and closing that brace brings it
    // back to 1.
    if (m_stack.size() == 1) {
        // The document's own group closes: what follows is no part of it.
        finishFlow(ended);
        m_done = true;
        return;
    }
    // A different flow means that the group began a header, footer or footnote, whose last
    // paragraph must be written before its state is lost.
    if (ended.flow != state().flow)
        finishFlow(ended);
    // Equal serials mean that the destination began further out and is still being read.
    if (ended.serial != state().serial)
        endDestination(ended);
}

// Completes the record of a destination. The ended group is already off the stack, so state() here
// is the surrounding group, and its destination says where the result belongs.
void RtfReader::endDestination(const RtfGroupState& ended) {
    switch (ended.destination) {
    case Dest::FontTable:
        commitFont();
        break;
    case Dest::StyleEntry:
        commitStyle();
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
        // Cleared at once, so the bytes are not held once the picture is made.
        m_picture = RtfPictureRecord();
        switch (state().destination) {
        case Dest::Text:
            insertObject(picture.toFormat());
            break;
        // The stored result of a linked picture is not inserted. endField takes its width and
        // height and inserts the link instead.
        case Dest::LinkedPictureResult:
            if (state().field >= 0 && state().field < int(m_fields.size()))
                m_fields[size_t(state().field)].resultPicture = picture;
            break;
        // A shape may carry its picture as a property value; it waits in the shape's record until
        // the shape closes.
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
            // Names and values arrive in pieces and may have blanks around them, so they are
            // trimmed only when the property is complete.
            shape.properties.insert(shape.propertyName.trimmed(), shape.propertyValue.trimmed());
        }
        break;
    case Dest::Shape: {
        if (m_shapes.empty())
            break;
        // Moved out before the pop, because the record is still needed for inserting. The vector
        // works as a stack, so the shape that closes is the last one.
        RtfShapeRecord shape = std::move(m_shapes.back());
        m_shapes.pop_back();
        // The \par that closes the last paragraph would otherwise leave an empty line at the end
        // of the text.
        while (shape.text.endsWith(QLatin1Char('\n')))
            shape.text.chop(1);
        if (shape.background) {
            // A background shape serves only for its picture and puts nothing into the text.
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
    case Dest::Pn: {
        // A continuation paragraph belongs to a list but shows no number, so numbering inherited
        // from outside is removed.
        if (m_pn.continuation) {
            state().pn.reset();
            break;
        }
        ParagraphNumbering numbering;
        if (m_pn.bullet) {
            const QString text = m_pn.textBefore.trimmed();
            // textBefore holds U+F000 plus the byte, as bytes() keeps it. Only now, with the font
            // known, can its first character be turned into a symbol. Without text the bullet is
            // round.
            const QChar symbol =
                text.isEmpty() ? ParagraphNumbering::symbolCharacter(ParagraphNumbering::Round)
                               : SymbolFontMap::fromPrivateUse(m_pn.font, text[0]);
            numbering.kind = ParagraphNumbering::Kind::Bullet;
            numbering.style = ParagraphNumbering::nearestSymbol(symbol);
        } else {
            numbering.kind = ParagraphNumbering::Kind::Numbering;
            numbering.style = m_pn.style;
            numbering.start = m_pn.start;
        }
        // Set on the surrounding group, since the numbering is meant for the paragraph that holds
        // the \pn group.
        state().pn = numbering;
        break;
    }
    default:
        break;
    }
}

// Handles one control word in a fixed order: pending fallback, words that hold in any destination,
// words that open a destination, the \* rule, and finally words for the current destination. A
// word that nothing claims has no effect.
void RtfReader::controlWord(const RtfToken& token) {
    // A whole control word counts as one fallback character and is not carried out.
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    const Word word = RtfControlWord::of(token.text);
    // The mark from \* holds for the next word only, so it is read and cleared in one step.
    const bool ignorable = std::exchange(m_ignorable, false);
    const bool has = token.hasParameter;
    const int value = token.parameter;
    RtfGroupState& group = state();
    if (group.destination == Dest::Skip)
        return;
    if (word == Word::Uc) {
        group.unicodeSkip = bounded(has, value, 0, 8, 1);
        return;
    }
    if (word == Word::U) {
        unicode(value);
        return;
    }
    // Tried before the \* rule below, so that known destinations written with \*, such as
    // \*\shppict, are read and not skipped.
    if (destinationWord(word))
        return;
    // \* means that a reader who does not know the word should drop the group. Character styles
    // are the exception: they are written \*\cs in the style sheet, and \cs is no destination
    // word.
    if (ignorable && !(group.destination == Dest::StyleEntry && word == Word::Cs)) {
        enter(Dest::Skip);
        return;
    }
    switch (group.destination) {
    case Dest::Text:
        // The order is a chain: the first handler that returns true ends it. Words left over go to
        // specialCharacter, which gives an empty string for those it does not know, and text()
        // ignores that.
        if (!(characterWord(word, has, value) || paragraphWord(word, has, value) ||
              rowDefinitionWord(word, has, value) || structureWord(word) ||
              documentWord(word, has, value)))
            text(specialCharacter(word));
        break;
    default:
        // Shape text is plain, so paragraph and line ends both become a newline. Other collecting
        // destinations take special characters, except the three tables, where only names and
        // separators count.
        if (group.destination == Dest::ShapeText && (word == Word::Par || word == Word::Line))
            text(QStringLiteral("\n"));
        else if (group.destination != Dest::FontTable && group.destination != Dest::ColorTable &&
                 group.destination != Dest::StyleEntry && isCollecting(group.destination))
            text(specialCharacter(word));
        destinationContentWord(word, has, value);
        break;
    }
}

// Escaped braces and backslashes are literal text. The symbols ~, - and _ give the no-break space,
// soft hyphen and no-break hyphen.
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
    // A backslash at the end of a source line means the same as \par.
    case '\n':
        if (state().destination == Dest::Text)
            endParagraph();
        else if (state().destination == Dest::ShapeText)
            text(QStringLiteral("\n"));
        break;
    // Only noted here; controlWord acts on it when the next word turns out to be unknown.
    case '*':
        m_ignorable = true;
        break;
    default:
        break;
    }
}

// Handles words that open a destination. True means that the word is dealt with, even if by
// skipping its group. False lets controlWord go on, which matters for \list or \pn outside their
// proper place: with \* before them, the group is then skipped.
bool RtfReader::destinationWord(Word word) {
    const Dest destination = state().destination;
    switch (word) {
    case Word::Fonttbl:
        enter(Dest::FontTable);
        m_fontNumber = 0;
        m_fontCharset = 0;
        m_fontName.clear();
        m_fontCommitted = false;
        return true;
    case Word::Colortbl:
        enter(Dest::ColorTable);
        m_colorGiven = false;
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
    // A field inside a field's instruction opens no field of its own. Its instruction text joins
    // the outer one, and its \fldrslt is skipped.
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
    // Nothing to enter: the \pict inside is read as usual. Files often pair this group with
    // \nonshppict, which is skipped below, so the picture is not inserted twice.
    case Word::Shppict:
        return true;
    case Word::Shp:
        // The background flag is taken from the outer destination before enter() replaces it.
        if (destination == Dest::Text || destination == Dest::Background) {
            m_shapes.emplace_back();
            m_shapes.back().background = destination == Dest::Background;
            enter(Dest::Shape);
        } else {
            enter(Dest::Skip);
        }
        return true;
    // A wrapper around the shape's properties. It stays in the Shape destination, so the words
    // inside still reach the shape.
    case Word::Shpinst:
        if (destination != Dest::Shape)
            enter(Dest::Skip);
        return true;
    case Word::Sp:
        if (destination != Dest::Shape) {
            enter(Dest::Skip);
            return true;
        }
        // Each \sp starts a new pair, so a missing \sv stores an empty value and not the previous
        // one.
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
        m_pn = PnRecord();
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
    // The left and right variants share one part with the plain word. The first to appear is kept,
    // and startPart skips the rest.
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
    // Groups whose text must not reach the document. \pntext and \listtext, for instance, hold the
    // number already written out, which would print beside the one made from \ls or \pn.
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

// Takes words that only have meaning inside a record. \f, for example, names a new entry in the
// font table, a bullet's font in a list level, and the font of running text elsewhere.
void RtfReader::destinationContentWord(Word word, bool has, int value) {
    switch (state().destination) {
    case Dest::FontTable:
        if (word == Word::F) {
            // Entries may follow each other without braces, so a new \f also closes the one
            // before. After a semicolon has closed it, this commit does nothing, and with no name
            // gathered yet it stores nothing.
            commitFont();
            m_fontNumber = value;
            m_fontCharset = 0;
            m_fontName.clear();
            m_fontCommitted = false;
        } else if (word == Word::Fcharset) {
            m_fontCharset = value;
        }
        break;
    case Dest::ColorTable:
        if (word == Word::Red)
            m_red = bounded(has, value, 0, 255);
        else if (word == Word::Green)
            m_green = bounded(has, value, 0, 255);
        else if (word == Word::Blue)
            m_blue = bounded(has, value, 0, 255);
        else
            break;
        // Reached by the three colour words only. commitColor uses it to tell a real black from an
        // empty entry.
        m_colorGiven = true;
        break;
    case Dest::StyleEntry:
        if (word == Word::S || word == Word::Cs) {
            m_styleNumber = value;
            m_characterStyle = word == Word::Cs;
        }
        break;
    case Dest::List:
        if (word == Word::Listid)
            m_lists.setListId(value);
        break;
    case Dest::ListLevel:
        if (word == Word::Levelnfc || word == Word::Levelnfcn)
            m_lists.setLevelNumberFormat(value);
        else if (word == Word::Levelstartat)
            m_lists.setLevelStart(bounded(has, value, 0, 32767, 1));
        else if (word == Word::F)
            m_lists.setLevelFont(m_fonts.value(value).symbol);
        break;
    case Dest::ListOverride:
        if (word == Word::Listid)
            m_lists.setOverrideListId(value);
        else if (word == Word::Ls)
            m_lists.setOverrideNumber(value);
        break;
    case Dest::Pn:
        switch (word) {
        case Word::Pnlvlblt:
            m_pn.bullet = true;
            break;
        case Word::Pnlvlbody:
        case Word::Pnlvl:
            m_pn.bullet = false;
            break;
        case Word::Pnlvlcont:
            m_pn.continuation = true;
            break;
        case Word::Pndec:
            m_pn.style = ParagraphNumbering::Decimal;
            break;
        case Word::Pnucrm:
            m_pn.style = ParagraphNumbering::UpperRoman;
            break;
        case Word::Pnlcrm:
            m_pn.style = ParagraphNumbering::LowerRoman;
            break;
        case Word::Pnucltr:
            m_pn.style = ParagraphNumbering::UpperAlpha;
            break;
        case Word::Pnlcltr:
            m_pn.style = ParagraphNumbering::LowerAlpha;
            break;
        case Word::Pnstart:
            m_pn.start = bounded(has, value, 0, 32767, 1);
            break;
        case Word::Pnf:
            m_pn.font = m_fonts.value(value).symbol;
            break;
        default:
            break;
        }
        break;
    case Dest::Picture:
        switch (word) {
        case Word::Pngblip:
            m_picture.kind = "png";
            break;
        case Word::Jpegblip:
            m_picture.kind = "jpeg";
            break;
        case Word::Emfblip:
            m_picture.kind = "emfblip";
            break;
        case Word::Macpict:
            m_picture.kind = "macpict";
            break;
        case Word::Wmetafile:
        case Word::Pmmetafile:
        case Word::Dibitmap:
        case Word::Wbitmap:
            // For these formats the number belongs to the kind and is kept in it: \wmetafile8
            // becomes "wmetafile8".
            m_picture.kind = word == Word::Wmetafile    ? "wmetafile"
                             : word == Word::Pmmetafile ? "pmmetafile"
                             : word == Word::Dibitmap   ? "dibitmap"
                                                        : "wbitmap";
            m_picture.kind += QByteArray::number(bounded(has, value, 0, 99));
            break;
        case Word::Picw:
            m_picture.pixelWidth = bounded(has, value, 0, 1000000);
            break;
        case Word::Pich:
            m_picture.pixelHeight = bounded(has, value, 0, 1000000);
            break;
        case Word::Picwgoal:
            m_picture.goalWidth = bounded(has, value, 0, 1000000);
            break;
        case Word::Pichgoal:
            m_picture.goalHeight = bounded(has, value, 0, 1000000);
            break;
        case Word::Picscalex:
            // Scales are percentages, so a missing number means 100. The lower limit of 1 prevents
            // a picture without width.
            m_picture.scaleX = bounded(has, value, 1, 10000, 100);
            break;
        case Word::Picscaley:
            m_picture.scaleY = bounded(has, value, 1, 10000, 100);
            break;
        default:
            break;
        }
        break;
    case Dest::Shape:
        if (m_shapes.empty())
            break;
        switch (word) {
        case Word::Shpleft:
            m_shapes.back().left = bounded(has, value, -2 * MaxTwips, 2 * MaxTwips);
            break;
        case Word::Shptop:
            m_shapes.back().top = bounded(has, value, -2 * MaxTwips, 2 * MaxTwips);
            break;
        case Word::Shpright:
            m_shapes.back().right = bounded(has, value, -2 * MaxTwips, 2 * MaxTwips);
            break;
        case Word::Shpbottom:
            m_shapes.back().bottom = bounded(has, value, -2 * MaxTwips, 2 * MaxTwips);
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

// Applies a word to the character format of the current group. Changes last until the group closes
// or \plain resets them.
bool RtfReader::characterWord(Word word, bool has, int value) {
    RtfGroupState& group = state();
    QTextCharFormat& format = group.format;
    // A switch is on without a parameter or with one other than 0: \b and \b1 turn bold on, \b0
    // turns it off.
    const bool on = !(has && value == 0);
    switch (word) {
    case Word::B:
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        return true;
    case Word::I:
        format.setFontItalic(on);
        return true;
    case Word::Ul:
    case Word::Uld:
    case Word::Uldb:
    case Word::Ulw:
    case Word::Ulwave:
    case Word::Uldash:
    case Word::Uldashd:
    case Word::Uldashdd:
    case Word::Ulth:
    case Word::Ulhwave:
    case Word::Ululdbwave:
    case Word::Ulthd:
    case Word::Ulthdash:
    case Word::Ulldash:
    case Word::Ulthldash:
    case Word::Uldbwave:
        format.setFontUnderline(on);
        return true;
    case Word::Ulnone:
        format.setFontUnderline(false);
        return true;
    case Word::Strike:
    case Word::Striked:
        format.setFontStrikeOut(on);
        return true;
    case Word::Plain:
        // Starts over from the default font at 12 points. If that font is not known yet, the
        // format stays unresolved and textFormat completes it later. Inside a merge field's result
        // the mark is put back, or the rest of the field would turn into ordinary text.
        format = plainFormat();
        group.formatResolved = m_fonts.contains(m_defaultFont);
        group.symbolFont = m_fonts.value(m_defaultFont).symbol;
        group.fieldStyle = false;
        if (!group.fieldName.isEmpty())
            MergeField::mark(format, group.fieldName);
        return true;
    case Word::F: {
        const auto font = m_fonts.constFind(value);
        // An unknown font number leaves the present font and its symbol mapping in force. Both are
        // set together, since the mapping decides how the bytes are decoded.
        if (font != m_fonts.constEnd()) {
            format.setFontFamilies({font->name});
            group.symbolFont = font->symbol;
        }
        return true;
    }
    case Word::Fs:
        // The parameter counts half points: \fs24 is 12 points.
        format.setFontPointSize(bounded(has, value, 2, 3276, 24) / 2.0);
        return true;
    case Word::Cf:
        // An entry without a colour, or an index outside the table, clears the property, so the
        // text returns to the automatic colour.
        if (color(value).isValid())
            format.setForeground(color(value));
        else
            format.clearForeground();
        return true;
    case Word::Cb:
    case Word::Chcbpat:
    case Word::Highlight:
        if (color(value).isValid())
            format.setBackground(color(value));
        else
            format.clearBackground();
        return true;
    case Word::Super:
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        return true;
    case Word::Sub:
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        return true;
    case Word::Nosupersub:
        format.clearProperty(QTextFormat::TextVerticalAlignment);
        return true;
    case Word::Cs:
        group.fieldStyle = m_mergeFieldStyles.contains(value);
        // A merge field can also be recognised by its character style alone. Another style takes
        // the mark away only outside a field result, where fieldName is empty.
        if (group.fieldStyle)
            MergeField::mark(format, group.fieldName);
        else if (group.fieldName.isEmpty())
            MergeField::unmark(format);
        return true;
    default:
        return false;
    }
}

// Applies a word to the paragraph of the current group. The values are used when the paragraph
// ends, so words that stand after the text still affect it.
bool RtfReader::paragraphWord(Word word, bool has, int value) {
    RtfGroupState& group = state();
    QTextBlockFormat& block = group.block;
    // Computed for any word, also for those whose value is no length; they use value itself.
    const int twips = bounded(has, value, -MaxTwips, MaxTwips);
    switch (word) {
    case Word::Pard:
        resetParagraph(group);
        m_borderTarget = BorderTarget::None;
        return true;
    case Word::Ql:
        block.clearProperty(QTextFormat::BlockAlignment);
        return true;
    case Word::Qc:
        block.setAlignment(Qt::AlignHCenter);
        return true;
    case Word::Qr:
        block.setAlignment(Qt::AlignRight);
        return true;
    case Word::Qj:
        block.setAlignment(Qt::AlignJustify);
        return true;
    case Word::Li:
    case Word::Lin:
        block.setLeftMargin(units(twips));
        return true;
    case Word::Ri:
    case Word::Rin:
        block.setRightMargin(units(twips));
        return true;
    case Word::Fi:
        block.setTextIndent(units(twips));
        return true;
    case Word::Sb:
        // Negative spacing is raised to 0; indents may be negative.
        block.setTopMargin(units(std::max(twips, 0)));
        return true;
    case Word::Sa:
        block.setBottomMargin(units(std::max(twips, 0)));
        return true;
    case Word::Sl:
        // Kept raw, because \slmult, which decides its meaning, may follow. blockFormat combines
        // the two.
        group.lineSpacing = twips;
        return true;
    case Word::Slmult:
        group.lineMultiple = has && value == 1;
        return true;
    case Word::Keep:
        block.setNonBreakableLines(true);
        return true;
    case Word::Keepn:
        block.setProperty(RichProperty::KeepWithNext, true);
        return true;
    case Word::Pagebb:
        block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        return true;
    case Word::Tqr:
        group.nextTab = QTextOption::RightTab;
        return true;
    case Word::Tqc:
        group.nextTab = QTextOption::CenterTab;
        return true;
    case Word::Tqdec:
        group.nextTab = QTextOption::DelimiterTab;
        return true;
    case Word::Tx:
    case Word::Tb:
        // The alignment comes from a \tq word before the tab and holds for this one only. A
        // decimal tab aligns on the point.
        if (group.tabs.size() < MaxTabs)
            group.tabs.append(QTextOption::Tab(
                units(std::max(twips, 0)), group.nextTab,
                group.nextTab == QTextOption::DelimiterTab ? QChar(u'.') : QChar()));
        group.nextTab = QTextOption::LeftTab;
        return true;
    case Word::Box:
    case Word::Brdrt:
    case Word::Brdrb:
    case Word::Brdrl:
    case Word::Brdrr:
        // One named side is enough for a box around the whole paragraph. The target is set so that
        // a following \brdrw goes to the paragraph and not to a table cell.
        group.box = true;
        m_borderTarget = BorderTarget::Paragraph;
        return true;
    case Word::Cbpat:
        if (color(value).isValid())
            block.setBackground(color(value));
        else
            block.clearBackground();
        return true;
    case Word::S: {
        const QString name = m_paragraphStyles.value(value);
        // No style and "Normal" are treated alike: neither is recorded on the paragraph.
        if (name.isEmpty() || name.compare(QLatin1String("Normal"), Qt::CaseInsensitive) == 0)
            block.clearProperty(RichProperty::StyleName);
        else
            block.setProperty(RichProperty::StyleName, name);
        return true;
    }
    case Word::Intbl:
        group.inTable = true;
        return true;
    case Word::Itap:
        group.inTable = has && value > 0;
        return true;
    case Word::Ls:
        group.listOverride = bounded(has, value, 0, 100000);
        return true;
    case Word::Ilvl:
        group.listLevel = bounded(has, value, 0, 8);
        return true;
    case Word::Absw:
        group.framed = true;
        group.frameWidth = std::max(twips, 0);
        return true;
    case Word::Posxl:
        group.framed = true;
        group.framePosition = QTextFrameFormat::FloatLeft;
        return true;
    case Word::Posxr:
        group.framed = true;
        group.framePosition = QTextFrameFormat::FloatRight;
        return true;
    case Word::Posx:
    case Word::Posxc:
    case Word::Posxi:
    case Word::Posxo:
        group.framed = true;
        group.framePosition = QTextFrameFormat::InFlow;
        return true;
    // These words only show that the paragraph is in a frame. Their offsets and anchors are not
    // kept.
    case Word::Posy:
    case Word::Posyt:
    case Word::Posyb:
    case Word::Posyc:
    case Word::Pvpara:
    case Word::Pvmrg:
    case Word::Pvpg:
    case Word::Phmrg:
    case Word::Phpg:
    case Word::Phcol:
        group.framed = true;
        return true;
    default:
        return false;
    }
}

// Collects the definition that \row later hands to the flow. Cell words describe the cell still to
// come and gather in m_cell until \cellx gives its right edge and completes it.
bool RtfReader::rowDefinitionWord(Word word, bool has, int value) {
    QTextTableCellFormat& cell = m_cell.format;
    // Naming a side already gives it a border of default width. The index -1 is no table entry and
    // so yields black. Width and colour words that follow replace both.
    auto side = [&](BorderTarget target) {
        m_borderTarget = target;
        setBorderWidth(DefaultBorder);
        setBorderColor(-1);
    };
    switch (word) {
    case Word::Trowd:
        m_row = RtfRowDefinition();
        m_cell = RtfRowDefinition::Cell();
        m_borderTarget = BorderTarget::None;
        return true;
    case Word::Trgaph:
        m_row.gap = bounded(has, value, 0, 1440);
        return true;
    case Word::Trleft:
        m_row.left = bounded(has, value, -MaxTwips, MaxTwips);
        m_row.row.indent = m_row.left;
        return true;
    case Word::Trql:
        m_row.row.alignment = Qt::AlignLeft;
        return true;
    case Word::Trqc:
        m_row.row.alignment = Qt::AlignHCenter;
        return true;
    case Word::Trqr:
        m_row.row.alignment = Qt::AlignRight;
        return true;
    case Word::Trrh: {
        const int height = bounded(has, value, -MaxTwips, MaxTwips);
        // The sign holds the rule: 300 means at least 300 twips, -300 exactly 300, and 0 leaves
        // the height to the content.
        m_row.row.heightRule = height > 0   ? TableRowFormat::Height::AtLeast
                               : height < 0 ? TableRowFormat::Height::Exactly
                                            : TableRowFormat::Height::Automatic;
        m_row.row.height = std::abs(height);
        return true;
    }
    case Word::Trkeep:
        m_row.row.keepOnPage = true;
        return true;
    case Word::Clmgf:
        return true;
    case Word::Clmrg:
        m_cell.mergesLeft = true;
        return true;
    case Word::Clvmgf:
        m_cell.startsVerticalMerge = true;
        return true;
    case Word::Clvmrg:
        m_cell.mergesUp = true;
        return true;
    case Word::Clvertalt:
        cell.clearProperty(QTextFormat::TextVerticalAlignment);
        return true;
    case Word::Clvertalc:
        cell.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        return true;
    case Word::Clvertalb:
        cell.setVerticalAlignment(QTextCharFormat::AlignBottom);
        return true;
    case Word::Clcbpat:
        if (color(value).isValid())
            cell.setBackground(color(value));
        return true;
    case Word::Clshdng:
        // The file counts hundredths of a percent: 2500 is stored as 25.
        cell.setProperty(RichProperty::CellShading,
                         int(std::lround(bounded(has, value, 0, 10000) / 100.0)));
        return true;
    case Word::Clbrdrt:
        side(BorderTarget::CellTop);
        return true;
    case Word::Clbrdrl:
        side(BorderTarget::CellLeft);
        return true;
    case Word::Clbrdrb:
        side(BorderTarget::CellBottom);
        return true;
    case Word::Clbrdrr:
        side(BorderTarget::CellRight);
        return true;
    case Word::Trbrdrt:
    case Word::Trbrdrl:
    case Word::Trbrdrb:
    case Word::Trbrdrr:
    case Word::Trbrdrh:
    case Word::Trbrdrv:
        // Borders of the whole row are not kept. Without a target the following width and colour
        // words go nowhere, instead of changing the cell side named last.
        m_borderTarget = BorderTarget::None;
        return true;
    case Word::Brdrw:
        setBorderWidth(bounded(has, value, 0, 1440));
        return true;
    case Word::Brdrcf:
        setBorderColor(value);
        return true;
    case Word::Brdrnone:
        if (m_borderTarget == BorderTarget::Paragraph)
            state().box = false;
        else
            setBorderWidth(0);
        return true;
    case Word::Cellx:
        m_cell.right = bounded(has, value, -MaxTwips, 2 * MaxTwips);
        // Cells above the limit are dropped, but the scratch cell is reset all the same, so its
        // format does not pass to the next one.
        if (m_row.cells.size() < size_t(RtfRowDefinition::MaxCells))
            m_row.cells.push_back(m_cell);
        m_cell = RtfRowDefinition::Cell();
        m_borderTarget = BorderTarget::None;
        return true;
    default:
        return false;
    }
}

// Words that end something in the flow. The table words pass the paragraph as being in a table
// even when \intbl is missing.
bool RtfReader::structureWord(Word word) {
    RtfGroupState& group = state();
    switch (word) {
    case Word::Par:
    case Word::Nestcell:
    case Word::Nestrow:
        endParagraph();
        return true;
    case Word::Sect:
        // A section break mostly follows a \par. Ending the empty paragraph after it would add a
        // blank line.
        if (!group.flow->paragraphIsEmpty())
            endParagraph();
        return true;
    case Word::Page:
        // Page breaks inside a table row are ignored.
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
        // Text after the last \cell would otherwise be lost or slip out of the row, so it is
        // closed as a cell of its own first.
        if (!group.flow->paragraphIsEmpty()) {
            group.flow->endParagraph(blockFormat(group), markFormat(group), std::nullopt, true);
            group.flow->endCell();
        }
        group.flow->endRow(m_row);
        return true;
    case Word::Chftn:
        footnoteMark();
        return true;
    default:
        return false;
    }
}

// Page measures of sections write to the same page setup as those of the document, so the last
// word read decides.
bool RtfReader::documentWord(Word word, bool has, int value) {
    PageSetup& page = m_document.page();
    // Pages are at least 720 twips, half an inch, and a margin takes at most half of the largest
    // page.
    const int length = bounded(has, value, 720, MaxTwips, PageSetup::LetterWidth);
    const int margin = bounded(has, value, 0, MaxTwips / 2);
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
        m_defaultFont = value;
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

// Single entry for text bytes. It removes pending fallback characters, keeps picture data and
// bullet bytes undecoded, and decodes the rest by font or code page.
void RtfReader::bytes(QByteArrayView data) {
    if (m_skip > 0) {
        const qsizetype skipped = std::min<qsizetype>(m_skip, data.size());
        m_skip -= int(skipped);
        data = data.sliced(skipped);
    }
    if (data.isEmpty())
        return;
    // Placed after the return above, so fallback characters between two halves of a surrogate pair
    // do not separate them.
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
    // Symbol fonts give the bytes another meaning, but only in running text. Names and
    // instructions use the code page even if a symbol font is in force.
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
    // Set before any return below, so that the fallback is dropped even when the value cannot be
    // used.
    m_skip = group.unicodeSkip;
    // The parameter is a signed 16-bit number, so values above 32767 are written negative: -3913 +
    // 65536 = 61623, which is U+F0B7.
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

// Delivers decoded text to wherever the current destination keeps it. Text may come in several
// pieces, so the branches append.
void RtfReader::text(const QString& content) {
    if (content.isEmpty())
        return;
    RtfGroupState& group = state();
    switch (group.destination) {
    case Dest::Text:
        flowText(content);
        break;
    case Dest::FontTable:
        // The semicolon ends the name. Anything after it is ignored until the next entry clears
        // the flag.
        for (const QChar c : content) {
            if (c == QLatin1Char(';'))
                commitFont();
            else if (!m_fontCommitted)
                m_fontName += c;
        }
        break;
    case Dest::ColorTable:
        // Only the separators matter, as the colours themselves come in control words.
        for (const QChar c : content) {
            if (c == QLatin1Char(';'))
                commitColor();
        }
        break;
    case Dest::StyleEntry:
        // The name stops at the first semicolon, and later text in the entry is ignored.
        if (!m_styleCommitted) {
            const qsizetype end = content.indexOf(QLatin1Char(';'));
            m_styleName += end < 0 ? content : content.left(end);
            if (end >= 0)
                commitStyle();
        }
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

QTextCharFormat RtfReader::plainFormat() const {
    QTextCharFormat format;
    const auto font = m_fonts.constFind(m_defaultFont);
    if (font != m_fonts.constEnd())
        format.setFontFamilies({font->name});
    format.setFontPointSize(12);
    return format;
}

// Fills in font and size that the file has not stated, just before text needs them. \deff may
// stand before the font table, so the default font is perhaps not known at first. The format then
// stays unresolved and the next call tries again. What the file has set itself is not touched.
const QTextCharFormat& RtfReader::textFormat() {
    RtfGroupState& group = state();
    if (!group.formatResolved) {
        const auto font = m_fonts.constFind(m_defaultFont);
        if (!group.format.hasProperty(QTextFormat::FontFamilies) && font != m_fonts.constEnd()) {
            group.format.setFontFamilies({font->name});
            group.symbolFont = font->symbol;
        }
        if (!group.format.hasProperty(QTextFormat::FontPointSize))
            group.format.setFontPointSize(12);
        group.formatResolved = font != m_fonts.constEnd();
    }
    return group.format;
}

// Format for the paragraph's end mark. It is a completed copy, without the field and footnote
// marks, which belong to the text and would otherwise stretch over the paragraph end.
QTextCharFormat RtfReader::markFormat(const RtfGroupState& group) const {
    QTextCharFormat format = group.format;
    const QTextCharFormat plain = plainFormat();
    if (!format.hasProperty(QTextFormat::FontFamilies) &&
        plain.hasProperty(QTextFormat::FontFamilies))
        format.setFontFamilies(plain.fontFamilies().toStringList());
    if (!format.hasProperty(QTextFormat::FontPointSize))
        format.setFontPointSize(12);
    MergeField::unmark(format);
    format.clearProperty(RichProperty::FootnoteId);
    return format;
}

// Turns the collected paragraph state into a block format. It also moves on the flow's list state
// through pnListId and breakPnList, so it is to be called once for a paragraph, when that
// paragraph ends.
QTextBlockFormat RtfReader::blockFormat(const RtfGroupState& group) {
    QTextBlockFormat format = group.block;
    if (!group.tabs.isEmpty())
        format.setTabPositions(group.tabs);
    if (group.lineSpacing != 0) {
        // As a multiple, 240 is single spacing: 360 / 2.4 = 150 percent. Otherwise the sign
        // decides: negative is an exact height, positive a minimum. A spacing of 0 sets nothing.
        if (group.lineMultiple)
            format.setLineHeight(std::max(1.0, std::abs(group.lineSpacing) / 2.4),
                                 QTextBlockFormat::ProportionalHeight);
        else if (group.lineSpacing < 0)
            format.setLineHeight(units(-group.lineSpacing), QTextBlockFormat::FixedHeight);
        else
            format.setLineHeight(units(group.lineSpacing), QTextBlockFormat::MinimumHeight);
    }
    std::optional<ParagraphNumbering> numbering;
    // A list from the list table goes before \pn numbering. Paragraphs without \pn also break the
    // running \pn list.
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
    // A framed paragraph gets its border from frameFormat, so marking it here as well would
    // describe the box twice.
    if (group.box && !group.framed)
        format.setProperty(RichProperty::BoxBorder, true);
    return format;
}

std::optional<QTextFrameFormat> RtfReader::frameFormat(const RtfGroupState& group) const {
    // No frames inside tables: \intbl overrides the position words.
    if (!group.framed || group.inTable)
        return std::nullopt;
    QTextFrameFormat format;
    if (group.frameWidth > 0)
        format.setWidth(QTextLength(QTextLength::FixedLength, units(group.frameWidth)));
    format.setPosition(group.framePosition);
    if (group.box) {
        // A box whose \brdrw is missing has width 0; one twip keeps the border present.
        format.setBorder(units(std::max(group.boxWidth, 1)));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(Qt::black);
    }
    return format;
}

void RtfReader::endParagraph() {
    const RtfGroupState& group = state();
    // Paragraph ends inside skipped groups or records must not reach the flow.
    if (group.destination != Dest::Text)
        return;
    group.flow->endParagraph(blockFormat(group), markFormat(group), frameFormat(group),
                             group.inTable);
}

// Writes the last paragraph of a flow. The set makes a second call harmless, which finishAll
// depends on as it runs over all flows.
void RtfReader::finishFlow(const RtfGroupState& group) {
    if (!group.flow || m_finished.contains(group.flow))
        return;
    m_finished.insert(group.flow);
    group.flow->finish(blockFormat(group), markFormat(group), frameFormat(group), group.inTable);
}

void RtfReader::finishAll() {
    // The flow being read ends with its own formatting. Others left open have no state at hand and
    // end with defaults.
    finishFlow(state());
    RtfGroupState plain;
    for (const auto& flow : m_flows) {
        plain.flow = flow.get();
        finishFlow(plain);
    }
}

// Fields are kept as a stack, and groups carry the index of theirs. The format is saved now for
// the case that the field has no result to take it from.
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
    // The instruction comes before the result, so it is complete here, and its kind decides how
    // the result is read.
    field.parsed = RtfFieldInstruction::parse(field.instruction);
    field.parsedYet = true;
    field.hadResult = true;
    // endField compares this count with the later one to see whether the result held any text.
    field.resultStart = field.flow->addedCharacters();
    switch (field.parsed.kind) {
    case RtfFieldInstruction::Kind::MergeField:
        enter(Dest::Text);
        // Set on the result's group, so inner groups inherit name and mark, and text after the
        // field is free of them.
        group.fieldName = field.parsed.argument;
        MergeField::mark(group.format, group.fieldName);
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
    // A merge field without result text would leave nothing in the document. Its name is inserted
    // as marked text in the format saved at the start.
    if (field.parsed.kind == RtfFieldInstruction::Kind::MergeField &&
        (!field.hadResult || field.flow->addedCharacters() == field.resultStart)) {
        QTextCharFormat format = field.format;
        MergeField::mark(format, field.parsed.argument);
        field.flow->addText(sanitized(field.parsed.argument), format);
    } else if (field.parsed.kind == RtfFieldInstruction::Kind::IncludePicture) {
        DocumentPicture picture;
        picture.link = field.parsed.argument;
        // The size shown in the file is preferred. Otherwise it is worked out from the image's
        // pixels, capped at 2 * MaxTwips, or is 1440 twips, one inch, if the image cannot be read.
        // The 64-bit product keeps large pixel counts from overflowing.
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
    // Removes this field and any opened after it. The reference above is no longer valid from here
    // on.
    m_fields.resize(size_t(ended.field));
}

// Prints the next footnote number in the text and remembers it for the \footnote group that should
// follow. Identifiers count from 0 and the printed numbers from 1. Inside a footnote, or once the
// limit is reached, nothing is printed.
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
    // Takes over the mark printed by a \chftn before the group. A footnote without one gets its
    // number now, while state() still points to the outer flow.
    int id = std::exchange(m_pendingMark, -1);
    if (id < 0) {
        footnoteMark();
        id = std::exchange(m_pendingMark, -1);
    }
    // Still no number means that the limit is reached, so the text is skipped.
    if (id < 0) {
        enter(Dest::Skip);
        return;
    }
    // Earlier marks may not have a footnote yet, so the list is filled up to this one.
    while (m_document.footnoteCount() <= id)
        m_document.addFootnote();
    m_flows.push_back(std::make_unique<RtfFlowBuilder>(m_document.footnote(id)));
    m_footnoteFlows.insert(m_flows.back().get());
    enter(Dest::Text);
    // Only this group's state changes. When it closes, groupEnd sees the different flow and
    // finishes the footnote.
    state().flow = m_flows.back().get();
    resetParagraph(state());
}

void RtfReader::startPart(int part) {
    // Each part is read once and only from the body, so a later section's header does not add to
    // the first, and a header inside a footnote is skipped.
    if (m_partsTaken[part] || state().flow != m_flows.front().get() ||
        state().destination != Dest::Text) {
        enter(Dest::Skip);
        return;
    }
    m_partsTaken[part] = true;
    m_flows.push_back(std::make_unique<RtfFlowBuilder>(m_document.part(RichDocument::Part(part))));
    enter(Dest::Text);
    state().flow = m_flows.back().get();
    resetParagraph(state());
}

// An object is one placeholder character whose format holds the data. It bypasses sanitized(),
// which would replace that character.
void RtfReader::insertObject(const QTextCharFormat& format) {
    if (state().destination == Dest::Text)
        state().flow->addText(QString(QChar::ObjectReplacementCharacter), format);
}

// May be called by the semicolon, the next \f and the closing brace for the same entry. The flag
// lets only the first one count.
void RtfReader::commitFont() {
    if (m_fontCommitted)
        return;
    m_fontCommitted = true;
    const QString name = m_fontName.trimmed();
    m_fontName.clear();
    if (name.isEmpty())
        return;
    Font font{name, std::nullopt};
    // 2 is the symbol character set. Fonts of other sets get no mapping, and their bytes are
    // decoded by code page.
    if (m_fontCharset == 2)
        font.symbol = SymbolFontMap::fontNamed(name);
    m_fonts.insert(m_fontNumber, font);
}

void RtfReader::commitStyle() {
    if (m_styleCommitted)
        return;
    m_styleCommitted = true;
    const QString name = m_styleName.trimmed();
    if (m_characterStyle) {
        // Of the character styles only the merge-field style is kept, as a number that \cs can
        // look up. Paragraph styles are kept by name.
        if (name.compare(MergeField::StyleName, Qt::CaseInsensitive) == 0)
            m_mergeFieldStyles.insert(m_styleNumber);
    } else {
        m_paragraphStyles.insert(m_styleNumber, name);
    }
}

void RtfReader::commitColor() {
    // An entry without colour words is stored as an invalid colour, so it still takes its place:
    // in ";\red255;" index 0 is automatic and index 1 is red.
    m_colors.append(m_colorGiven ? QColor(m_red, m_green, m_blue) : QColor());
    m_red = m_green = m_blue = 0;
    m_colorGiven = false;
}

// An index outside the table gives an invalid colour, which callers check for with isValid().
QColor RtfReader::color(int index) const {
    return index >= 0 && index < m_colors.size() ? m_colors[index] : QColor();
}

// Sends a width to whatever the last border word named. Cell sides need the solid style as well as
// the width; a paragraph keeps the raw twips for frameFormat.
void RtfReader::setBorderWidth(int twips) {
    QTextTableCellFormat& cell = m_cell.format;
    const qreal width = units(twips);
    switch (m_borderTarget) {
    case BorderTarget::Paragraph:
        state().boxWidth = twips;
        break;
    case BorderTarget::CellTop:
        cell.setTopBorder(width);
        cell.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        break;
    case BorderTarget::CellLeft:
        cell.setLeftBorder(width);
        cell.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        break;
    case BorderTarget::CellBottom:
        cell.setBottomBorder(width);
        cell.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        break;
    case BorderTarget::CellRight:
        cell.setRightBorder(width);
        cell.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        break;
    case BorderTarget::None:
        break;
    }
}

void RtfReader::setBorderColor(int index) {
    const QColor found = color(index);
    // An automatic or unknown colour becomes black. Paragraph boxes take no colour from here.
    const QBrush brush(found.isValid() ? found : QColor(Qt::black));
    QTextTableCellFormat& cell = m_cell.format;
    switch (m_borderTarget) {
    case BorderTarget::CellTop:
        cell.setTopBorderBrush(brush);
        break;
    case BorderTarget::CellLeft:
        cell.setLeftBorderBrush(brush);
        break;
    case BorderTarget::CellBottom:
        cell.setBottomBorderBrush(brush);
        break;
    case BorderTarget::CellRight:
        cell.setRightBorderBrush(brush);
        break;
    default:
        break;
    }
}

} // namespace corvalith
