/*
 * Asks for a file, picks the format from the end of its name, writes the shown grid to it and
 * reports the result. Nothing is written when no grid is shown or the user cancels; a failed write
 * is reported with the error's own description in place of the success message.
 */
#include "reports/BinGridSaving.h"

#include "core/Error.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace corvalith {

namespace {
// The file to save into, or "" when the user cancels.
QString chosenFile() {
    FileRequest request;
    request.title = QStringLiteral("Save Grid to File");
    request.filter = QStringLiteral("Comma Separated Values (*.csv);;Tab Separated Values "
                                    "(*.tsv);;Excel 97 (*.xls)");
    // The question is asked here, so it never comes twice.
    request.confirmOverwrite = false;
    Dialogs& dialogs = Dialogs::instance();
    for (;;) {
        const QString path = dialogs.saveFileName(request);
        // An empty path means the dialog was cancelled; it goes back to save() as it is, and so
        // does a new file's path, which needs no question.
        if (path.isEmpty() || !QFileInfo::exists(path))
            return path;
        switch (dialogs.message(QStringLiteral("Do you want to overwrite the existing file?"),
                                MessageButtons::YesNoCancel, MessageIcon::Question)) {
        case MessageAnswer::Yes:
            return path;
        case MessageAnswer::No:
            // This continues the for loop, not the switch, so the file dialog opens again for
            // another name.
            continue;
        default:
            return QString();
        }
    }
}
} // namespace

void BinGridSaving::save(const QList<Grid*>& grids) {
    Dialogs& dialogs = Dialogs::instance();
    if (grids.isEmpty()) {
        dialogs.message(QStringLiteral("No grid is shown to save."));
        return;
    }
    const QString path = chosenFile();
    if (path.isEmpty())
        return;
    const GridFileFormat format = formatOf(path);
    try {
        for (const Grid* grid : grids)
            GridExport::save(*grid, path, format);
    } catch (const Error& error) {
        dialogs.message(QStringLiteral("The grid could not be saved to %1: %2")
                            .arg(QDir::toNativeSeparators(path), error.description()),
                        MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    dialogs.message(QStringLiteral("Saved!"));
}

GridFileFormat BinGridSaving::formatOf(const QString& path) {
    // The dot is not looked at: "bins.TSV" and "mytsv" both end in "tsv". Taking the file name
    // first keeps folder names out when the name is shorter than three characters.
    const QString ending = QFileInfo(path).fileName().right(3).toLower();
    if (ending == QLatin1String("tsv"))
        return GridFileFormat::TabSeparated;
    if (ending == QLatin1String("xls"))
        return GridFileFormat::Excel97;
    return GridFileFormat::CommaSeparated;
}

} // namespace corvalith
