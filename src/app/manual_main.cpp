// corvalith-manual: writes the user manual (PDF) and the help document from the chapters, with
// pictures it takes of the real windows, and the program's icons. Run by the build, offscreen.
#include "app/manual/HelpDocumentWriter.h"
#include "app/manual/ManualChapters.h"
#include "app/manual/ManualPdfWriter.h"
#include "app/manual/ManualPictures.h"
#include "core/Error.h"
#include "platform/Dialogs.h"
#include "shell/GuardedApplication.h"
#include "shell/ProductLogo.h"
#include "shell/ProgramInfo.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

using namespace corvalith;

namespace {

// Writes corvalith-48.png and corvalith-256.png. The result of mkpath is not looked at: a folder
// that cannot be made shows up as a failed save, which throws and so ends the program with code 1.
void writeIcons(const QString& folder) {
    QDir().mkpath(folder);
    for (int size : {48, 256}) {
        const QString path = QDir(folder).filePath(QStringLiteral("corvalith-%1.png").arg(size));
        if (!ProductLogo::pixmap(QSize(size, size)).save(path, "PNG"))
            throw Error(ErrorNumber::General, QStringLiteral("'%1' cannot be written.").arg(path));
    }
}

} // namespace

// Returns 0 on success, 1 when a step throws Error and 2 when --chapters is absent. Each output is
// written only if its option is given, in the order help document, icons, PDF; what was written
// before a failure stays on disk.
int main(int argc, char* argv[]) {
    GuardedApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvalith-manual"));
    Dialogs::setProgramTitle(ProgramInfo::title());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the Corvalith user manual and help document from the chapters."));
    parser.addHelpOption();
    const QCommandLineOption chapters(QStringLiteral("chapters"),
                                      QStringLiteral("The folder of chapters.txt."),
                                      QStringLiteral("DIR"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("The manual to write."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption help(QStringLiteral("help-document"),
                                  QStringLiteral("The help document to write."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption icons(QStringLiteral("icons"),
                                   QStringLiteral("The folder for corvalith-48.png and -256.png."),
                                   QStringLiteral("DIR"));
    parser.addOptions({chapters, pdf, help, icons});
    // Ends the process itself for --help or an unknown option, so the code below sees only options
    // it knows.
    parser.process(app);
    // The stream buffers its text and writes it out when it is destroyed, as main returns.
    QTextStream err(stderr);
    // Needed even for --icons alone, because the chapters are read before any output is chosen.
    if (!parser.isSet(chapters)) {
        err << "corvalith-manual: --chapters is needed.\n";
        return 2;
    }
    try {
        const ManualChapters text(parser.value(chapters));
        if (parser.isSet(help))
            HelpDocumentWriter::write(text, parser.value(help));
        if (parser.isSet(icons))
            writeIcons(parser.value(icons));
        // The pictures are taken for the PDF alone; a run without --pdf opens no main window.
        if (parser.isSet(pdf)) {
            ManualPdfWriter writer(QStringLiteral("Corvalith User Manual"));
            const QHash<QString, QImage> pictures = ManualPictures::take();
            // All the pictures are handed over before write(), which throws if the text shows one
            // it was not given.
            for (auto it = pictures.begin(); it != pictures.end(); ++it)
                writer.addPicture(it.key(), it.value());
            writer.write(text.markdown(), parser.value(pdf));
        }
    } catch (const Error& error) {
        err << "corvalith-manual: " << error.description() << "\n";
        return 1;
    }
    return 0;
}
