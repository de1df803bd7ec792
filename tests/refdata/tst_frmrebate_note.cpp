// The fan-efficiency note of the rebate editor: faneff.rtf as the note shows it, its text
// beside LibreOffice's, and every prefix and a few thousand seeded mutations of it in the note
// box.
#include "RateEditorWorld.h"
#include "fixtures/OfficeText.h"
#include "refdata/RebateEditorControls.h"
#include "refdata/frmrebate.h"
#include "richtext/document/RichDocument.h"
#include "richtext/editor/RichTextBox.h"
#include "richtext/rtf/RtfReader.h"

#include <QDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <random>

using namespace corvalith;
using namespace corvalith::testing;

namespace {

constexpr int Mutations = 3000;
constexpr std::mt19937::result_type Seed = 61080;
const QChar Times(0x00d7);

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pieces of RTF that a damaged or hand-edited note may hold.
const char* const Pieces[] = {"{",       "}",         "\\",       "\\b",        "\\b0 ",
                              "\\i ",    "\\ulnone ", "\\par ",   "\\line ",    "\\tab ",
                              "\\u215?", "\\u-3?",    "\\uc2 ",   "\\uc0 ",     "\\'d7",
                              "\\'",     "\\fs0 ",    "\\fs-40 ", "\\fs99999 ", "\\f7 ",
                              "\\cf5 ",  "{\\*\\x ",  "{\\info ", "{\\pict ",   "\\bin9 ",
                              "\\{",     "\\}",       "\\\\",     "{\\fonttbl", "{\\colortbl;"};

QByteArray mutated(const QByteArray& seed, std::mt19937& random) {
    QByteArray input = seed;
    const auto pick = [&random](qsizetype count) {
        return count > 0 ? qsizetype(random() % quint32(count)) : 0;
    };
    for (int round = 0, rounds = 1 + int(pick(4)); round < rounds; ++round) {
        const qsizetype at = pick(input.size() + 1);
        switch (pick(5)) {
        case 0:
            if (!input.isEmpty())
                input[pick(input.size())] = char(pick(256));
            break;
        case 1:
            input.remove(at, 1 + pick(40));
            break;
        case 2:
            input.insert(at, input.mid(pick(input.size()), 1 + pick(60)));
            break;
        default:
            input.insert(at, Pieces[pick(std::size(Pieces))]);
            break;
        }
    }
    return input;
}

// Reads the input into the note box as the window does, and checks what it shows.
bool showsWithinBounds(RichTextBox& box, const QByteArray& input, bool paint) {
    auto document = std::make_unique<RichDocument>();
    RtfReader(*document).read(input);
    box.setDocument(std::move(document));
    if (paint)
        box.grab();
    // Every character shown comes from at least one byte of the input.
    return box.plainText().size() <= input.size();
}

} // namespace

class TestFrmRebateNote : public QObject {
    Q_OBJECT

private slots:
    void noteShowsItsBoldTitleAndTimesSigns() {
        RateEditorWorld w;
        frmrebate window(w.databases);
        window.controls().vbtutility(RebateEditorControls::ShowNote)->click();
        const QTextDocument* note = window.controls().rtbGM->document().body();
        const QTextBlock title = note->firstBlock();
        QCOMPARE(title.text(), QStringLiteral("Fan Efficiency"));
        QVERIFY(title.begin().fragment().charFormat().fontWeight() >= QFont::Bold);
        const QTextBlock body = title.next().next();
        QVERIFY(body.text().startsWith(QStringLiteral("A furnace's blower")));
        QVERIFY(body.begin().fragment().charFormat().fontWeight() < QFont::Bold);

        // As many signs as the file writes, each in a bold formula or in the example.
        const QByteArray rtf = contentOf(w.world.dataFile("faneff.rtf"));
        const int signs = int(rtf.count("\\u215?"));
        QVERIFY(signs > 0);
        QCOMPARE(int(note->toPlainText().count(Times)), signs);
        const QTextBlock formula = note->find(QStringLiteral("Fan/Furnace % = 100")).block();
        QCOMPARE(int(formula.text().count(Times)), 4);
        const int at = int(formula.text().indexOf(Times));
        QTextCursor sign(formula);
        sign.setPosition(formula.position() + at + 1);
        QVERIFY(sign.charFormat().fontWeight() >= QFont::Bold);
        QVERIFY(!note->toPlainText().contains(QChar('?')));
        QCOMPARE(window.controls().rtbGM->document().body()->defaultFont().family(),
                 QStringLiteral("Arial"));
        QVERIFY(window.controls().rtbGM->view()->isReadOnly());
    }

    void plainTextIsLibreOfficesText() {
        RateEditorWorld w;
        const OfficeText theirs = OfficeText::read(w.world.dataFile("faneff.rtf"));
        QVERIFY2(theirs.ok, qPrintable(theirs.error));

        frmrebate window(w.databases);
        window.controls().vbtutility(RebateEditorControls::ShowNote)->click();
        const QString ours = window.controls().rtbGM->plainText();
        // LibreOffice ends every paragraph, the last one too, with a line break.
        QCOMPARE(ours + QLatin1Char('\n'), theirs.text);
    }

    void everyPrefixAndMutationShows() {
        RateEditorWorld w;
        const QByteArray note = contentOf(w.world.dataFile("faneff.rtf"));
        QVERIFY(note.startsWith("{\\rtf1"));
        RichTextBox box;
        box.resize(500, 400);
        for (qsizetype length = 0; length <= note.size(); ++length)
            QVERIFY2(showsWithinBounds(box, note.left(length), length % 50 == 0),
                     qPrintable(QString::number(length)));
        std::mt19937 random(Seed);
        for (int i = 0; i < Mutations; ++i) {
            const QByteArray input = mutated(note, random);
            QVERIFY2(showsWithinBounds(box, input, i % 50 == 0), input.constData());
        }
        // The box still shows the note whole afterwards.
        QVERIFY(showsWithinBounds(box, note, true));
        QVERIFY(box.plainText().startsWith(QStringLiteral("Fan Efficiency\n")));
    }
};

QTEST_MAIN(TestFrmRebateNote)
#include "tst_frmrebate_note.moc"
