// The laid user manual and the generated help document: their form (pdfinfo, pdffonts), that the
// PDF's text holds every chapter and the title of every window the program opens (gathered from
// the windows themselves), that no Markdown mark survives, "User Manual..." on the laid file, and
// F1 in each window opening the generated help document.
#include "app/manual/ManualChapters.h"
#include "app/manual/WindowTour.h"
#include "fixtures/ExternalTool.h"
#include "fixtures/PdfText.h"
#include "fixtures/RecordingLauncher.h"
#include "fixtures/WindowTestFixture.h"
#include "form/MainWindowControls.h"
#include "mainwindow/frmopt.h"
#include "platform/CommandBar.h"
#include "shell/CurrentDataFolder.h"
#include "shell/HelpFile.h"
#include "shell/HelpViewer.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

using namespace corvalith;

namespace {

// Words joined by single blanks, so a title broken over two lines of a page still reads whole.
QString flowing(const QString& text) {
    return text.simplified();
}

// The manual as corvalith-setup lays it into a fresh data folder.
struct LaidFolder {
    QTemporaryDir root;
    QString folder = root.filePath(QStringLiteral("data"));
    ExternalTool setup =
        ExternalTool::run(QStringLiteral(SETUP_PROGRAM), {QStringLiteral("--data-folder"), folder});
    QString manual() const { return folder + QStringLiteral("/Corvalith_Manual.pdf"); }
};

// Every window the program opens, met through the real rooms of a loaded main window.
struct WindowTitles {
    QStringList titles;
    QStringList names;
};

QStringList headingsOf(const QTextDocument& document, int level) {
    QStringList found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() == level)
            found << block.text();
    return found;
}

// Each link of the help document's contents, by its text, and the heading its target stands on.
QMap<QString, QString> contentsTargets(const QTextDocument& document) {
    QMap<QString, QString> linkText;
    QMap<QString, QString> targetHeading;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.anchorHref().startsWith(QLatin1Char('#')))
                linkText.insert(format.anchorHref().mid(1), it.fragment().text());
            for (const QString& name : format.anchorNames())
                targetHeading.insert(name, block.text());
        }
    QMap<QString, QString> leads;
    for (auto it = linkText.begin(); it != linkText.end(); ++it)
        leads.insert(it.value(), targetHeading.value(it.key()));
    return leads;
}

} // namespace

class TestManual : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void manualIsLaidWithItsTitleOnLetterPages();
    void everyFontIsEmbedded();
    void textHoldsEveryChapterAndEveryWindowTitle();
    void noMarkdownMarksSurvive();
    void contentsGiveThePageOfEveryChapter();
    void userManualOpensTheLaidFile();
    void f1InEachWindowOpensTheGeneratedHelp();

private:
    std::unique_ptr<LaidFolder> m_laid;
    PdfText m_pdf;
    QString m_text;
};

void TestManual::initTestCase() {
    m_laid = std::make_unique<LaidFolder>();
    QVERIFY2(m_laid->setup.ok(), qPrintable(m_laid->setup.report()));
    QVERIFY(QFileInfo::exists(m_laid->manual()));
    m_pdf = PdfText::read(m_laid->manual());
    QVERIFY2(m_pdf.ok, qPrintable(m_pdf.error));
    const ExternalTool text =
        ExternalTool::run(QStringLiteral("pdftotext"), {m_laid->manual(), QStringLiteral("-")});
    QVERIFY2(text.ok(), qPrintable(text.report()));
    m_text = QString::fromUtf8(text.out);
}

void TestManual::manualIsLaidWithItsTitleOnLetterPages() {
    QCOMPARE(m_pdf.title, QStringLiteral("Corvalith User Manual"));
    // The laid file is the one the build wrote.
    QFile laid(m_laid->manual());
    QFile built(QStringLiteral(MANUAL_PDF));
    QVERIFY(laid.open(QIODevice::ReadOnly) && built.open(QIODevice::ReadOnly));
    QVERIFY(laid.readAll() == built.readAll());
    QVERIFY2(m_pdf.pages > 10, qPrintable(QString::number(m_pdf.pages)));
    for (int page = 0; page < m_pdf.pages; ++page) {
        const QSizeF size = m_pdf.pageSizes[page];
        QVERIFY2(qAbs(size.width() - 612) < 0.5 && qAbs(size.height() - 792) < 0.5,
                 qPrintable(QStringLiteral("page %1 is %2 x %3")
                                .arg(page + 1)
                                .arg(size.width())
                                .arg(size.height())));
    }
}

void TestManual::everyFontIsEmbedded() {
    const ExternalTool fonts = ExternalTool::run(QStringLiteral("pdffonts"), {m_laid->manual()});
    QVERIFY2(fonts.ok(), qPrintable(fonts.report()));
    const QStringList lines =
        QString::fromUtf8(fonts.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 2); // the heading, its rule, and a font at least
    // name type encoding emb sub uni object ID: the "emb" column of every font says yes.
    const int emb = lines[0].indexOf(QLatin1String("emb"));
    QVERIFY(emb > 0);
    bool liberation = false;
    for (const QString& line : lines.mid(2)) {
        QCOMPARE(line.mid(emb, 3), QStringLiteral("yes"));
        liberation = liberation || line.contains(QLatin1String("LiberationSans"));
    }
    QVERIFY2(liberation, qPrintable(QString::fromUtf8(fonts.out)));
}

void TestManual::textHoldsEveryChapterAndEveryWindowTitle() {
    const QString text = flowing(m_text);
    const ManualChapters chapters(QStringLiteral(CHAPTER_FOLDER));
    QVERIFY(chapters.chapterTitles().size() >= 9);
    for (const QString& title : chapters.chapterTitles())
        QVERIFY2(text.contains(title), qPrintable(title));

    WindowTestFixture world;
    frmopt window(nullptr, RoomFactories{});
    QVERIFY(window.Load());
    InitHelp(&window, QStringLiteral(PROGRAM_FOLDER));
    QStringList titles{window.windowTitle()};
    QStringList names;
    WindowTour(window).visitAll([&](QWidget& shown, const QString& name) {
        titles << shown.windowTitle();
        names << name;
    });
    QTest::keyClick(&window, Qt::Key_F1);
    QVERIFY(HelpViewer::current());
    titles << HelpViewer::current()->windowTitle();
    HelpViewer::current()->close();
    // The tour meets every window that has landed.
    for (const char* name : {"frmopt", "frmari1", "frmunit", "frmmanual", "frmbin", "frmutility",
                             "frmrebate", "frmset", "frmyear", "frmprt1", "frmvwsurvey", "frmsum",
                             "frmbullet", "frmsize", "frmAbout"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    for (const QString& title : titles) {
        QVERIFY(!title.isEmpty());
        QVERIFY2(text.contains(title), qPrintable(title));
    }
}

void TestManual::noMarkdownMarksSurvive() {
    QVERIFY(!m_text.contains(QLatin1String("**")));
    QVERIFY(!m_text.contains(QLatin1Char('`')));
    QVERIFY(!m_text.contains(QLatin1String("![")));
    QVERIFY(!m_text.contains(QLatin1String("](")));
    // A "#" may stand in a caption ("Job#", "Error # ..."), never as a heading's mark.
    static const QRegularExpression headingMark(QStringLiteral("^\\s*#+\\s"),
                                                QRegularExpression::MultilineOption);
    QVERIFY2(!headingMark.match(m_text).hasMatch(),
             qPrintable(headingMark.match(m_text).captured(0)));
    static const QRegularExpression listMark(QStringLiteral("^\\s*[-*] "),
                                             QRegularExpression::MultilineOption);
    QVERIFY(!listMark.match(m_text).hasMatch());
}

static QString pageText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    const ExternalTool text = ExternalTool::run(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                      QStringLiteral("-l"), number, pdf, QStringLiteral("-")});
    return QString::fromUtf8(text.out);
}

// The contents (after the title page) give each chapter's page; that page holds the chapter's
// title and, at its foot, its number.
void TestManual::contentsGiveThePageOfEveryChapter() {
    const QStringList chapters = ManualChapters(QStringLiteral(CHAPTER_FOLDER)).chapterTitles();
    QString contents;
    for (int page = 2; page <= m_pdf.pages && !contents.contains(chapters.last()); ++page)
        contents += pageText(m_laid->manual(), page);
    QVERIFY(contents.trimmed().startsWith(QLatin1String("Contents")));
    for (const QString& chapter : chapters) {
        const QRegularExpression entry(
            QStringLiteral("^\\s*%1\\s{2,}(\\d+)\\s*$").arg(QRegularExpression::escape(chapter)),
            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch found = entry.match(contents);
        QVERIFY2(found.hasMatch(), qPrintable(chapter));
        const int page = found.captured(1).toInt();
        QVERIFY(page > 2 && page <= m_pdf.pages);
        const QString text = pageText(m_laid->manual(), page);
        QVERIFY2(flowing(text).contains(chapter), qPrintable(chapter));
        QCOMPARE(text.trimmed().split(QLatin1Char('\n')).last().trimmed(), QString::number(page));
    }
}

void TestManual::userManualOpensTheLaidFile() {
    WindowTestFixture world;
    frmopt& window = world.loadedMainWindow();
    CurrentDataFolder::set(m_laid->folder);
    window.controls().ActiveBar1->clickTool(QStringLiteral("mnucontent"));
    CurrentDataFolder::set(world.dataFolder());
    QCOMPARE(world.launcher().requests().size(), 1);
    QCOMPARE(world.launcher().requests()[0].kind, RecordingLauncher::Kind::Document);
    QCOMPARE(QFileInfo(world.launcher().requests()[0].target).canonicalFilePath(),
             QFileInfo(m_laid->manual()).canonicalFilePath());
}

// F1 in the conversion window and in each editor shows the help document written beside the
// program, whose headings are the manual's chapters.
void TestManual::f1InEachWindowOpensTheGeneratedHelp() {
    const QString help = QDir(QStringLiteral(PROGRAM_FOLDER)).filePath(HelpFile::fileName());
    const QStringList chapters = ManualChapters(QStringLiteral(CHAPTER_FOLDER)).chapterTitles();
    WindowTestFixture world;
    frmopt window(nullptr, RoomFactories{});
    QVERIFY(window.Load());
    InitHelp(&window, QStringLiteral(PROGRAM_FOLDER));
    QStringList pressed;
    WindowTour(window).visitAll([&](QWidget& shown, const QString& name) {
        if (&shown == &window || name == QLatin1String("HelpViewer"))
            return;
        QWidget* target = shown.focusWidget() ? shown.focusWidget() : &shown;
        QTest::keyClick(target, Qt::Key_F1);
        HelpViewer* viewer = HelpViewer::current();
        QVERIFY2(viewer, qPrintable(name));
        QCOMPARE(viewer->documentPath(), help);
        QCOMPARE(headingsOf(*viewer->browser()->document(), 1), chapters);
        if (pressed.isEmpty()) {
            // Its contents lead to every chapter.
            const QMap<QString, QString> leads = contentsTargets(*viewer->browser()->document());
            QCOMPARE(leads.size(), chapters.size());
            for (const QString& chapter : chapters)
                QCOMPARE(leads.value(chapter), chapter);
        }
        viewer->close();
        QCoreApplication::processEvents();
        pressed << name;
    });
    for (const char* name :
         {"frmari1", "frmunit", "frmmanual", "frmbin", "frmutility", "frmrebate"})
        QVERIFY2(pressed.contains(QLatin1String(name)), name);
}

QTEST_MAIN(TestManual)
#include "tst_manual.moc"
