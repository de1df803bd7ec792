#pragma once

#include "data/DataFiles.h"
#include "data/InstallKey.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace corvalith {

// What the sqlcipher program prints for a query on a file of the data folder, opened with the
// installation's key when the file is a protected one; "" when the program is not installed.
// Fails the test when the program fails.
inline QString clientOutput(const QString& dataFolder, const QString& file, const QString& sql) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    if (program.isEmpty())
        return QString();
    QByteArray input;
    if (DataFiles::isProtected(file))
        input = "PRAGMA key = \"" + InstallKey::read(dataFolder).rawKeyLiteral() + "\";\n";
    input += sql.toUtf8() + ";\n";
    QProcess process;
    process.start(program, {QStringLiteral("-batch"), QDir(dataFolder).filePath(file)});
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("sqlcipher on %1: %2")
                                    .arg(file, QString::fromUtf8(process.readAllStandardError()))),
                     __FILE__, __LINE__);
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace corvalith
