/*
 * Reads the files named in a list, joins them into one Markdown string at construction, and
 * answers questions about that string with regular expressions. The picture-free text and the
 * titles are worked out anew from it at each call, and the stored text stays unchanged.
 */
#include "app/manual/ManualChapters.h"

#include "core/Error.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace corvalith {

namespace {

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(ErrorNumber::FileNotFound,
                    QStringLiteral("'%1' cannot be read (%2).")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
    return QString::fromUtf8(file.readAll());
}

// A picture alone on its line, with the italic caption that follows it, if any.
const QRegularExpression& pictureLine() {
    // The caption group is optional and spans a blank line: "![Main](main.png)", an empty line and
    // "*The main window*" go together. A picture inside a sentence does not match, nor does one
    // that is not a .png.
    static const QRegularExpression line(
        QStringLiteral(
            "^!\\[[^\\]]*\\]\\(([^)]+)\\.png\\)[ \\t]*(\\n[ \\t]*\\n\\*[^*\\n]+\\*[ \\t]*)?$"),
        QRegularExpression::MultilineOption);
    return line;
}

} // namespace

ManualChapters::ManualChapters(const QString& folder) {
    const QDir dir(folder);
    const QStringList lines =
        readText(dir.filePath(listName())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList texts;
    for (const QString& line : lines) {
        const QString name = line.trimmed();
        // Lines of the list that start with "#" are skipped like blank ones.
        if (name.isEmpty() || name.startsWith(QLatin1Char('#')))
            continue;
        m_files << name;
        texts << readText(dir.filePath(name)).trimmed();
    }
    // The texts were trimmed, so the blank line put between them keeps a file's opening heading
    // apart from the paragraph before it.
    m_markdown = texts.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

QString ManualChapters::markdownWithoutPictures() const {
    QString text = m_markdown;
    return text.remove(pictureLine());
}

QStringList ManualChapters::chapterTitles() const {
    QStringList titles;
    // The space after the single "#" keeps "## " sections out.
    static const QRegularExpression heading(QStringLiteral("^# (.+)$"),
                                            QRegularExpression::MultilineOption);
    for (auto it = heading.globalMatch(m_markdown); it.hasNext();)
        titles << it.next().captured(1).trimmed();
    return titles;
}

} // namespace corvalith
