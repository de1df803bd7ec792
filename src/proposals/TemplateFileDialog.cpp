#include "proposals/TemplateFileDialog.h"

#include <QDir>

namespace corvalith {

QStringList TemplateFileDialog::patterns() {
    return {QStringLiteral("*.sse"), QStringLiteral("*.bu"), QStringLiteral("*.txt"),
            QStringLiteral("*.rtf")};
}

QString TemplateFileDialog::filter() {
    // Qt takes the patterns from the last parentheses, separated by blanks.
    return QStringLiteral("Template Files (*.sse,*.bu,*.txt,*.rtf) (%1)")
        .arg(patterns().join(QLatin1Char(' ')));
}

QString TemplateFileDialog::folder(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("templates"));
}

FileRequest TemplateFileDialog::request(const QString& dataFolder) {
    FileRequest request;
    request.folder = folder(dataFolder);
    request.filter = filter();
    return request;
}

QString TemplateFileDialog::ask(const QString& dataFolder) {
    return Dialogs::instance().openFileName(request(dataFolder));
}

} // namespace corvalith
