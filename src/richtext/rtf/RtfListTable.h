#pragma once

#include "richtext/document/ParagraphNumbering.h"
#include "richtext/rtf/RtfControlWord.h"
#include "richtext/rtf/RtfGroupState.h"
#include "richtext/rtf/SymbolFontMap.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace corvalith {

class RtfDocumentTables;

// The lists of an RTF file (\listtable and \listoverridetable) as they are read, and what a
// paragraph's \ls and \ilvl make of them.
class RtfListTable {
public:
    // A word inside a \list, \listlevel or \listoverride.
    void applyWord(RtfDestination destination, RtfControlWord::Word word, bool has, int value,
                   const RtfDocumentTables& tables);

    void beginList();
    void setListId(int id);
    void beginLevel();
    void setLevelNumberFormat(int nfc);
    void setLevelStart(int start);
    void setLevelText(const QString& text);
    // The symbol font of the level's text, if it is in one.
    void setLevelFont(std::optional<SymbolFontMap::Font> font);
    void endLevel();
    void endList();

    void beginOverride();
    void setOverrideListId(int id);
    void setOverrideNumber(int number);
    void endOverride();

    std::optional<ParagraphNumbering> numbering(int override, int level) const;

private:
    struct Level {
        int nfc = 0;
        int start = 1;
        QString text;
        std::optional<SymbolFontMap::Font> font;
    };
    struct List {
        int id = 0;
        std::vector<Level> levels;
    };

    std::vector<List> m_lists;
    QHash<int, int> m_overrides; // \ls -> list id
    List m_list;
    Level m_level;
    int m_overrideListId = 0;
    int m_overrideNumber = 0;
};

} // namespace corvalith
