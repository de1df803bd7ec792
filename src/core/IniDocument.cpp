#include "core/IniDocument.h"

#include <QHash>
#include <algorithm>

namespace corvalith {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

QByteArray trimmed(const QByteArray& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// Names match without regard to case, Latin-1 letters included.
QString folded(const QByteArray& latin1Name) {
    return QString::fromLatin1(latin1Name).toCaseFolded();
}

QString folded(const QString& name) {
    return QString::fromLatin1(name.toLatin1()).toCaseFolded();
}

} // namespace

IniDocument::Line IniDocument::classified(QByteArray text, QByteArray ending) {
    Line line{std::move(text), std::move(ending), Kind::Other, {}};
    const QByteArray t = trimmed(line.text);
    if (t.isEmpty()) {
        line.kind = Kind::Blank;
    } else if (t.startsWith('[')) {
        const qsizetype close = t.indexOf(']');
        line.kind = Kind::Header;
        line.name = folded(trimmed(t.mid(1, close < 0 ? -1 : close - 1)));
    } else if (t.startsWith(';')) {
        line.kind = Kind::Comment;
    } else if (const qsizetype eq = line.text.indexOf('='); eq >= 0) {
        line.kind = Kind::Key;
        line.name = folded(trimmed(line.text.left(eq)));
    }
    return line;
}

IniDocument::IniDocument(const QByteArray& text) {
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype nl = text.indexOf('\n', pos);
        if (nl < 0) {
            m_lines.push_back(classified(text.mid(pos), {}));
            break;
        }
        const bool crlf = nl > pos && text[nl - 1] == '\r';
        const qsizetype end = crlf ? nl - 1 : nl;
        m_lines.push_back(classified(text.mid(pos, end - pos), crlf ? "\r\n" : "\n"));
        pos = nl + 1;
    }
    // New lines follow the file's first line ending; a new file gets the platform's.
    for (const Line& l : m_lines) {
        if (!l.ending.isEmpty()) {
            m_newLine = l.ending;
            break;
        }
    }
    if (m_newLine.isEmpty()) {
#ifdef Q_OS_WIN
        m_newLine = "\r\n";
#else
        m_newLine = "\n";
#endif
    }
}

qsizetype IniDocument::findSection(const QString& name) const {
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
        if (m_lines[i].kind == Kind::Header && m_lines[i].name == name)
            return i;
    }
    return -1;
}

qsizetype IniDocument::sectionEnd(qsizetype header) const {
    qsizetype end = header + 1;
    while (end < qsizetype(m_lines.size()) && m_lines[end].kind != Kind::Header)
        ++end;
    return end;
}

qsizetype IniDocument::findKey(qsizetype header, const QString& name) const {
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (m_lines[i].kind == Kind::Key && m_lines[i].name == name)
            return i;
    }
    return -1;
}

QString IniDocument::value(const QString& section, const QString& key) const {
    const qsizetype header = findSection(folded(section));
    const qsizetype line = header < 0 ? -1 : findKey(header, folded(key));
    if (line < 0)
        return {};
    const QByteArray& text = m_lines[line].text;
    return QString::fromLatin1(trimmed(text.mid(text.indexOf('=') + 1)));
}

QStringList IniDocument::values(const QString& section, const QStringList& keys) const {
    QStringList found;
    found.reserve(keys.size());
    const qsizetype header = findSection(folded(section));
    if (header < 0) {
        for (qsizetype i = 0; i < keys.size(); ++i)
            found << QString();
        return found;
    }
    // The section's keys once; the first line of a key wins, as in value().
    QHash<QString, qsizetype> lines;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (m_lines[i].kind == Kind::Key && !lines.contains(m_lines[i].name))
            lines.insert(m_lines[i].name, i);
    }
    for (const QString& key : keys) {
        const qsizetype line = lines.value(folded(key), -1);
        if (line < 0) {
            found << QString();
            continue;
        }
        const QByteArray& text = m_lines[line].text;
        found << QString::fromLatin1(trimmed(text.mid(text.indexOf('=') + 1)));
    }
    return found;
}

const IniDocument::Index& IniDocument::index() {
    if (m_index)
        return *m_index;
    Index& index = m_index.emplace();
    Section* section = nullptr;
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
        const Line& line = m_lines[i];
        if (line.kind == Kind::Header) {
            // A later header of the same name is no section of its own: its keys are unseen.
            const bool first = !index.contains(line.name);
            section = first ? &index[line.name] : nullptr;
            if (first)
                section->header = i;
        } else if (line.kind == Kind::Key && section && !section->keys.contains(line.name)) {
            section->keys.insert(line.name, i);
        }
    }
    return index;
}

void IniDocument::insertLine(qsizetype at, QByteArray text) {
    // The line before a new one must end, or the two would run together.
    if (at > 0 && m_lines[at - 1].ending.isEmpty())
        m_lines[at - 1].ending = m_newLine;
    m_lines.insert(m_lines.begin() + at, classified(std::move(text), m_newLine));
    if (m_index)
        indexInserted(at);
}

// Keeps the index as a fresh build would make it, without hashing every name again.
void IniDocument::indexInserted(qsizetype at) {
    for (Section& section : *m_index) {
        if (section.header >= at)
            ++section.header;
        for (qsizetype& line : section.keys)
            if (line >= at)
                ++line;
    }
    const Line& line = m_lines[at];
    if (line.kind == Kind::Header) {
        // A header before other lines would take them over: built again when next needed.
        if (at + 1 != qsizetype(m_lines.size()))
            m_index.reset();
        else if (!m_index->contains(line.name))
            (*m_index)[line.name].header = at;
        return;
    }
    if (line.kind != Kind::Key)
        return;
    qsizetype header = at - 1;
    while (header >= 0 && m_lines[header].kind != Kind::Header)
        --header;
    if (header < 0)
        return;
    const auto section = m_index->find(m_lines[header].name);
    if (section == m_index->end() || section->header != header)
        return;
    const auto key = section->keys.constFind(line.name);
    if (key == section->keys.cend() || *key > at)
        section->keys.insert(line.name, at);
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
    QString oneLine = value;
    oneLine.replace(QLatin1String("\r\n"), QLatin1String(" "));
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    // Reading drops the blanks around a value; written, the value's own would add to those kept
    // after '=' at each write.
    const QByteArray v = trimmed(oneLine.toLatin1());

    // Many keys are set in a row: each is found through the index.
    const Index& lines = index();
    const auto found = lines.constFind(folded(section));
    const qsizetype header = found == lines.cend() ? -1 : found->header;
    if (header < 0) {
        if (!m_lines.empty() && m_lines.back().kind != Kind::Blank)
            insertLine(qsizetype(m_lines.size()), {});
        insertLine(qsizetype(m_lines.size()), '[' + section.toLatin1() + ']');
        insertLine(qsizetype(m_lines.size()), key.toLatin1() + '=' + v);
        return;
    }
    if (const qsizetype line = found->keys.value(folded(key), -1); line >= 0) {
        // The key's spelling and the blanks around '=' stay as the other program wrote them.
        QByteArray& text = m_lines[line].text;
        qsizetype keep = text.indexOf('=') + 1;
        while (keep < text.size() && (text[keep] == ' ' || text[keep] == '\t'))
            ++keep;
        text = text.left(keep) + v;
        return;
    }
    // Comments at the end of a section introduce the next one; at the end of the file they
    // are the section's own.
    const qsizetype end = sectionEnd(header);
    const bool lastSection = end == qsizetype(m_lines.size());
    qsizetype after = header;
    for (qsizetype i = header + 1; i < end; ++i) {
        const Kind kind = m_lines[i].kind;
        if (kind != Kind::Blank && (lastSection || kind != Kind::Comment))
            after = i;
    }
    insertLine(after + 1, key.toLatin1() + '=' + v);
}

QByteArray IniDocument::toBytes() const {
    QByteArray out;
    qsizetype size = 0;
    for (const Line& l : m_lines)
        size += l.text.size() + l.ending.size();
    out.reserve(size);
    for (const Line& l : m_lines) {
        out += l.text;
        out += l.ending;
    }
    return out;
}

bool IniDocument::isValidName(const QString& name, bool section) {
    if (name.isEmpty() || name.trimmed() != name || name.contains(u'\n') || name.contains(u'\r'))
        return false;
    // The file holds Latin-1: a name beyond it would be written as another name.
    if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() > 0xFF; }))
        return false;
    if (section)
        return !name.contains(u']');
    return !name.contains(u'=') && !name.startsWith(u';') && !name.startsWith(u'[');
}

} // namespace corvalith
