#include "app/manual/HelpDocumentWriter.h"

#include "core/Error.h"
#include "shell/ProgramInfo.h"

#include <QDir>
#include <QFont>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace corvalith {

QString HelpDocumentWriter::html(const QString& markdown) {
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 10));
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    // Headings stand apart from the text before them.
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(level == 1 ? 24 : 14);
        format.setBottomMargin(6);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    document.setMetaInformation(QTextDocument::DocumentTitle,
                                ProgramInfo::title() + QStringLiteral(" Help"));
    return document.toHtml();
}

void HelpDocumentWriter::write(const QString& markdown, const QString& path) {
    QSaveFile file(path);
    const QByteArray bytes = html(markdown).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error(3000, QStringLiteral("'%1' cannot be written (%2).")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
}

} // namespace corvalith
