#include "richtext/support/DocumentDump.h"

#include "richtext/document/DocumentPicture.h"
#include "richtext/document/DrawingObject.h"
#include "richtext/document/ListMarkers.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/ParagraphNumbering.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/RichProperty.h"
#include "richtext/document/TableCellPadding.h"
#include "richtext/document/TableRowFormat.h"
#include "richtext/document/TextUnits.h"

#include <QCryptographicHash>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace corvalith {

namespace {

QString tw(qreal units) {
    return QString::number(TextUnits::toTwips(units));
}

QString colorText(const QBrush& brush) {
    return brush.style() == Qt::NoBrush ? QStringLiteral("none") : brush.color().name();
}

QString escaped(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c == QChar::LineSeparator)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 0, 16);
        else
            out += c;
    }
    return out;
}

class Dumper {
public:
    explicit Dumper(const QTextDocument& flow) : m_flow(flow), m_markers(flow) {}

    QString run() {
        QTextFrame* root = m_flow.rootFrame();
        auto first = root->begin();
        if (!first.atEnd() && !first.currentFrame() && first.currentBlock().length() == 1) {
            auto second = first;
            ++second;
            if (!second.atEnd() && second.currentFrame())
                first = second;
        }
        for (auto it = first; !it.atEnd(); ++it)
            element(it, QString());
        return m_lines.join(QLatin1Char('\n'));
    }

private:
    void element(const QTextFrame::iterator& it, const QString& indent) {
        if (QTextFrame* child = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(child))
                dumpTable(table, indent);
            else
                dumpFrame(child, indent);
        } else {
            paragraph(it.currentBlock(), indent);
        }
    }

    void dumpFrame(QTextFrame* frame, const QString& indent) {
        const QTextFrameFormat format = frame->frameFormat();
        QStringList props{QStringLiteral("frame")};
        if (format.width().type() != QTextLength::VariableLength)
            props << QStringLiteral("w=") + tw(format.width().rawValue());
        props << (format.position() == QTextFrameFormat::FloatLeft    ? QStringLiteral("left")
                  : format.position() == QTextFrameFormat::FloatRight ? QStringLiteral("right")
                                                                      : QStringLiteral("inflow"));
        if (format.border() > 0)
            props << QStringLiteral("border=") + tw(format.border());
        m_lines << indent + props.join(QLatin1Char(' '));
        for (auto it = frame->begin(); !it.atEnd(); ++it)
            element(it, indent + QStringLiteral("  "));
    }

    void dumpTable(QTextTable* table, const QString& indent) {
        const QTextTableFormat format = table->format();
        QStringList widths;
        for (const QTextLength& length : format.columnWidthConstraints())
            widths << tw(length.rawValue());
        m_lines << indent + QStringLiteral("table %1x%2 widths=%3")
                                .arg(table->rows())
                                .arg(table->columns())
                                .arg(widths.join(QLatin1Char(',')));
        for (int r = 0; r < table->rows(); ++r) {
            const TableRowFormat row = TableRowFormat::of(format, r);
            QStringList props{QStringLiteral("row %1").arg(r)};
            if (row.heightRule != TableRowFormat::Height::Automatic)
                props << (row.heightRule == TableRowFormat::Height::Exactly
                              ? QStringLiteral("exactly=")
                              : QStringLiteral("atleast=")) +
                             QString::number(row.height);
            if (row.keepOnPage)
                props << QStringLiteral("keep");
            if (row.alignment != Qt::AlignLeft)
                props << (row.alignment == Qt::AlignHCenter ? QStringLiteral("centre")
                                                            : QStringLiteral("right"));
            if (row.indent)
                props << QStringLiteral("indent=") + QString::number(row.indent);
            m_lines << indent + QStringLiteral("  ") + props.join(QLatin1Char(' '));
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue;
                dumpCell(format, cell, indent + QStringLiteral("    "));
            }
        }
    }

    void dumpCell(const QTextTableFormat& table, const QTextTableCell& cell,
                  const QString& indent) {
        const QTextTableCellFormat format = cell.format().toTableCellFormat();
        QStringList props{QStringLiteral("cell %1,%2").arg(cell.row()).arg(cell.column())};
        if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
            props << QStringLiteral("span=%1x%2").arg(cell.rowSpan()).arg(cell.columnSpan());
        const auto vertical = format.verticalAlignment();
        if (vertical == QTextCharFormat::AlignMiddle)
            props << QStringLiteral("middle");
        else if (vertical == QTextCharFormat::AlignBottom)
            props << QStringLiteral("bottom");
        if (format.hasProperty(QTextFormat::BackgroundBrush))
            props << QStringLiteral("colour=") + colorText(format.background());
        if (format.hasProperty(RichProperty::CellShading))
            props
                << QStringLiteral("shading=%1").arg(format.intProperty(RichProperty::CellShading));
        const struct {
            const char* name;
            qreal width;
            QBrush brush;
        } sides[] = {{"top", format.topBorder(), format.topBorderBrush()},
                     {"left", format.leftBorder(), format.leftBorderBrush()},
                     {"bottom", format.bottomBorder(), format.bottomBorderBrush()},
                     {"right", format.rightBorder(), format.rightBorderBrush()}};
        for (const auto& side : sides) {
            if (side.width > 0)
                props << QStringLiteral("%1=%2:%3")
                             .arg(QLatin1String(side.name), tw(side.width), colorText(side.brush));
        }
        const QMarginsF padding = TableCellPadding::of(table, format);
        props << QStringLiteral("pad=%1,%2,%3,%4")
                     .arg(tw(padding.left()), tw(padding.top()), tw(padding.right()),
                          tw(padding.bottom()));
        m_lines << indent + props.join(QLatin1Char(' '));
        for (auto it = cell.begin(); !it.atEnd(); ++it)
            element(it, indent + QStringLiteral("  "));
    }

    void paragraph(const QTextBlock& block, const QString& indent) {
        const QTextBlockFormat format = block.blockFormat();
        QStringList props{QStringLiteral("P")};
        const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
        if (alignment & Qt::AlignHCenter)
            props << QStringLiteral("centre");
        else if (alignment & Qt::AlignRight)
            props << QStringLiteral("right");
        else if (alignment & Qt::AlignJustify)
            props << QStringLiteral("justify");
        const struct {
            const char* name;
            qreal value;
        } lengths[] = {{"left", format.leftMargin()},
                       {"right", format.rightMargin()},
                       {"first", format.textIndent()},
                       {"before", format.topMargin()},
                       {"after", format.bottomMargin()}};
        for (const auto& length : lengths) {
            if (length.value != 0)
                props << QStringLiteral("%1=%2").arg(QLatin1String(length.name), tw(length.value));
        }
        if (format.hasProperty(QTextFormat::LineHeightType)) {
            switch (format.lineHeightType()) {
            case QTextBlockFormat::ProportionalHeight:
                props << QStringLiteral("lines=%1%").arg(qRound(format.lineHeight()));
                break;
            case QTextBlockFormat::FixedHeight:
                props << QStringLiteral("lines=exactly") + tw(format.lineHeight());
                break;
            case QTextBlockFormat::MinimumHeight:
                props << QStringLiteral("lines=atleast") + tw(format.lineHeight());
                break;
            default:
                break;
            }
        }
        if (format.boolProperty(RichProperty::KeepTogether))
            props << QStringLiteral("keep");
        if (format.boolProperty(RichProperty::KeepWithNext))
            props << QStringLiteral("keepnext");
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            props << QStringLiteral("pagebreak");
        for (const QTextOption::Tab& tab : format.tabPositions()) {
            const char* type = tab.type == QTextOption::RightTab       ? "R"
                               : tab.type == QTextOption::CenterTab    ? "C"
                               : tab.type == QTextOption::DelimiterTab ? "D"
                                                                       : "L";
            props << QStringLiteral("tab%1=%2").arg(QLatin1String(type), tw(tab.position));
        }
        if (format.boolProperty(RichProperty::BoxBorder))
            props << QStringLiteral("box");
        if (format.hasProperty(QTextFormat::BackgroundBrush))
            props << QStringLiteral("colour=") + colorText(format.background());
        if (format.hasProperty(RichProperty::StyleName))
            props << QStringLiteral("style=") + format.stringProperty(RichProperty::StyleName);
        if (const auto numbering = ParagraphNumbering::of(format))
            props << QStringLiteral("list=%1/%2/%3 marker=%4")
                         .arg(numbering->kind == ParagraphNumbering::Kind::Bullet
                                  ? QStringLiteral("bullet")
                                  : QStringLiteral("number"))
                         .arg(numbering->style)
                         .arg(numbering->start)
                         .arg(m_markers.markerOf(block));
        QStringList runs;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs << fragment(it.fragment());
        if (runs.isEmpty())
            runs << QStringLiteral("(empty%1)").arg(characterProperties(block.charFormat()));
        m_lines << indent + props.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                       runs.join(QLatin1Char(' '));
    }

    QString fragment(const QTextFragment& fragment) {
        const QTextCharFormat format = fragment.charFormat();
        if (const auto picture = DocumentPicture::of(format)) {
            QString kind = picture->isLinked()
                               ? QStringLiteral("link=") + picture->link
                               : QStringLiteral("%1:%2").arg(
                                     QString::fromLatin1(picture->format),
                                     QString::fromLatin1(QCryptographicHash::hash(
                                                             picture->data, QCryptographicHash::Md5)
                                                             .toHex()
                                                             .left(8)));
            return QStringLiteral("[picture %1 %2x%3]x%4")
                .arg(kind)
                .arg(picture->width)
                .arg(picture->height)
                .arg(fragment.length());
        }
        if (const auto object = DrawingObject::of(format)) {
            return QStringLiteral("[shape %1 %2x%3 line=%4:%5 fill=%6 \"%7\"]x%8")
                .arg(int(object->kind))
                .arg(object->width)
                .arg(object->height)
                .arg(object->lineWidth)
                .arg(object->lineColor.name())
                .arg(object->fillColor.isValid() ? object->fillColor.name()
                                                 : QStringLiteral("none"))
                .arg(escaped(object->text))
                .arg(fragment.length());
        }
        QString props = characterProperties(format);
        if (MergeField::isField(format))
            props += QStringLiteral(" field=") + MergeField::name(format, fragment.text());
        if (format.hasProperty(RichProperty::FootnoteId))
            props += QStringLiteral(" note=%1").arg(format.intProperty(RichProperty::FootnoteId));
        return QLatin1Char('"') + escaped(fragment.text()) + QLatin1Char('"') +
               (props.isEmpty() ? QString()
                                : QLatin1Char('{') + props.trimmed() + QLatin1Char('}'));
    }

    QString characterProperties(const QTextCharFormat& format) const {
        QStringList props;
        const QFont flowFont = m_flow.defaultFont();
        QString family = format.property(QTextFormat::FontFamilies).toStringList().value(0);
        if (family.isEmpty())
            family = flowFont.family();
        const double size = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                           : flowFont.pointSizeF();
        if (family != RichDocument::defaultFont().family())
            props << family;
        if (size != 12)
            props << QString::number(size) + QStringLiteral("pt");
        if (format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() >= QFont::DemiBold)
            props << QStringLiteral("b");
        if (format.fontItalic())
            props << QStringLiteral("i");
        if (format.fontUnderline())
            props << QStringLiteral("u");
        if (format.fontStrikeOut())
            props << QStringLiteral("s");
        if (format.hasProperty(QTextFormat::ForegroundBrush))
            props << QStringLiteral("fg=") + colorText(format.foreground());
        if (format.hasProperty(QTextFormat::BackgroundBrush))
            props << QStringLiteral("bg=") + colorText(format.background());
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            props << QStringLiteral("super");
        else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            props << QStringLiteral("sub");
        return props.isEmpty() ? QString() : QLatin1Char(' ') + props.join(QLatin1Char(' '));
    }

    const QTextDocument& m_flow;
    ListMarkers m_markers;
    QStringList m_lines;
};

} // namespace

QString DocumentDump::flow(const QTextDocument& flow) {
    return Dumper(flow).run();
}

QString DocumentDump::of(const RichDocument& document) {
    QStringList parts;
    const PageSetup& page = document.page();
    parts << QStringLiteral("page %1x%2 margins %3,%4,%5,%6")
                 .arg(page.width)
                 .arg(page.height)
                 .arg(page.left)
                 .arg(page.right)
                 .arg(page.top)
                 .arg(page.bottom);
    if (document.firstPageDiffers())
        parts << QStringLiteral("first page differs");
    if (const auto& background = document.background())
        parts << QStringLiteral("background %1 %2x%3 %4 bytes")
                     .arg(QString::fromLatin1(background->format))
                     .arg(background->width)
                     .arg(background->height)
                     .arg(background->data.size());
    const struct {
        RichDocument::Part part;
        const char* name;
    } kinds[] = {{RichDocument::Part::Header, "header"},
                 {RichDocument::Part::Footer, "footer"},
                 {RichDocument::Part::FirstHeader, "first header"},
                 {RichDocument::Part::FirstFooter, "first footer"}};
    for (const auto& kind : kinds) {
        if (!document.part(kind.part)->isEmpty())
            parts << QStringLiteral("[%1]\n").arg(QLatin1String(kind.name)) +
                         flow(*document.part(kind.part));
    }
    for (int id = 0; id < document.footnoteCount(); ++id)
        parts << QStringLiteral("[footnote %1]\n").arg(id) + flow(*document.footnote(id));
    parts << QStringLiteral("[body]\n") + flow(*document.body());
    return parts.join(QLatin1Char('\n'));
}

} // namespace corvalith
