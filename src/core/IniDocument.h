#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace corvalith {

// The text of a profile file ("[Section]" lines, then "key=value" lines) that can change a key's
// value and leave every other byte as it was: other sections, comments, blank lines, order and
// each line's own ending. Sections and keys match without regard to case; the first match wins,
// and lines before the first section belong to none. The text is 8-bit, taken as Latin-1.
class IniDocument {
public:
    explicit IniDocument(const QByteArray& text = {});

    // The value of the key, blanks around it removed; "" when the section or key is missing.
    QString value(const QString& section, const QString& key) const;
    // The values of many keys of one section, in the order asked, as value() reads each.
    QStringList values(const QString& section, const QStringList& keys) const;
    // Replaces the value after the key's '=', or adds "key=value" after the last key of the
    // section, or adds the section at the end. Line breaks in the value become blanks, as they
    // would end the line, and blanks around it are dropped, as reading drops them. Characters
    // outside Latin-1 are written as '?'.
    void setValue(const QString& section, const QString& key, const QString& value);

    QByteArray toBytes() const;

    // A section or key that cannot be written as such (empty, a line break, '=' in a key, ']'
    // in a section, blanks around it).
    static bool isValidName(const QString& name, bool section);

private:
    enum class Kind { Header, Key, Comment, Blank, Other };
    struct Line {
        QByteArray text;   // without its ending
        QByteArray ending; // "\n", "\r\n", or "" for a last line without one
        Kind kind = Kind::Other;
        QString name; // of a header or key, case-folded
    };

    // Where each section's first header and each of its keys' first line are, built for a batch
    // of changes and dropped when a line is added.
    struct Section {
        qsizetype header = -1;
        QHash<QString, qsizetype> keys;
    };
    using Index = QHash<QString, Section>;

    std::vector<Line> m_lines;
    QByteArray m_newLine;
    std::optional<Index> m_index;

    static Line classified(QByteArray text, QByteArray ending);
    // Index of the section's header line, -1 when missing.
    qsizetype findSection(const QString& folded) const;
    // One past the section's last line.
    qsizetype sectionEnd(qsizetype header) const;
    // Index of the key's line within the section starting at `header`, -1 when missing.
    qsizetype findKey(qsizetype header, const QString& folded) const;
    void insertLine(qsizetype at, QByteArray text);
    const Index& index();
    void indexInserted(qsizetype at);
};

} // namespace corvalith
