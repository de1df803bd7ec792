#include "platform/QtDialogs.h"

#include "platform/PrintFileName.h"
#include "platform/ValuesFormDialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRegularExpression>

namespace corvalith {

namespace {

QMessageBox::StandardButtons standardButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A window that has closed (the splash, while the main window loads) owns no box: it may be
// deleted while the box waits, and the box with it.
QWidget* owner() {
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

// The ending of a filter's first pattern, "xls" of "Excel 97 (*.xls)"; "" for "All files (*)".
QString filterEnding(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;*?)]+)"));
    const qsizetype open = filter.indexOf(QLatin1Char('('));
    const QRegularExpressionMatch match = pattern.match(filter, open < 0 ? 0 : open);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

MessageAnswer QtDialogs::message(const QString& text, MessageButtons buttons, MessageIcon icon,
                                 const QString& title) {
    QMessageBox box(standardIcon(icon), titleOrProgramTitle(title), text, standardButtons(buttons),
                    owner());
    // Closing the box with Escape or its frame must give the safe answer.
    if (buttons == MessageButtons::YesNo)
        box.setEscapeButton(QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        return leastAnswer(buttons);
    }
}

QString QtDialogs::openFileName(const FileRequest& request) {
    QString start = request.folder;
    if (!request.fileName.isEmpty())
        start = start.isEmpty() ? request.fileName : start + QLatin1Char('/') + request.fileName;
    return QFileDialog::getOpenFileName(owner(), titleOrProgramTitle(request.title), start,
                                        request.filter);
}

QString QtDialogs::saveFileName(const FileRequest& request) {
    QString start = request.folder;
    if (!request.fileName.isEmpty())
        start = start.isEmpty() ? request.fileName : start + QLatin1Char('/') + request.fileName;
    QFileDialog dialog(owner(), titleOrProgramTitle(request.title), start, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!request.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The caller writes the file in the form its ending names: a name typed without one takes
    // the ending of the filter chosen, as the user expects a file of that filter.
    const auto takeEnding = [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filterEnding(filter));
    };
    takeEnding(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeEnding);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

bool QtDialogs::choosePrinter(QPrinter& printer) {
    // The dialog offers a file to print to named after the document; the print job keeps
    // its own name.
    const QString documentName = printer.docName();
    printer.setDocName(PrintFileName::of(documentName));
    QPrintDialog dialog(&printer, owner());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    printer.setDocName(documentName);
    return accepted;
}

std::optional<QFont> QtDialogs::chooseFont(const QFont& initial) {
    bool ok = false;
    QFont font = QFontDialog::getFont(&ok, initial, owner());
    if (!ok)
        return std::nullopt;
    return font;
}

std::optional<QColor> QtDialogs::chooseColor(const QColor& initial, const QString& title) {
    const QColor color = QColorDialog::getColor(initial, owner(), titleOrProgramTitle(title));
    if (!color.isValid())
        return std::nullopt;
    return color;
}

bool QtDialogs::editValues(ValuesForm& form) {
    ValuesFormDialog dialog(form, owner());
    dialog.setWindowTitle(titleOrProgramTitle(form.title));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    form = dialog.values();
    return true;
}

} // namespace corvalith
