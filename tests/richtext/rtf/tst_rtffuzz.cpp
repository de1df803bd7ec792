// 10,000 malformed RTF inputs from a fixed seed, mutated from the round-trip documents and the
// fixtures: none may crash or hang the reader, what it reads stays within its clamps, and
// what it reads writes and reads back to the same file.
#include "richtext/document/DocumentPicture.h"
#include "richtext/document/RichDocument.h"
#include "richtext/rtf/RtfReader.h"
#include "richtext/rtf/RtfRowDefinition.h"
#include "richtext/rtf/RtfWriter.h"
#include "richtext/support/RoundTripCases.h"

#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <random>

using namespace corvalith;

namespace {

constexpr int Inputs = 10000;
constexpr std::mt19937::result_type Seed = 20261216;

const char* const extremeWords[] = {
    "\\bin2000000000 ",
    "\\u-70000 ",
    "\\u70000?",
    "\\fs99999999 ",
    "\\cellx-5 ",
    "\\picw99999999 ",
    "\\pichgoal99999999 ",
    "\\trowd ",
    "\\uc99999999 ",
    "\\ls99999999 ",
    "\\ilvl-3 ",
    "\\s-1 ",
    "\\f-2147483648 ",
    "\\levelstartat2147483647 ",
    "\\paperw0 ",
    "\\sl-2147483647 ",
    "\\trrh-2147483648 ",
    "\\tx99999999 ",
    "\\li2147483647 ",
    "\\cell ",
    "\\row ",
    "\\par ",
    "\\page ",
    "\\chftn ",
    "{\\footnote ",
    "{\\field{\\*\\fldinst MERGEFIELD ",
    "{\\pict\\pngblip ",
    "{\\shp{\\*\\shpinst ",
    "\\clvmrg ",
    "\\clmrg ",
    "{\\*\\pn\\pnlvlblt ",
    "\\pnstart-9 ",
    "\\absw99999999 ",
    "\\'",
    "\\u",
    "\\",
};

const char* const extremeValues[] = {"2147483647", "-2147483648", "99999999999999", "0",
                                     "-1",         "65535",       "32768"};

class Mutator {
public:
    explicit Mutator(std::vector<QByteArray> seeds) : m_seeds(std::move(seeds)), m_random(Seed) {}

    QByteArray next() {
        QByteArray input = m_seeds[pick(m_seeds.size())];
        const int rounds = 1 + int(pick(3));
        for (int i = 0; i < rounds && !input.isEmpty(); ++i)
            mutate(input);
        return input;
    }

private:
    size_t pick(size_t count) { return count ? m_random() % count : 0; }

    void mutate(QByteArray& input) {
        const qsizetype at = qsizetype(pick(size_t(input.size())));
        switch (pick(7)) {
        case 0: // byte flips
            for (int i = 0, flips = 1 + int(pick(8)); i < flips; ++i)
                input[qsizetype(pick(size_t(input.size())))] = char(pick(256));
            break;
        case 1: // truncation
            input.truncate(at);
            break;
        case 2: { // a group doubled
            const qsizetype open = input.indexOf('{', at);
            if (open < 0)
                break;
            const qsizetype close = matching(input, open);
            input.insert(close, input.mid(open, close - open));
            break;
        }
        case 3: // unbalanced
            if (pick(2)) {
                input.insert(at, pick(2) ? '{' : '}');
            } else {
                const qsizetype close = input.indexOf('}', at);
                if (close >= 0)
                    input.remove(close, 1);
            }
            break;
        case 4: // a control word with an extreme parameter
            input.insert(at, extremeWords[pick(std::size(extremeWords))]);
            break;
        case 5: { // an existing parameter made extreme
            qsizetype digit = at;
            while (digit < input.size() && !(input[digit] >= '0' && input[digit] <= '9'))
                ++digit;
            qsizetype end = digit;
            while (end < input.size() && input[end] >= '0' && input[end] <= '9')
                ++end;
            if (digit < input.size())
                input.replace(digit, end - digit, extremeValues[pick(std::size(extremeValues))]);
            break;
        }
        default: // a span moved elsewhere
            input.insert(qsizetype(pick(size_t(input.size()))),
                         input.mid(at, qsizetype(pick(200))));
            break;
        }
    }

    static qsizetype matching(const QByteArray& input, qsizetype open) {
        int depth = 0;
        for (qsizetype i = open; i < input.size(); ++i) {
            if (input[i] == '{')
                ++depth;
            else if (input[i] == '}' && --depth == 0)
                return i + 1;
        }
        return input.size();
    }

    std::vector<QByteArray> m_seeds;
    std::mt19937 m_random;
};

QByteArray fixture(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Inputs at the edges that mutation rarely reaches.
std::vector<QByteArray> extremeInputs() {
    const QByteArray head = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 ";
    std::vector<QByteArray> inputs;
    inputs.push_back(head + QByteArray(100000, '{') + "deep" + QByteArray(100000, '}') + '}');
    inputs.push_back(head + QByteArray(100000, '{') + "never closed");
    inputs.push_back(head + "\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell c\\par d");
    QByteArray cells = head + "\\trowd";
    for (int i = 1; i <= 10000; ++i)
        cells += "\\cellx" + QByteArray::number(i * 10);
    cells += "\\pard\\intbl ";
    for (int i = 0; i < 10000; ++i)
        cells += QByteArray::number(i) + "\\cell ";
    inputs.push_back(cells + "\\row}");
    QByteArray staggered = head;
    for (int i = 0; i < 500; ++i)
        staggered += "\\trowd\\cellx" + QByteArray::number(100 + i) + "\\cellx" +
                     QByteArray::number(5000 + 3 * i) + "\\pard\\intbl x\\cell y\\cell\\row";
    inputs.push_back(staggered + '}');
    QByteArray notes = head;
    for (int i = 0; i < 3000; ++i)
        notes += "a{\\super\\chftn}{\\footnote n}";
    inputs.push_back(notes + '}');
    inputs.push_back(head + "{\\pict\\pngblip\\bin2000000000 \x89PNG}");
    // A PNG whose header claims 100000 x 100000 pixels.
    QByteArray png = RoundTripCases::png(QSize(4, 4), Qt::red);
    png.replace(16, 8, QByteArray("\x00\x01\x86\xa0\x00\x01\x86\xa0", 8));
    inputs.push_back(head + "{\\pict\\pngblip " + png.toHex() + "}}");
    inputs.push_back(head + "{\\field{\\*\\fldinst{\\field{\\*\\fldinst MERGEFIELD a}}}}"
                            "{\\fldrslt{\\field{\\fldrslt x}}}}");
    inputs.push_back(head + "\\u55357\\u56832\\u55357 x\\u56832 y\\uc0\\u-1}");
    // A tab typed into a style name: the writer gives it as \tab, which must read back.
    inputs.push_back(head + "{\\stylesheet{\\s1 Tab\tName;}}\\s1 styled\\par}");
    // A cell's side word whose \cellx closes in a group: the next cell's border width alone.
    inputs.push_back(
        head + "\\trowd\\clbrdrl{\\cellx1000}\\brdrw30\\cellx2000\\intbl a\\cell b\\cell\\row}");
    return inputs;
}

int widestTable(const QTextDocument& flow) {
    int widest = 0;
    std::vector<QTextFrame*> frames{flow.rootFrame()};
    while (!frames.empty()) {
        QTextFrame* frame = frames.back();
        frames.pop_back();
        if (auto* table = qobject_cast<QTextTable*>(frame))
            widest = std::max(widest, table->columns());
        for (QTextFrame* child : frame->childFrames())
            frames.push_back(child);
    }
    return widest;
}

} // namespace

class TestRtfFuzz : public QObject {
    Q_OBJECT
private slots:
    void malformedInputsReadWithinBounds();
};

void TestRtfFuzz::malformedInputsReadWithinBounds() {
    std::vector<QByteArray> seeds;
    for (const RoundTripCase& c : RoundTripCases::all()) {
        RichDocument document;
        c.build(document);
        seeds.push_back(RtfWriter::write(document));
    }
    seeds.push_back(fixture(QStringLiteral(CORVALITH_RICHTEXT_FIXTURES "/pn-bullets.rtf")));
    seeds.push_back(fixture(QStringLiteral(CORVALITH_SAMPLE_DOCUMENTS "/faneff.rtf")));
    for (const QByteArray& seed : seeds)
        QVERIFY(!seed.isEmpty());

    Mutator mutator(seeds);
    std::vector<QByteArray> inputs = extremeInputs();
    while (inputs.size() < size_t(Inputs))
        inputs.push_back(mutator.next());

    int withTables = 0;
    int withPictures = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const QByteArray& input = inputs[i];
        RichDocument read;
        RtfReader(read).read(input);

        const PageSetup& page = read.page();
        QVERIFY(page.width >= 720 && page.width <= 31680);
        QVERIFY(page.height >= 720 && page.height <= 31680);
        for (int margin : {page.left, page.right, page.top, page.bottom})
            QVERIFY(margin >= 0 && margin <= 15840);
        QVERIFY(read.footnoteCount() <= RtfReader::MaxFootnotes);
        for (QTextDocument* flow : read.flows()) {
            const int widest = widestTable(*flow);
            QVERIFY2(widest <= RtfRowDefinition::MaxCells, qPrintable(QString::number(i)));
            withTables += widest > 0;
            for (QTextBlock block = flow->begin(); block.isValid(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const auto picture = DocumentPicture::of(it.fragment().charFormat());
                    if (!picture)
                        continue;
                    ++withPictures;
                    QVERIFY(picture->width > 0 && picture->width <= 63360);
                    const QImage image = picture->image();
                    QVERIFY(qint64(image.width()) * image.height() * 4 <=
                            DocumentPicture::MaxDecodedBytes);
                }
            }
        }

        // What was read writes and reads back to the same file.
        const QByteArray written = RtfWriter::write(read);
        RichDocument again;
        RtfReader(again).read(written);
        const QByteArray rewritten = RtfWriter::write(again);
        if (rewritten != written) {
            QFile dump(QStringLiteral("fuzz-input-%1.rtf").arg(i));
            if (dump.open(QIODevice::WriteOnly))
                dump.write(input);
            QFAIL(qPrintable(QStringLiteral("input %1 does not write back alike (kept in %2)")
                                 .arg(i)
                                 .arg(dump.fileName())));
        }
    }
    // The mutations left enough structure to exercise tables and pictures.
    QVERIFY(withTables > 100);
    QVERIFY(withPictures > 100);
}

QTEST_MAIN(TestRtfFuzz)
#include "tst_rtffuzz.moc"
