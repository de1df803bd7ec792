// A long document in the editor stays responsive: laid out and paged in steps after it is shown,
// merged without being laid out, a repaint drawing only what is in sight, and idling with no
// work left but the cursor's blink.
#include "richtext/document/MergeField.h"
#include "richtext/document/MergeFieldScan.h"
#include "richtext/document/ParagraphNumbering.h"
#include "richtext/document/RichDocument.h"
#include "richtext/editor/EditorCanvas.h"
#include "richtext/editor/RichTextEditor.h"
#include "richtext/layout/FieldShading.h"
#include "richtext/layout/FlowBand.h"
#include "richtext/layout/Paginator.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

using namespace corvalith;

namespace {

// Numbered paragraphs with a merge field each, every tenth bulleted and a table now and then,
// twice as long as a body laid out at once may be; the last paragraph's field is "Last".
std::unique_ptr<RichDocument> longProposal() {
    auto document = std::make_unique<RichDocument>();
    QTextCursor writer(document->body());
    QTextCharFormat field;
    MergeField::mark(field);
    QTextBlockFormat bullet;
    ParagraphNumbering().applyTo(bullet);
    for (int i = 0; document->body()->characterCount() < 2 * EditorCanvas::StepwiseLayoutFrom;
         ++i) {
        if (i > 0)
            writer.insertBlock(i % 10 == 0 ? bullet : QTextBlockFormat());
        if (i % 300 == 150) {
            QTextTable* table = writer.insertTable(2, 2);
            table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Name"), field);
            writer.movePosition(QTextCursor::End);
        }
        writer.insertText(QStringLiteral("Paragraph %1 of the proposal for ").arg(i),
                          QTextCharFormat());
        writer.insertText(QStringLiteral("Name"), field);
    }
    writer.insertText(QStringLiteral(" and "), QTextCharFormat());
    writer.insertText(QStringLiteral("Last"), field);
    return document;
}

// The document shown in an editor of a screen's size, in the view asked for.
bool show(RichTextEditor& editor, std::unique_ptr<RichDocument> document, bool pageView) {
    editor.replaceDocument(std::move(document), QString());
    editor.setPageView(pageView);
    editor.resize(700, 400);
    editor.show();
    return QTest::qWaitForWindowExposed(&editor);
}

// Keeps the text that a widget draws on it.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    // The numbers of the paragraphs drawn.
    QSet<int> paragraphs() const {
        QSet<int> numbers;
        static const QRegularExpression number(QStringLiteral("Paragraph (\\d+)"));
        for (auto match = number.globalMatch(m_engine.drawn); match.hasNext();)
            numbers.insert(match.next().captured(1).toInt());
        return numbers;
    }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
        case PdmDevicePixelRatioScaled:
            return metric == PdmDevicePixelRatio ? 1 : int(devicePixelRatioFScale());
        default:
            return 96;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override {
            drawn += item.text() + QLatin1Char(' ');
        }
        Type type() const override { return User; }
        QString drawn;
    };
    QSize m_size;
    mutable Engine m_engine;
};

// Paint events of a widget, by the rectangle they repaint.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QList<QRect> rects;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            rects << static_cast<QPaintEvent*>(event)->rect();
        return false;
    }
};

} // namespace

class TestLongDocuments : public QObject {
    Q_OBJECT
private slots:
    void laidOutAndPagedInSteps_data();
    void laidOutAndPagedInSteps();
    void mergeLaysNothingOut();
    void aHeightFindsItsParagraphAmongThoseLaidOut();
    void repaintDrawsOnlyWhatIsInSight_data();
    void repaintDrawsOnlyWhatIsInSight();
    void idleRepaintsOnlyTheBlinkingCursor();
    void typingKeepsTheViewOnTheChange();
};

void TestLongDocuments::laidOutAndPagedInSteps_data() {
    QTest::addColumn<bool>("pageView");
    QTest::newRow("normal view") << false;
    QTest::newRow("page view") << true;
}

void TestLongDocuments::laidOutAndPagedInSteps() {
    QFETCH(bool, pageView);
    auto document = longProposal();
    const QTextDocument& body = *document->body();
    // Shading asks only for the fields in sight.
    const int lastLine = body.lastBlock().position();
    QCOMPARE(FieldShading::of(body, lastLine + 40, lastLine + 45).size(), 1);
    QCOMPARE(FieldShading::of(body, 0, 40).size(), 1);
    QCOMPARE(size_t(FieldShading::of(body).size()), MergeFieldScan::of(body).size());

    RichTextEditor editor;
    QVERIFY(show(editor, std::move(document), pageView));
    EditorCanvas* canvas = editor.canvas();
    QVERIFY(canvas->layingOut());
    // The cursor at the end is brought into sight however far the steps have come.
    QTextCursor end = editor.textCursor();
    end.movePosition(QTextCursor::End);
    editor.setTextCursor(end);
    canvas->ensureCursorVisible();
    QScrollBar* vertical = canvas->verticalScrollBar();
    QVERIFY(vertical->value() > 0);
    const QRectF last = body.documentLayout()->blockBoundingRect(body.lastBlock());
    const QPointF at = canvas->toViewport(last.topLeft());
    QVERIFY(at.y() >= 0);
    QVERIFY(at.y() + last.height() <= canvas->viewport()->height());
    QCOMPARE(canvas->positionAt(at.toPoint() + QPoint(2, 2)), body.lastBlock().position());
    // Once through, the range is the whole body's, and nothing is left to do.
    QTRY_VERIFY_WITH_TIMEOUT(!canvas->layingOut(), 30000);
    const qreal height =
        pageView ? editor.pages().pages().size() *
                           (editor.pages().sheetSize().height() + EditorCanvas::PageGap) +
                       EditorCanvas::PageGap
                 : body.documentLayout()->documentSize().height() + 2 * EditorCanvas::Gutter;
    QCOMPARE(vertical->maximum(), int(std::ceil(height)) - canvas->viewport()->height());
    if (pageView)
        QCOMPARE(editor.pages().pages().size(), Paginator(editor.document()).pages().size());
}

void TestLongDocuments::mergeLaysNothingOut() {
    RichTextEditor editor;
    editor.replaceDocument(longProposal(), QString());
    const QTextDocument& body = *editor.document().body();
    const size_t fields = MergeFieldScan::of(body).size();
    QCOMPARE(size_t(editor.mergeFields({{QStringLiteral("Name"), QStringLiteral("Ann Lee")},
                                        {QStringLiteral("Last"), QStringLiteral("end")}})),
             fields);
    QVERIFY(body.lastBlock().text().endsWith(QStringLiteral("Ann Lee and end")));
    // Merged where it stands: the layout has not gone down to the last field.
    QCOMPARE(body.lastBlock().layout()->lineCount(), 0);
}

void TestLongDocuments::aHeightFindsItsParagraphAmongThoseLaidOut() {
    auto document = longProposal();
    QTextDocument& body = *document->body();
    // Spaced apart, so that heights fall between paragraphs; bulleted ones are indented too.
    QTextCursor all(&body);
    all.select(QTextCursor::Document);
    QTextBlockFormat spaced;
    spaced.setBottomMargin(12);
    all.mergeBlockFormat(spaced);
    RichTextEditor editor;
    editor.replaceDocument(std::move(document), QString());
    QTextBlock middle = body.findBlockByNumber(body.blockCount() / 4);
    while (body.frameAt(middle.position()) != body.rootFrame())
        middle = middle.next();
    const QRectF rect = body.documentLayout()->blockBoundingRect(middle); // laid out to there
    const int laidOut = middle.position();
    QCOMPARE(FlowBand::blockAt(body, rect.top() + 1, laidOut).blockNumber(), middle.blockNumber());
    QCOMPARE(FlowBand::blockAt(body, rect.top() - 6, laidOut).blockNumber(),
             middle.blockNumber() - 1);
    // Past what is laid out: the last paragraph that is.
    QCOMPARE(FlowBand::blockAt(body, rect.bottom() + 1000, laidOut).blockNumber(),
             middle.blockNumber());
    QCOMPARE(FlowBand::blockAt(body, -5, laidOut).blockNumber(), 0);
    QCOMPARE(body.lastBlock().layout()->lineCount(), 0);
}

void TestLongDocuments::repaintDrawsOnlyWhatIsInSight_data() {
    laidOutAndPagedInSteps_data();
}

void TestLongDocuments::repaintDrawsOnlyWhatIsInSight() {
    QFETCH(bool, pageView);
    RichTextEditor editor;
    QVERIFY(show(editor, longProposal(), pageView));
    EditorCanvas* canvas = editor.canvas();
    QTRY_VERIFY_WITH_TIMEOUT(!canvas->layingOut(), 30000);
    const int paragraphs = editor.document().body()->blockCount();
    QScrollBar* vertical = canvas->verticalScrollBar();
    for (const int place : {0, vertical->maximum() / 2, vertical->maximum()}) {
        vertical->setValue(place);
        TextRecorder recorder(canvas->viewport()->size());
        canvas->viewport()->render(&recorder);
        const QSet<int> drawn = recorder.paragraphs();
        // A screen holds a few dozen lines of a document of thousands of paragraphs.
        QVERIFY2(!drawn.isEmpty() && drawn.size() < 40, qPrintable(QString::number(drawn.size())));
        const int middle = paragraphs * place / std::max(vertical->maximum(), 1);
        for (const int number : drawn)
            QVERIFY(std::abs(number - middle) < paragraphs / 10);
    }
}

void TestLongDocuments::idleRepaintsOnlyTheBlinkingCursor() {
    RichTextEditor editor;
    QVERIFY(show(editor, longProposal(), true));
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    editor.canvas()->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(!editor.canvas()->layingOut(), 30000);
    // The last step's repaint is drawn before the recording starts.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    PaintRecorder paints(editor.canvas()->viewport());
    QTRY_VERIFY(paints.rects.size() >= 3);
    // Each blink repaints the cursor's few pixels, never the screen.
    const int line = int(std::ceil(editor.textCursor().block().layout()->lineAt(0).height()));
    for (const QRect& rect : paints.rects)
        QVERIFY2(rect.width() <= 8 && rect.height() <= line + 6,
                 qPrintable(QStringLiteral("%1x%2").arg(rect.width()).arg(rect.height())));
}

void TestLongDocuments::typingKeepsTheViewOnTheChange() {
    RichTextEditor editor;
    QVERIFY(show(editor, longProposal(), true));
    EditorCanvas* canvas = editor.canvas();
    QTRY_VERIFY_WITH_TIMEOUT(!canvas->layingOut(), 30000);
    const std::vector<Paginator::Page> before = editor.pages().pages();
    // Half way down, a paragraph made longer by a line.
    const QTextDocument& body = *editor.document().body();
    QTextCursor cursor(editor.document().body()->findBlockByNumber(body.blockCount() / 2));
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor.setTextCursor(cursor);
    canvas->setFocus();
    canvas->ensureCursorVisible();
    QScrollBar* vertical = canvas->verticalScrollBar();
    const int place = vertical->value();
    const int range = vertical->maximum();
    QVERIFY(place > range / 3);
    QTest::keyClicks(canvas, QStringLiteral(" and a sentence long enough to wrap the paragraph "
                                            "onto a line more than it had"));
    // The view stays on the change, its range as it was while the pages are cut again.
    QCOMPARE(vertical->maximum(), range);
    QVERIFY(std::abs(vertical->value() - place) < 100);
    QTRY_VERIFY_WITH_TIMEOUT(!canvas->layingOut(), 30000);
    const std::vector<Paginator::Page>& after = editor.pages().pages();
    const size_t changed = size_t(editor.pages().pageAt(
        body.documentLayout()->blockBoundingRect(editor.textCursor().block()).top()));
    for (size_t i = 0; i + 1 < changed; ++i)
        QCOMPARE(after[i].bottom, before[i].bottom);
    const Paginator whole(editor.document());
    QCOMPARE(after.size(), whole.pages().size());
    QCOMPARE(after.back().bottom, whole.pages().back().bottom);
    QVERIFY(after.back().bottom > before.back().bottom);
}

QTEST_MAIN(TestLongDocuments)
#include "tst_longdocuments.moc"
