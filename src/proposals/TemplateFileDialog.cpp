#include "proposals/TemplateFileDialog.h"

#include "richtext/editor/FileCommands.h"

#include <QDir>

namespace corvalith {

QString TemplateFileDialog::filter() {
    // Qt shows the filter as written and takes its patterns from it: one list, blanks between.
    return FileCommands::TemplateFilter;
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
