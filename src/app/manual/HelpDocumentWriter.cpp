/*
 * Turns the manual's Markdown into one HTML page by loading it into a text document, adjusting the
 * headings there and exporting the result. The contents list is put in front as Markdown links,
 * and the walk over the headings then gives each chapter the anchor its link names. Links and
 * anchors are matched by count alone, so both sides must number the chapters in the same order
 * from 1.
 */
#include "app/manual/HelpDocumentWriter.h"

#include "app/manual/ManualChapters.h"
#include "core/Error.h"
#include "shell/ProgramInfo.h"

#include <QDir>
#include <QFont>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace corvalith {

namespace {

// The links and their targets both take their names from here, so a change of the pattern reaches
// both.
QString anchorOf(int chapter) {
    return QStringLiteral("chapter%1").arg(chapter);
}

// "Contents" and a link to each chapter, in Markdown, before the text.
QString contentsList(const QStringList& chapters) {
    // Bold text rather than a heading, so that the walk in html does not count it as a chapter.
    QString list = QStringLiteral("**Contents**\n\n");
    for (int index = 0; index < chapters.size(); ++index)
        list += QStringLiteral("- [%1](#%2)\n").arg(chapters[index], anchorOf(index + 1));
    return list + QLatin1Char('\n');
}

} // namespace

QString HelpDocumentWriter::html(const ManualChapters& text) {
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
    document.setMarkdown(contentsList(text.chapterTitles()) + text.markdownWithoutPictures(),
                         QTextDocument::MarkdownDialectGitHub);
    // Headings stand apart from the text before them; each chapter is the target of its link.
    QTextCursor cursor(&document);
    int chapter = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        // setBlockFormat replaces the whole format, so the change starts from a copy that keeps
        // the heading level.
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(level == 1 ? 24 : 14);
        format.setBottomMargin(6);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
        if (level == 1) {
            QTextCharFormat target;
            target.setAnchor(true);
            target.setAnchorNames({anchorOf(++chapter)});
            // A block's length includes its separator; one less selects the heading's text alone.
            cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(target);
        }
    }
    document.setMetaInformation(QTextDocument::DocumentTitle,
                                ProgramInfo::title() + QStringLiteral(" Help"));
    return document.toHtml();
}

void HelpDocumentWriter::write(const ManualChapters& text, const QString& path) {
    QSaveFile file(path);
    const QByteArray bytes = html(text).toUtf8();
    // QSaveFile puts the new content in place at commit, which is reached after a complete write,
    // so a failure leaves an earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error(ErrorNumber::General,
                    QStringLiteral("'%1' cannot be written (%2).")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
}

} // namespace corvalith
