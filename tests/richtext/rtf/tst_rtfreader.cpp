#include "richtext/document/DocumentPicture.h"
#include "richtext/document/RichDocument.h"
#include "richtext/rtf/RichTextFile.h"
#include "richtext/rtf/RtfReader.h"
#include "richtext/support/DocumentDump.h"
#include "richtext/support/RoundTripCases.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

using namespace corvalith;

namespace {

// A minimal file around a body: Arial as font 0, so that runs show no font of their own.
QByteArray file(const QByteArray& tables, const QByteArray& body) {
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss "
           "Arial;}{\\f1\\froman\\fcharset2 "
           "Symbol;}{\\f2\\fnil\\fcharset2 Wingdings;}{\\f3 Times New Roman;}}" +
           tables + "\\f0 " + body + "}";
}

QString bodyOf(const QByteArray& rtf) {
    RichDocument document;
    RtfReader(document).read(rtf);
    return DocumentDump::flow(*document.body());
}

std::vector<DocumentPicture> picturesOf(const RichDocument& document) {
    std::vector<DocumentPicture> pictures;
    for (QTextBlock block = document.body()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (auto picture = DocumentPicture::of(it.fragment().charFormat()))
                pictures.push_back(*picture);
        }
    }
    return pictures;
}

} // namespace

class TestRtfReader : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void headersFootersAndFootnotes();
    void pagesAreClampedAndTakeSectionForms();
    void oldStyleBulletsAndNumbers();
    void picturesKeepTheirBytes();
    void sampleDocument();
};

void TestRtfReader::reads_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("dump");

    QTest::newRow("code page bytes") << file({}, "\\'80\\'93caf\\'e9\\'9f\\'81")
                                     << QStringLiteral("P: \"\u20ac\u201ccaf\u00e9\u0178\u0081\"");
    QTest::newRow("unicode and its stand-ins")
        << file({}, "a\\u8364?b\\uc2\\u8364 XYc{\\uc0\\u8364 d}\\uc1\\u-10179?\\u-8704?e"
                    "\\u-70000?f\\u56320?g")
        << QStringLiteral("P: \"a\u20acb\u20acc\u20acd\U0001F600e\ufffdf\ufffdg\"");
    QTest::newRow("symbol fonts")
        << file({}, "x{\\f1 \\'b7\\'a8a}{\\f2 \\'a7\\'fc\\'76}{\\f1\\u-3913?}")
        << QStringLiteral(
               "P: \"x\" \"\u2022\u2666\u03b1\"{Symbol} \"\u25aa\u2714\u2756\"{Wingdings} "
               "\"\u2022\"{Symbol}");
    QTest::newRow("escapes and special characters")
        << file({}, "\\{a\\}\\\\b\\~c\\-d\\_e\\tab f\\line g\\emdash\\endash\\bullet\\lquote"
                    "\\rquote\\ldblquote\\rdblquote")
        << QStringLiteral(
               "P: \"{a}\\b\u00a0c\u00add\u2011e\\x9f\\x2028g\u2014\u2013\u2022\u2018\u2019"
               "\u201c\u201d\"");
    QTest::newRow("destinations and words it does not know")
        << file({},
                "{\\info{\\title Title}{\\author A}}{\\*\\unknown secret}\\unknownword "
                "visible{\\*\\bkmkstart b}{\\xe index}{\\pntext skip}{\\*\\x\\bin3 {}}} end\\par")
        << QStringLiteral("P: \"visible end\"");
    QTest::newRow("character formats")
        << file("{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}",
                "{\\f3\\fs21 t}{\\b b\\b0 n}{\\i i}{\\ul u\\ulnone n}{\\uld d}{\\strike s}"
                "{\\cf1 r}{\\highlight2 h}{\\chcbpat1 c}{\\super p}{\\sub q}{\\fs99999999 big}"
                "{\\b\\i\\plain plain}")
        << QStringLiteral(
               "P: \"t\"{Times New Roman 10.5pt} \"b\"{b} \"n\" \"i\"{i} \"u\"{u} \"n\" \"d\"{u} "
               "\"s\"{s} \"r\"{fg=#ff0000} \"h\"{bg=#0000ff} \"c\"{bg=#ff0000} \"p\"{super} "
               "\"q\"{sub} \"big\"{1638pt} \"plain\"");
    QTest::newRow("paragraph formats")
        << file(
               "{\\stylesheet{\\s0 Normal;}{\\s3\\sbasedon0 Heading 2;}}",
               "\\pard\\qc c\\par\\pard\\qr\\li720\\ri360\\fi-360\\sb120\\sa240 r\\par"
               "\\pard\\qj\\sl360\\slmult1 j\\par\\pard\\sl-300 x\\par\\pard\\sl400\\slmult0 m\\par"
               "\\pard\\keep\\keepn\\pagebb\\tx720\\tqc\\tx1440\\tqr\\tx2160\\tqdec\\tx2880 k\\par"
               "\\pard\\s3\\box\\brdrs\\brdrw10 s\\par\\pard\\s0 n\\par")
        << QStringLiteral(
               "P centre: \"c\"\n"
               "P right left=720 right=360 first=-360 before=120 after=240: \"r\"\n"
               "P justify lines=150%: \"j\"\n"
               "P lines=exactly300: \"x\"\n"
               "P lines=atleast400: \"m\"\n"
               "P keep keepnext pagebreak tabL=720 tabC=1440 tabR=2160 tabD=2880: \"k\"\n"
               "P box style=Heading 2: \"s\"\n"
               "P: \"n\"");
    QTest::newRow("a tab and a line in a style name, as the writer writes them")
        << file("{\\stylesheet{\\s0 Normal;}{\\s3 Tab\\tab Name\\line two;}}", "\\pard\\s3 s\\par")
        << QStringLiteral("P style=Tab\tName\u2028two: \"s\"");
    QTest::newRow("paragraph properties run on until \\pard")
        << file({}, "\\qc one\\par two\\par\\pard three")
        << QStringLiteral("P centre: \"one\"\nP centre: \"two\"\nP: \"three\"");
    QTest::newRow("a page break in a paragraph splits it")
        << file({}, "before\\page after\\par\\page next\\par")
        << QStringLiteral("P: \"before\"\nP pagebreak: \"after\"\nP pagebreak: \"next\"");
    QTest::newRow("merge fields in both forms, an empty result merged empty, other fields by "
                  "their result")
        << file("{\\stylesheet{\\s0 Normal;}{\\*\\cs27 \\additive \\b Merge Field;}}",
                "{\\field{\\*\\fldinst { MERGEFIELD \"Sales Consultant\" \\\\* MERGEFORMAT }}"
                "{\\fldrslt {\\b Bob}}} {\\field{\\*\\fldinst MERGEFIELD City}{\\fldrslt }} "
                "{\\cs27 Zip} {\\field\\flddirty{\\*\\fldinst PAGE}{\\fldrslt 7}} "
                "{\\field{\\*\\fldinst {HYPERLINK \"http://x\"}}{\\fldrslt {\\ul link}}} "
                "{\\field{\\*\\fldinst MERGEFIELD Name}{\\fldrslt \\plain{\\i Ann}}} "
                "{\\field{\\*\\fldinst MERGEFIELD State}}")
        << QStringLiteral(
               "P: \"Bob\"{b field=Sales Consultant} \" \" \"\u200B\"{field=City} \" \" "
               "\"Zip\"{field=Zip} \" 7 \" \"link\"{u} \" \" \"Ann\"{i field=Name} \" \" "
               "\"State\"{field=State}");
    QTest::newRow("linked picture")
        << file({}, "{\\field{\\*\\fldinst INCLUDEPICTURE \"/no/such/pic.png\" \\\\d}"
                    "{\\fldrslt {\\pict\\pngblip\\picwgoal720\\pichgoal360 00}}}"
                    "{\\field{\\*\\fldinst INCLUDEPICTURE file:///no/such/other.png}}")
        << QStringLiteral("P: [picture link=/no/such/pic.png 720x360]x1 "
                          "[picture link=/no/such/other.png 1440x1440]x1");
    QTest::newRow("lists from the list table")
        << file("{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23\\levelstartat1"
                "{\\leveltext\\'01\\u-3913 ?;}{\\levelnumbers;}\\f1\\fi-360\\li720}\\listid5}"
                "{\\list{\\listlevel\\levelnfc1\\levelstartat4{\\leveltext\\'02\\'00.;}"
                "{\\levelnumbers\\'01;}}\\listid6}{\\list{\\listlevel\\levelnfc23"
                "{\\leveltext\\'01\\u9830 ?;}}\\listid7}}"
                "{\\*\\listoverridetable{\\listoverride\\listid5\\listoverridecount0\\ls1}"
                "{\\listoverride\\listid6\\listoverridecount0\\ls2}"
                "{\\listoverride\\listid7\\listoverridecount0\\ls3}}",
                "\\pard\\ls1{\\listtext \\'b7\\tab}a\\par\\pard\\ls2{\\listtext IV.\\tab}b\\par"
                "\\pard n\\par\\pard\\ls2 c\\par\\pard\\ls3 d\\par\\pard\\ls9 none\\par")
        << QStringLiteral("P list=bullet/0/1 marker=\u2022: \"a\"\n"
                          "P list=number/3/4 marker=IV.: \"b\"\n"
                          "P: \"n\"\n"
                          "P list=number/3/4 marker=V.: \"c\"\n"
                          "P list=bullet/1/1 marker=\u2666: \"d\"\n"
                          "P: \"none\"");
    QTest::newRow("merged cells, cell and row properties")
        << file("{\\colortbl;\\red255\\green0\\blue0;}",
                "\\trowd\\trgaph108\\trleft0\\trqc\\trrh-500\\trkeep\\clmgf\\cellx1000\\clmrg"
                "\\cellx2000\\clvmgf\\clvertalb\\clcbpat1\\clshdng1000\\clbrdrt\\brdrs\\brdrw20"
                "\\brdrcf1\\cellx3000\\pard\\intbl a\\cell\\cell b\\cell\\row"
                "\\trowd\\trleft0\\cellx1000\\cellx2000\\clvmrg\\cellx3000\\pard\\intbl c\\cell d"
                "\\cell\\cell\\row\\pard after\\par")
        << QStringLiteral("table 2x3 widths=1000,1000,1000\n"
                          "  row 0 exactly=500 keep centre\n"
                          "    cell 0,0 span=1x2 pad=108,0,108,0\n"
                          "      P: \"a\"\n"
                          "    cell 0,2 span=2x1 bottom colour=#ff0000 shading=10 top=20:#ff0000 "
                          "pad=108,0,108,0\n"
                          "      P: \"b\"\n"
                          "  row 1\n"
                          "    cell 1,0 pad=108,0,108,0\n"
                          "      P: \"c\"\n"
                          "    cell 1,1 pad=108,0,108,0\n"
                          "      P: \"d\"\n"
                          "P: \"after\"");
    QTest::newRow("rows of different widths share columns")
        << file({}, "\\trowd\\trleft360\\cellx1360\\cellx3360\\pard\\intbl a\\cell b\\cell\\row"
                    "\\trowd\\trleft360\\cellx3360\\pard\\intbl wide\\cell\\row")
        << QStringLiteral("table 2x2 widths=1000,2000\n"
                          "  row 0 indent=360\n"
                          "    cell 0,0 pad=108,0,108,0\n      P: \"a\"\n"
                          "    cell 0,1 pad=108,0,108,0\n      P: \"b\"\n"
                          "  row 1 indent=360\n"
                          "    cell 1,0 span=1x2 pad=108,0,108,0\n      P: \"wide\"\n"
                          "P: (empty)");
    QTest::newRow("a row never ended, cells without widths")
        << file({}, "\\trowd\\cellx-5\\cellx-9\\pard\\intbl x\\cell y\\cell z")
        << QStringLiteral(
               "table 1x2 widths=1,1\n  row 0\n    cell 0,0 pad=108,0,108,0\n      P: \"x\"\n"
               "    cell 0,1 pad=108,0,108,0\n      P: \"y\"\n      P: \"z\"\n"
               "P: (empty)");
    QTest::newRow("paragraph frames")
        << file({}, "\\pard\\absw2880\\phmrg\\posxl\\pvpara\\box\\brdrs\\brdrw30 a\\par b\\par"
                    "\\pard\\absw1440\\posxr c\\par\\pard\\posx100 d\\par\\pard e\\par")
        << QStringLiteral("frame w=2880 left border=30\n  P: \"a\"\n  P: \"b\"\nP: (empty)\n"
                          "frame w=1440 right\n  P: \"c\"\nP: (empty)\nframe inflow\n  P: \"d\"\n"
                          "P: \"e\"");
    QTest::newRow("shapes")
        << file({}, "{\\shp{\\*\\shpinst\\shpleft100\\shptop0\\shpright1540\\shpbottom720"
                    "{\\sp{\\sn shapeType}{\\sv 3}}{\\sp{\\sn fillColor}{\\sv 255}}"
                    "{\\sp{\\sn lineColor}{\\sv 16711680}}}{\\shprslt fallback}}"
                    "{\\shp{\\*\\shpinst\\shpright720\\shpbottom720{\\sp{\\sn shapeType}{\\sv 202}}"
                    "{\\sp{\\sn fFilled}{\\sv 0}}{\\sp{\\sn lineWidth}{\\sv 19050}}"
                    "{\\shptxt \\pard one\\par two\\par}}}")
        << QStringLiteral("P: [shape 1 1440x720 line=15:#0000ff fill=#ff0000 \"\"]x1 "
                          "[shape 3 720x720 line=30:#000000 fill=none \"one\\xatwo\"]x1");
    QTest::newRow("unbalanced groups and what follows the end")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 a{\\b b}}} after the end{")
        << QStringLiteral("P: \"a\" \"b\"{b}");
    QTest::newRow("a file cut short")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 one\\par{\\b two\\par\\trowd\\cellx99")
        << QStringLiteral("P: \"one\"\nP: \"two\"{b}");
    QTest::newRow("fonts table without groups, default font by \\deff")
        << QByteArray("{\\rtf1\\deff1{\\fonttbl\\f0\\fnil Courier New;\\f1\\fswiss Times New "
                      "Roman;}Default\\plain  plain{\\f0 courier}}")
        << QStringLiteral("P: \"Default plain\"{Times New Roman} \"courier\"{Courier New}");
}

void TestRtfReader::reads() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, dump);
    QCOMPARE(bodyOf(rtf).split(QLatin1Char('\n')), dump.split(QLatin1Char('\n')));
}

void TestRtfReader::headersFootersAndFootnotes() {
    // Headers as several writers write them; footnotes in both forms: with \chftn before the
    // note, and a note whose mark the reader supplies.
    RichDocument document;
    RtfReader(document).read(file(
        {}, "\\sectd\\titlepg{\\headerf \\pard F\\par}{\\header \\pard H\\par}{\\headerl \\pard "
            "ignored\\par}{\\footer \\pard Ft\\par}{\\footerf \\pard FF\\par}Body{\\super\\chftn}"
            "{\\*\\footnote\\chftn\\pard\\plain\\f0 {\\super\\chftn} Note\\par} more{\\footnote "
            "\\pard Second {\\b bold}}.\\par"));
    QCOMPARE(DocumentDump::of(document).split(QLatin1Char('\n')),
             QStringLiteral("page 12240x15840 margins 1440,1440,1440,1440\n"
                            "first page differs\n"
                            "[header]\nP: \"H\"\n"
                            "[footer]\nP: \"Ft\"\n"
                            "[first header]\nP: \"F\"\n"
                            "[first footer]\nP: \"FF\"\n"
                            "[footnote 0]\nP: \" Note\"\n"
                            "[footnote 1]\nP: \"Second \" \"bold\"{b}\n"
                            "[body]\nP: \"Body\" \"1\"{super note=0} \" more\" \"2\"{note=1} \".\"")
                 .split(QLatin1Char('\n')));
}

void TestRtfReader::pagesAreClampedAndTakeSectionForms() {
    const struct {
        QByteArray words;
        PageSetup page;
    } cases[] = {
        {"\\paperw12240\\paperh20160\\margl720\\margr900\\margt360\\margb1800",
         {12240, 20160, 720, 900, 360, 1800}},
        {"\\sectd\\pgwsxn15840\\pghsxn12240\\marglsxn1000\\margrsxn1100\\margtsxn1200"
         "\\margbsxn1300",
         {15840, 12240, 1000, 1100, 1200, 1300}},
        {"\\paperw99999999\\paperh-4\\margl-5\\margr99999999", {31680, 720, 0, 15840, 1440, 1440}},
    };
    for (const auto& c : cases) {
        RichDocument document;
        RtfReader(document).read(file({}, c.words + " text"));
        QCOMPARE(document.page(), c.page);
    }
}

void TestRtfReader::oldStyleBulletsAndNumbers() {
    const auto document =
        RichTextFile::read(QStringLiteral(CORVALITH_RICHTEXT_FIXTURES "/pn-bullets.rtf"));
    QVERIFY(document);
    QCOMPARE(DocumentDump::flow(*document->body()).split(QLatin1Char('\n')),
             QStringLiteral(
                 "P: \"Equipment checklist:\"{10pt}\n"
                 "P left=720 first=-360 list=bullet/0/1 marker=\u2022: \"Furnace\"{10pt}\n"
                 "P left=720 first=-360 list=bullet/0/1 marker=\u2022: \"Air conditioner\"{10pt}\n"
                 "P left=720 first=-360 list=bullet/2/1 marker=\u25a0: \"Square bullet\"{10pt}\n"
                 "P left=720 first=-360 list=bullet/1/1 marker=\u2666: \"Diamond bullet\"{10pt}\n"
                 "P: \"Steps:\"{10pt}\n"
                 "P left=720 first=-360 list=number/3/4 marker=IV.: \"First step\"{10pt}\n"
                 "P left=720 first=-360 list=number/3/4 marker=V.: \"Second step\"{10pt}\n"
                 "P: \"Done.\"{10pt}\n"
                 "P left=720 first=-360 list=number/0/1 marker=1.: \"A new list\"{10pt}")
                 .split(QLatin1Char('\n')));
}

void TestRtfReader::picturesKeepTheirBytes() {
    const QByteArray png = RoundTripCases::png(QSize(12, 6), QColor(10, 200, 30));
    const QByteArray jpeg = RoundTripCases::jpeg(QSize(8, 8), QColor(200, 10, 30));
    const QByteArray rtf = file(
        {}, "{\\pict\\pngblip\\picw12\\pich6\\bin" + QByteArray::number(png.size()) + ' ' + png +
                "}{\\*\\shppict{\\pict\\jpegblip\\picscalex50\\picscaley200 " + jpeg.toHex() +
                "}}{\\nonshppict{\\pict\\wmetafile8 0102}}{\\pict\\wmetafile8\\picw2540\\pich1270 "
                "0a0b0c}{\\pict\\pngblip\\picwgoal99999999 " +
                png.toHex() + "}");
    RichDocument document;
    RtfReader(document).read(rtf);
    const auto pictures = picturesOf(document);
    QCOMPARE(pictures.size(), size_t(4));
    QCOMPARE(pictures[0].data, png);
    QCOMPARE(pictures[0].format, QByteArray("png"));
    QCOMPARE(QSize(pictures[0].width, pictures[0].height), QSize(180, 90)); // 96-DPI pixels
    QCOMPARE(pictures[0].image().pixelColor(5, 1), QColor(10, 200, 30));
    QCOMPARE(pictures[1].data, jpeg);
    QCOMPARE(QSize(pictures[1].width, pictures[1].height), QSize(60, 240));
    QCOMPARE(pictures[1].image().size(), QSize(8, 8));
    // A metafile keeps its bytes and size and is drawn as an empty frame of that size.
    QCOMPARE(pictures[2].format, QByteArray("wmetafile8"));
    QCOMPARE(pictures[2].data, QByteArray("\x0a\x0b\x0c"));
    QCOMPARE(QSize(pictures[2].width, pictures[2].height), QSize(1440, 720));
    QCOMPARE(pictures[2].image().size(), QSize(96, 48));
    QCOMPARE(pictures[2].image().pixelColor(40, 20).alpha(), 0);
    QCOMPARE(pictures[3].width, 63360); // clamped
}

void TestRtfReader::sampleDocument() {
    const auto document =
        RichTextFile::read(QStringLiteral(CORVALITH_SAMPLE_DOCUMENTS "/faneff.rtf"));
    QVERIFY(document);
    const QStringList lines = DocumentDump::flow(*document->body()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("P: \"Fan Efficiency\"{10pt b}"));
    QVERIFY(document->body()->toPlainText().contains(
        QStringLiteral("100 \u00d7 3.412 \u00d7 EAE / (3.412 \u00d7 EAE + 1000 \u00d7 EF)")));
    QCOMPARE(document->body()->blockCount(), 13);
}

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
