/*
 * Collects list definitions and overrides while they are read, then answers what numbering a
 * paragraph gets. A list, a level and an override are each built in a scratch member: begin clears
 * it, the setters or applyWord fill it, and end copies it into the stored tables, so these calls
 * must come in that order, with levels inside their list. numbering() sees only what has been
 * ended, and goes from the override number to a list id, to the list, to one of its levels.
 */
#include "richtext/rtf/RtfListTable.h"

#include "richtext/rtf/RtfDocumentTables.h"
#include "richtext/rtf/RtfParameter.h"

#include <algorithm>

namespace corvalith {

namespace {

constexpr int MaxLevels = 9;

// The bullet character of a level's text (bytes kept as U+F000 + byte): its first character
// that is no level placeholder, after the length that opens the text.
QChar bulletOf(const QString& text, std::optional<SymbolFontMap::Font> font) {
    // Starts at 1 because the first character is the length. Codes 0 to 8 are level placeholders,
    // either bare or shifted to U+F000, so both ranges are passed over.
    for (qsizetype i = 1; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        if (code < 9 || (code >= 0xF000 && code < 0xF009))
            continue;
        return SymbolFontMap::fromPrivateUse(font, text[i]);
    }
    return ParagraphNumbering::symbolCharacter(ParagraphNumbering::Round);
}

// How many level numbers a level's text shows, after the length that opens it.
int placeholders(const QString& text) {
    // A text of length 3, placeholder 0, a full stop and placeholder 1 counts as 2, which is how
    // "1.2" is recognised.
    int count = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        if (code < 9 || (code >= 0xF000 && code < 0xF009))
            ++count;
    }
    return count;
}

} // namespace

void RtfListTable::applyWord(RtfDestination destination, RtfControlWord::Word word, bool has,
                             int value, const RtfDocumentTables& tables) {
    using Word = RtfControlWord::Word;
    switch (destination) {
    case RtfDestination::List:
        if (word == Word::Listid)
            setListId(value);
        break;
    case RtfDestination::ListLevel:
        if (word == Word::Levelnfc || word == Word::Levelnfcn)
            setLevelNumberFormat(value);
        else if (word == Word::Levelstartat)
            setLevelStart(RtfParameter::bounded(has, value, 0, 32767, 1));
        else if (word == Word::F)
            setLevelFont(tables.font(value) ? tables.font(value)->symbol : std::nullopt);
        break;
    case RtfDestination::ListOverride:
        if (word == Word::Listid)
            setOverrideListId(value);
        else if (word == Word::Ls)
            setOverrideNumber(value);
        break;
    default:
        break;
    }
}

void RtfListTable::beginList() {
    m_list = List();
}

void RtfListTable::setListId(int id) {
    m_list.id = id;
}

void RtfListTable::beginLevel() {
    m_level = Level();
}

void RtfListTable::setLevelNumberFormat(int nfc) {
    m_level.nfc = nfc;
}

void RtfListTable::setLevelStart(int start) {
    m_level.start = start;
}

void RtfListTable::setLevelText(const QString& text) {
    m_level.text = text;
}

void RtfListTable::setLevelFont(std::optional<SymbolFontMap::Font> font) {
    m_level.font = font;
}

void RtfListTable::endLevel() {
    // A level's number is its position in this vector, so levels count in the order they end, and
    // those after the ninth are dropped.
    if (m_list.levels.size() < MaxLevels)
        m_list.levels.push_back(m_level);
}

void RtfListTable::endList() {
    m_lists.push_back(m_list);
}

void RtfListTable::beginOverride() {
    m_overrideListId = 0;
    m_overrideNumber = 0;
}

void RtfListTable::setOverrideListId(int id) {
    m_overrideListId = id;
}

void RtfListTable::setOverrideNumber(int number) {
    m_overrideNumber = number;
}

void RtfListTable::endOverride() {
    m_overrides.insert(m_overrideNumber, m_overrideListId);
}

std::optional<ParagraphNumbering> RtfListTable::numbering(int override, int level) const {
    // A number without an override is tried as a list id itself.
    const int id = m_overrides.value(override, override);
    const List* list = nullptr;
    // The search runs to the end, so of several lists with the same id the last one counts.
    for (const List& candidate : m_lists) {
        if (candidate.id == id)
            list = &candidate;
    }
    if (!list || list->levels.empty())
        return std::nullopt;
    // A level deeper than the list defines uses its last one: level 3 of a one-level list takes
    // level 0.
    const Level& chosen = list->levels[size_t(std::clamp(level, 0, int(list->levels.size()) - 1))];
    ParagraphNumbering numbering;
    // All levels are examined, not just the chosen one, because the top level of an outline shows
    // a single number and would otherwise become a separate list.
    const bool outline = std::any_of(list->levels.begin(), list->levels.end(),
                                     [](const Level& each) { return placeholders(each.text) > 1; });
    if (outline && chosen.nfc != 23 && chosen.nfc != 255) {
        // Numbers written after their parents' ("1.2"): an outline, all levels one list.
        numbering.kind = ParagraphNumbering::Kind::Numbering;
        numbering.style = ParagraphNumbering::Decimal;
        numbering.outline = true;
        numbering.level = std::clamp(level, 0, ParagraphNumbering::MaxLevel);
        numbering.listId = override * 16;
        numbering.start = list->levels.front().start; // the outline's; lower levels start at 1
        return numbering;
    }
    // Steps of 16 leave room for nine levels per override: override 3 at level 2 gives 50, and at
    // most 56, below the 64 where override 4 begins. An outline uses the bare 48 for all its
    // levels.
    numbering.listId = override * 16 + std::clamp(level, 0, MaxLevels - 1);
    numbering.start = chosen.start;
    switch (chosen.nfc) {
    case 23:
    case 255:
        numbering.kind = ParagraphNumbering::Kind::Bullet;
        numbering.style = ParagraphNumbering::nearestSymbol(bulletOf(chosen.text, chosen.font));
        break;
    case 1:
        numbering.kind = ParagraphNumbering::Kind::Numbering;
        numbering.style = ParagraphNumbering::UpperRoman;
        break;
    case 2:
        numbering.kind = ParagraphNumbering::Kind::Numbering;
        numbering.style = ParagraphNumbering::LowerRoman;
        break;
    case 3:
        numbering.kind = ParagraphNumbering::Kind::Numbering;
        numbering.style = ParagraphNumbering::UpperAlpha;
        break;
    case 4:
        numbering.kind = ParagraphNumbering::Kind::Numbering;
        numbering.style = ParagraphNumbering::LowerAlpha;
        break;
    // Formats without a style of their own, 0 among them, are counted in decimal.
    default:
        numbering.kind = ParagraphNumbering::Kind::Numbering;
        numbering.style = ParagraphNumbering::Decimal;
        break;
    }
    return numbering;
}

} // namespace corvalith
