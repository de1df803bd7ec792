#pragma once

#include <QString>
#include <QStringList>

namespace corvalith {

// The manual's text: the Markdown files that the folder's "chapters.txt" lists, one a line, in
// their order. A file that opens with "# " begins a chapter; one that opens with "## " is a
// section of the chapter before it, so a window that lands later adds its section as one file
// and one line.
class ManualChapters {
public:
    static QString listName() { return QStringLiteral("chapters.txt"); }

    // Reads the list and every file it names; throws corvalith::Error naming a missing file.
    explicit ManualChapters(const QString& folder);

    const QStringList& files() const { return m_files; }
    // The whole text, the files joined in order.
    QString markdown() const { return m_markdown; }
    // The text without its pictures (the lines that are a picture alone) and their captions
    // (an italic line right after one).
    QString markdownWithoutPictures() const;
    // The chapters' titles ("# " lines) in order.
    QStringList chapterTitles() const;

private:
    QStringList m_files;
    QString m_markdown;
};

} // namespace corvalith
