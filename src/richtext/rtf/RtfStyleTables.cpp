/*
 * Hands out the numbers by which the body of an RTF file refers to its fonts, colours, styles and
 * lists, and then writes the tables that define them. Each kind has a list in order of first use
 * and an index that finds an entry again, so equal requests share one number. The numbers are
 * positions in those lists: tables() counts the entries the same way, and nothing may be removed
 * or reordered. It must run after the body is written, or later entries would be missing from the
 * head, although the head stands first in the file.
 */
#include "richtext/rtf/RtfStyleTables.h"

#include "richtext/document/MergeField.h"
#include "richtext/rtf/RtfTextEncoder.h"

namespace corvalith {

namespace {

QByteArray number(int value) {
    return QByteArray::number(value);
}

// The list-table numbering code of a style.
int levelNumberFormat(const ParagraphNumbering& numbering) {
    if (numbering.kind == ParagraphNumbering::Kind::Bullet)
        return 23;
    switch (numbering.style) {
    case ParagraphNumbering::UpperRoman:
        return 1;
    case ParagraphNumbering::LowerRoman:
        return 2;
    case ParagraphNumbering::UpperAlpha:
        return 3;
    case ParagraphNumbering::LowerAlpha:
        return 4;
    default:
        return 0;
    }
}

// A semicolon ends an entry in the style sheet, so one inside a name would cut the name short; it
// is dropped here, whereas fontName keeps it as a code.
QByteArray tableName(const QString& name) {
    QString clean = name;
    clean.remove(QLatin1Char(';'));
    return RtfTextEncoder::encoded(clean);
}

// A font name as the font table's reader gives it back: the entry's separator and control
// characters go by their code.
QByteArray fontName(const QString& name) {
    QByteArray out;
    for (const QChar c : name) {
        if (c == QLatin1Char(';') || c.unicode() < 0x20) {
            // Two hex digits are needed, hence the padding: a semicolon becomes \'3b and a tab
            // \'09. The encoder would write the semicolon plainly and the tab as \tab.
            out += "\\'" + QByteArray::number(c.unicode(), 16).rightJustified(2, '0');
        } else {
            RtfTextEncoder::append(out, QStringView(&c, 1));
        }
    }
    return out;
}

} // namespace

// Registered before any other font, the default family gets number 0.
RtfStyleTables::RtfStyleTables(const QString& defaultFamily) {
    font({defaultFamily});
}

// Only the first two names count. The same font with another alternate is another entry, since the
// alternate is written inside the entry.
int RtfStyleTables::font(const QStringList& families) {
    const QStringList key = families.mid(0, 2);
    const auto found = m_fontIndex.constFind(key);
    if (found != m_fontIndex.constEnd())
        return *found;
    m_fonts.append(key);
    return *m_fontIndex.insert(key, int(m_fonts.size()) - 1);
}

int RtfStyleTables::color(const QColor& color) {
    if (!color.isValid())
        return 0;
    // rgb() leaves out the alpha, so colours that differ only in transparency share an entry.
    const QRgb rgb = color.rgb();
    const auto found = m_colorIndex.constFind(rgb);
    if (found != m_colorIndex.constEnd())
        return *found;
    m_colors.append(rgb);
    // The size after appending is the number, so the first colour is 1; 0 stays free for the
    // automatic colour.
    return *m_colorIndex.insert(rgb, int(m_colors.size()));
}

int RtfStyleTables::paragraphStyle(const QString& name) {
    if (name.isEmpty())
        return 0;
    const auto found = m_styleIndex.constFind(name);
    if (found != m_styleIndex.constEnd())
        return *found;
    m_styles.append(name);
    // Styles follow the merge field's character style: the first name gets 1 + 1 = 2. tables()
    // repeats this sum as MergeFieldStyle + 1 + i, and the two must agree.
    return *m_styleIndex.insert(name, MergeFieldStyle + int(m_styles.size()));
}

int RtfStyleTables::list(const ParagraphNumbering& numbering) {
    // The outline flag means nothing for bullets, so it is cleared in the key; otherwise equal
    // bullet lists could get two entries. tables() applies the same test.
    const bool outline = numbering.outline && numbering.kind == ParagraphNumbering::Kind::Numbering;
    const auto key = std::make_tuple(numbering.listId, int(numbering.kind), numbering.style,
                                     numbering.start, outline);
    const auto found = m_listIndex.find(key);
    if (found != m_listIndex.end())
        return found->second;
    m_lists.push_back(numbering);
    // Numbers start at 1, and tables() uses the same number for the list's id and its override.
    return m_listIndex[key] = int(m_lists.size());
}

QByteArray RtfStyleTables::tables() const {
    QByteArray out = "{\\fonttbl";
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        out += "{\\f" + number(int(i)) + "\\fnil\\fcharset0 " + fontName(m_fonts[i].value(0));
        if (m_fonts[i].size() > 1)
            out += "{\\*\\falt " + fontName(m_fonts[i][1]) + '}';
        out += ";}";
    }
    // The semicolon straight after the keyword is an empty entry, colour 0, which readers take as
    // the automatic colour.
    out += "}\n{\\colortbl;";
    for (const QRgb rgb : m_colors) {
        out += "\\red" + number(qRed(rgb)) + "\\green" + number(qGreen(rgb)) + "\\blue" +
               number(qBlue(rgb)) + ';';
    }
    out += "}\n{\\stylesheet{\\s0 Normal;}{\\*\\cs" + number(MergeFieldStyle) + " \\additive " +
           tableName(MergeField::StyleName) + ";}";
    for (qsizetype i = 0; i < m_styles.size(); ++i)
        out += "{\\s" + number(MergeFieldStyle + 1 + int(i)) + ' ' + tableName(m_styles[i]) + ";}";
    out += "}\n";
    if (m_lists.empty())
        return out;
    out += "{\\*\\listtable";
    for (size_t i = 0; i < m_lists.size(); ++i) {
        const ParagraphNumbering& list = m_lists[i];
        const QByteArray id = number(int(i) + 1);
        const QByteArray nfc = number(levelNumberFormat(list));
        const bool outline = list.outline && list.kind == ParagraphNumbering::Kind::Numbering;
        out += "{\\list\\listtemplateid" + id + (outline ? "" : "\\listsimple");
        // A simple list defines one level, an outline list every level from 0 to MaxLevel.
        const int levels = outline ? ParagraphNumbering::MaxLevel + 1 : 1;
        for (int level = 0; level < levels; ++level) {
            // Only the top level begins at the list's own start; the levels below begin at 1.
            out += "{\\listlevel\\levelnfc" + nfc + "\\levelnfcn" + nfc +
                   "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat" +
                   number(level == 0 ? list.start : 1) + "\\levelspace0\\levelindent0{\\leveltext";
            if (list.kind == ParagraphNumbering::Kind::Bullet) {
                // Level text begins with its length in characters, here the one bullet. No number
                // stands in it, so levelnumbers stays empty.
                out += "\\'01";
                RtfTextEncoder::append(out,
                                       QString(ParagraphNumbering::symbolCharacter(list.style)));
                out += ";}{\\levelnumbers;}";
            } else if (!outline) {
                // Length 2: the placeholder \'00 for the level's number, then a point. The number
                // stands at position 1.
                out += "\\'02\\'00.;}{\\levelnumbers\\'01;}";
            } else {
                // "1." at the top, "1.1" and "1.1.1" below: each level's number after its
                // parents', points between them.
                auto byte = [](int value) {
                    return "\\'" + QByteArray::number(value, 16).rightJustified(2, '0');
                };
                QByteArray text;
                QByteArray places; // where each number stands in the text, from 1
                for (int k = 0; k <= level; ++k) {
                    // Each pass adds a placeholder, with a point before all but the first, so
                    // number k stands at position 2k + 1. At level 2 the text is \'00.\'01.\'02
                    // and the places are 1, 3 and 5.
                    text += (k > 0 ? "." : "") + byte(k);
                    places += byte(2 * k + 1);
                }
                if (level == 0)
                    text += '.';
                // The length counts characters, not the bytes written: level + 1 numbers and the
                // points between them make 2 * level + 1, so level 2 gives 5. The top level has
                // one more for its closing point, giving 2.
                out += byte(2 * level + 1 + (level == 0 ? 1 : 0)) + text + ";}{\\levelnumbers" +
                       places + ";}";
            }
            // The first line hangs 360 twips to the left of the text, and each level moves 360
            // further in: level 0 stands at 720, level 2 at 1440.
            out += "\\fi-360\\li" + number(720 + 360 * level) + "}";
        }
        out += "{\\listname ;}\\listid" + id + "}\n";
    }
    out += "}\n{\\*\\listoverridetable";
    for (size_t i = 0; i < m_lists.size(); ++i) {
        // The body names an override, not a list, so each list gets one that changes nothing and
        // bears the number list() returned.
        const QByteArray id = number(int(i) + 1);
        out += "{\\listoverride\\listid" + id + "\\listoverridecount0\\ls" + id + "}";
    }
    out += "}\n";
    return out;
}

} // namespace corvalith
