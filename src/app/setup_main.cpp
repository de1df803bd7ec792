// corvalith-setup: lays down the data folder of a fresh installation, or adds to an existing one
// the installation documents it lacks.
#include "core/Error.h"
#include "data/DataFolder.h"
#include "data/install/Installer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

using namespace corvalith;

namespace {

// Usage is for a command line that is refused before the disk is touched, Failure for an
// installation that threw.
enum ExitCode { Success = 0, Failure = 1, Usage = 2 };

// One stream for the whole program, built at first use; its buffered text is written out when the
// process ends normally.
QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

} // namespace

// Checks the whole command line first, then makes a single call to Installer::install and reports
// what it did. Results go to stdout and complaints to stderr.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvalith-setup"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Lays down the Corvalith data folder of a fresh installation: every "
                       "database with its sample data, install.ini with a new database key, "
                       "the templates folder and the documents."));
    parser.addHelpOption();
    const QCommandLineOption folderOption(
        QStringLiteral("data-folder"),
        QStringLiteral("The folder to lay down (default: %1).")
            .arg(QDir::toNativeSeparators(DataFolder::standardPath())),
        QStringLiteral("DIR"));
    const QCommandLineOption forceOption(
        QStringLiteral("force"), QStringLiteral("Replace an existing data folder, its jobs and "
                                                "its database key included."));
    const QCommandLineOption ifMissingOption(
        QStringLiteral("if-missing"),
        QStringLiteral("When the data folder exists, only add the installation documents it "
                       "lacks (such as the user manual); no file is replaced and no database "
                       "touched."));
    const QCommandLineOption convertedOption(
        QStringLiteral("converted"),
        QStringLiteral("Fill the working databases as a conversion of every maker would (for "
                       "tests); normally they are laid empty."));
    parser.addOptions({folderOption, forceOption, ifMissingOption, convertedOption});

    // parse() is used instead of process(), which would end the program with its own code on a bad
    // option; here that case returns Usage. In exchange, --help has to be handled by hand below.
    if (!parser.parse(QCoreApplication::arguments())) {
        err() << "corvalith-setup: " << parser.errorText() << "\n"
              << "Try 'corvalith-setup --help'.\n";
        return Usage;
    }
    // showHelp ends the process, so nothing after it runs.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(Success);
    // Catches a folder typed without --data-folder, which would otherwise be ignored while the
    // standard folder was laid down.
    if (!parser.positionalArguments().isEmpty()) {
        err() << "corvalith-setup: unexpected argument '" << parser.positionalArguments().front()
              << "'.\nTry 'corvalith-setup --help'.\n";
        return Usage;
    }
    // Refused here because the choice below tests --force first and would silently drop
    // --if-missing.
    if (parser.isSet(forceOption) && parser.isSet(ifMissingOption)) {
        err() << "corvalith-setup: --force and --if-missing exclude each other.\n";
        return Usage;
    }

    const QString folder =
        parser.isSet(folderOption) ? parser.value(folderOption) : DataFolder::standardPath();
    // Catches --data-folder "" as well as a value of blanks, such as an unset shell variable
    // leaves; QDir would take an empty path for the current directory.
    if (folder.trimmed().isEmpty()) {
        err() << "corvalith-setup: --data-folder needs a folder.\n";
        return Usage;
    }
    // With neither --force nor --if-missing, options.existing keeps the default that
    // InstallOptions gives it.
    InstallOptions options;
    if (parser.isSet(forceOption))
        options.existing = ExistingFolder::Replace;
    else if (parser.isSet(ifMissingOption))
        options.existing = ExistingFolder::Keep;
    options.convertedWorkingData = parser.isSet(convertedOption);

    try {
        // Receives the names of added documents. They are listed whatever install() returns, so a
        // run that lays down no folder can still report additions.
        QStringList added;
        if (Installer::install(folder, options, &added))
            QTextStream(stdout) << "Data folder laid down: "
                                << QDir::toNativeSeparators(QDir(folder).absolutePath()) << "\n";
        for (const QString& name : added)
            QTextStream(stdout) << "Added to the data folder: " << name << "\n";
    } catch (const Error& error) {
        err() << "corvalith-setup: " << error.description() << "\n";
        // The hint is tied to this one error, since replacing the folder would destroy data
        // without curing other failures.
        if (error.number() == ErrorNumber::FolderExists)
            err() << "Use --force to replace it (its jobs and its database key are lost), or "
                     "--data-folder to lay another folder.\n";
        return Failure;
    }
    return Success;
}
