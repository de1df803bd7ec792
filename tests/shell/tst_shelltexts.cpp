// The shell's pure rules: the Windows data folder, version texts, the error box's lines, the help
// file's path and internet shortcuts.
#include "shell/ErrorBoxText.h"
#include "shell/HelpFile.h"
#include "shell/ProgramInfo.h"
#include "shell/UrlShortcut.h"
#include "shell/WindowsDataFolder.h"

#include <QTest>

using namespace corvalith;

// Table tests for functions that turn plain values into text or an address, with no window, dialog
// or launcher involved. Most tests come as a pair: the _data function fills the rows, and the
// function of the same name fetches one row and compares the result. An empty expected value
// stands for "no result", as with a network path or a refused address. Several texts are stored on
// disk or shown to the user, so the comparisons are exact.
class TestShellTexts : public QObject {
    Q_OBJECT
private slots:
    void windowsDataFolder_data();
    void windowsDataFolder();
    void versionTexts();
    void errorBoxLines_data();
    void errorBoxLines();
    void errorNumberText_data();
    void errorNumberText();
    void helpFilePath_data();
    void helpFilePath();
    void shortcutAddress_data();
    void shortcutAddress();
};

void TestShellTexts::windowsDataFolder_data() {
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<int>("major");
    QTest::addColumn<QString>("dataFolder");
    // Only the drive and the major number count: "D:\Program Files\Corvalith" with 17 keeps "D:"
    // and drops the rest of the path.
    QTest::newRow("drive D") << "D:\\Program Files\\Corvalith" << 17
                             << "D:\\Z_Databases_Mirelan_DoNotDelete\\Corvalith-17";
    // A bare root already ends in a backslash, and the result must not double it.
    QTest::newRow("drive root") << "C:\\" << 17
                                << "C:\\Z_Databases_Mirelan_DoNotDelete\\Corvalith-17";
    // The drive letter keeps the case it was given in, and the number at the end follows the major
    // version.
    QTest::newRow("lower-case drive, other major")
        << "e:\\apps" << 4 << "e:\\Z_Databases_Mirelan_DoNotDelete\\Corvalith-4";
    // A path that starts with a server name has no drive letter to build on, so the result is
    // empty instead of a guess.
    QTest::newRow("network path") << "\\\\server\\share\\Corvalith" << 17 << "";
    QTest::newRow("empty") << "" << 17 << "";
}

void TestShellTexts::windowsDataFolder() {
    QFETCH(QString, programFolder);
    QFETCH(int, major);
    QFETCH(QString, dataFolder);
    // The namespace has to be spelled out: this test method has the same name and would hide the
    // function.
    QCOMPARE(corvalith::windowsDataFolder(programFolder, major), dataFolder);
}

void TestShellTexts::versionTexts() {
    QCOMPARE(ProgramInfo::versionLabel(), QStringLiteral("Version 17.2.0"));
    // The settings form has a single point: the second and third numbers are written side by side,
    // so 17, 2, 0 becomes "17.20". The label above keeps all three apart.
    QCOMPARE(ProgramInfo::settingsVersion(), QStringLiteral("17.20"));
    // The zero in the middle must stay: 3, 0, 4 gives "3.04", not "3.4".
    QCOMPARE(ProgramInfo::settingsVersion(3, 0, 4), QStringLiteral("3.04"));
    QCOMPARE(ProgramInfo::settingsVersion(4, 1, 2), QStringLiteral("4.12"));
    QCOMPARE(ProgramInfo::mainWindowTitle(),
             QStringLiteral("Corvalith - Energy Consumption & Operating Cost Comparisons"));
}

void TestShellTexts::errorBoxLines_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("lines");
    // Five lines even without a description, so App, Module and Procedure keep their places in the
    // box.
    QTest::newRow("empty description") << 3024 << ""
                                       << "Menu Bar"
                                       << QStringList{"Error: 3024", "", "App: Corvalith",
                                                      "Module: frmopt", "Procedure: Menu Bar"};
    // Only the first letter of "Optsys click" is a capital, and the label must come through
    // unchanged.
    QTest::newRow("label keeps its case")
        << 91 << "Object variable not set"
        << "Optsys click"
        << QStringList{"Error: 91", "Object variable not set", "App: Corvalith", "Module: frmopt",
                       "Procedure: Optsys click"};
    // Large negative numbers still fit an int and are printed with their sign.
    QTest::newRow("negative number")
        << -2147217900 << "Syntax error"
        << "Convert Databases"
        << QStringList{"Error: -2147217900", "Syntax error", "App: Corvalith", "Module: frmopt",
                       "Procedure: Convert Databases"};
}

void TestShellTexts::errorBoxLines() {
    QFETCH(int, number);
    QFETCH(QString, description);
    QFETCH(QString, label);
    QFETCH(QStringList, lines);
    // The module is the same for all rows, which is why each expected list holds "Module: frmopt".
    const QString text = errorBoxText(number, description, QStringLiteral("frmopt"), label);
    QCOMPARE(text.split(QStringLiteral("\r\n")), lines);
    // Lines are joined by CR LF only: no bare line feed and nothing after the label.
    QCOMPARE(text.count(QLatin1Char('\n')), 4);
    QCOMPARE(text.count(QLatin1Char('\r')), 4);
}

void TestShellTexts::errorNumberText_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("text");
    // Comes right after the number and before the description. Row 3031 reads "Error # 3031 -
    // Please report Error number if problem continues.", then an empty line, then "Not a valid
    // password: '/d/install.ini' holds no key."
    const QString report = QStringLiteral(" - Please report Error number if problem continues.");
    // Every number carries its description, not only a damaged file's.
    for (const auto& [number, description] :
         {std::pair{3024, "Could not find file '/d/motor.mdb'."},
          std::pair{3051, "The database '/d/custdata.mdb' is read-only."},
          std::pair{3031, "Not a valid password: '/d/install.ini' holds no key."},
          std::pair{3343, "Unrecognized database format '/d/wbin.mdb'."}})
        QTest::addRow("%d", number) << number << QString::fromUtf8(description)
                                    << QStringLiteral("Error # %1%2\n\n%3")
                                           .arg(number)
                                           .arg(report, QString::fromUtf8(description));
    // Without a description the text stops after the report sentence; the two line feeds are left
    // out as well.
    QTest::newRow("no description") << 3024 << "" << QStringLiteral("Error # 3024") + report;
}

void TestShellTexts::errorNumberText() {
    QFETCH(int, number);
    QFETCH(QString, description);
    QFETCH(QString, text);
    // Qualified for the same reason as windowsDataFolder: the test method hides the function.
    QCOMPARE(corvalith::errorNumberText(number, description), text);
    // Leaving out the description must give the short form for every number, so this is repeated
    // with each row.
    QCOMPARE(corvalith::errorNumberText(number),
             QStringLiteral("Error # %1 - Please report Error number if problem continues.")
                 .arg(number));
}

void TestShellTexts::helpFilePath_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("folder") << "/opt/corvalith"
                            << "/opt/corvalith/Velbrin.HLP";
    // The root is itself a separator, so none is added; "//Velbrin.HLP" would be wrong.
    QTest::newRow("root") << "/"
                          << "/Velbrin.HLP";
    // A trailing backslash counts as a separator too and is kept as it is, not turned into a
    // slash.
    QTest::newRow("drive root") << "C:\\"
                                << "C:\\Velbrin.HLP";
    // The blanks have to go before the end of the folder is looked at. In "  /opt/x/ " the last
    // character is a blank, and testing it first would add a second slash.
    QTest::newRow("blanks around a trailing separator") << "  /opt/x/ "
                                                        << "/opt/x/Velbrin.HLP";
}

void TestShellTexts::helpFilePath() {
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(HelpFile::pathIn(folder), path);
}

void TestShellTexts::shortcutAddress_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("address");
    QTest::newRow("internet shortcut")
        << QByteArray("[InternetShortcut]\r\nURL=https://www.mirelan.example/\r\n")
        << "https://www.mirelan.example/";
    // The key is found in lower case, with blanks on both sides and after another key. The query
    // "?b=1" contains an equals sign of its own, so the line may be split only at the first one.
    QTest::newRow("key case and blanks")
        << QByteArray(
               "[InternetShortcut]\nIconIndex=0\n url = http://updates.mirelan.example/a?b=1\n")
        << "http://updates.mirelan.example/a?b=1";
    QTest::newRow("file scheme") << QByteArray("[InternetShortcut]\nURL=file:///etc/passwd\n")
                                 << "";
    QTest::newRow("script scheme") << QByteArray("URL=javascript:alert(1)\n") << "";
    QTest::newRow("other scheme") << QByteArray("URL=ftp://files.mirelan.example/\n") << "";
    QTest::newRow("no host") << QByteArray("URL=https://\n") << "";
    QTest::newRow("no address") << QByteArray("[InternetShortcut]\nIconFile=x.ico\n") << "";
    // The length is given because the data starts with a zero byte. Without it QByteArray would
    // stop there and the row would test empty input.
    QTest::newRow("not text") << QByteArray("\x00\x01\x02", 3) << "";
}

void TestShellTexts::shortcutAddress() {
    QFETCH(QByteArray, text);
    QFETCH(QString, address);
    // A refused shortcut gives an empty QUrl, whose toString is empty, so the same comparison
    // serves accepted and refused rows.
    QCOMPARE(UrlShortcut::parse(text).toString(), address);
}

// A core application is enough, as no test here makes a widget.
QTEST_GUILESS_MAIN(TestShellTexts)
#include "tst_shelltexts.moc"
