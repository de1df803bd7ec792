/*
 * Builds the parts that printed reports share from tables of positions, captions and alignments.
 * The page header is first laid out in its standard form; then the company lines and the title get
 * their styles, and last the chosen form moves, enlarges or hides labels. The control names are
 * the link to the code that later fills in the texts, so a name changed here must change there
 * too.
 */
#include "reports/ReportFrameLayout.h"

#include "platform/report/ReportField.h"
#include "platform/report/ReportLabel.h"
#include "platform/report/ReportSection.h"

namespace corvalith {

namespace {
constexpr Qt::Alignment Left = Qt::AlignLeft;
constexpr Qt::Alignment Centre = Qt::AlignHCenter;
constexpr Qt::Alignment Right = Qt::AlignRight;

// One control of a table. Positions and widths are in twips, 1440 to the inch; the height is not
// stored because it starts at 270 for all of them.
struct Place {
    const char* name;
    int left, top, width;
    Qt::Alignment alignment;
    const char* caption;
};

// The standard page header, in the order its controls stand in the layout.
const Place StandardHeader[] = {
    {"Label1", 6210, 1710, 2610, Right, "Sales Consultant:"},
    {"Label2", 7380, 1980, 1440, Right, "Phone:"},
    {"Label3", 7830, 2520, 990, Right, "Date:"},
    {"lblproposal", 9000, 1980, 2340, Left, "Proposal#:"},
    {"lbleng", 9000, 1710, 2340, Left, "Sales Consultant"},
    {"lbldate", 9000, 2520, 1260, Left, "Date:"},
    {"Label4", 2790, 90, 5940, Centre, ""},
    {"Label26", 6660, 630, 4590, Centre, "Company"},
    {"Label27", 6660, 990, 4590, Centre, "Address"},
    {"Label28", 7650, 1350, 2610, Centre, "City, State"},
    {"Label29", 90, 630, 1800, Right, "Customer:"},
    {"Label30", 90, 990, 1800, Right, "Address:"},
    {"Label31", 90, 1710, 1800, Right, "City, State:"},
    {"Label32", 90, 2070, 1800, Right, "H Phone:"},
    {"Label33", 7380, 2250, 1440, Right, "Proposal#:"},
    {"Label34", 9000, 2250, 2340, Left, "Proposal#:"},
    {"Label35", 90, 1350, 1800, Right, "Address:"},
    {"Label36", 90, 2430, 1800, Right, "W Phone:"},
    {"Label37", 1980, 630, 3690, Left, "Customer:"},
    {"Label38", 1980, 990, 3690, Left, "Customer:"},
    {"Label39", 1980, 1350, 3690, Left, "Customer:"},
    {"Label40", 1980, 1710, 3690, Left, "Customer:"},
    {"Label41", 1980, 2070, 3690, Left, "Customer:"},
    {"Label42", 1980, 2430, 3690, Left, "Customer:"},
};

// What the other forms place elsewhere: left, top and width.
struct Moved {
    const char* name;
    int left, top, width;
};
// The title loses 180 on each side, from 2790-8730 to 2970-8550, so its centre stays at 5760.
const Moved HeatLossMoves[] = {{"Label4", 2970, 90, 5580}, {"Label26", 6390, 630, 5040}};
// Most labels go 90 to the left. Label26 goes 450 to the left and gets 450 wider, so its right
// edge stays at 11250.
const Moved RoiMoves[] = {
    {"Label4", 2970, 90, 5580},        {"Label26", 6210, 630, 5040},  {"Label27", 6570, 990, 4590},
    {"Label28", 7560, 1350, 2610},     {"Label1", 6120, 1710, 2610},  {"Label2", 7290, 1980, 1440},
    {"Label33", 7290, 2250, 1440},     {"Label3", 7740, 2520, 990},   {"lbleng", 8910, 1710, 2340},
    {"lblproposal", 8910, 1980, 2340}, {"Label34", 8910, 2250, 2340}, {"lbldate", 8910, 2520, 1260},
};
// The Label33 and Label34 pair and the date move into the rows at 990 and 1350, which the hidden
// customer address labels would otherwise occupy. These moves and HoursHidden belong together.
const Moved HoursMoves[] = {
    {"Label3", 900, 1350, 990},   {"lbldate", 1980, 1350, 1260}, {"Label4", 2970, 90, 5580},
    {"Label26", 6390, 630, 5040}, {"Label33", 450, 990, 1440},   {"Label34", 1980, 990, 2340},
};
// The company block's lines: printed whole whatever their length.
const char* const CompanyLines[] = {"Label26", "Label27", "Label28"};
// These labels are created and then made invisible, not left out, because the frame fill still
// looks them up by name and sets their captions.
const char* const HoursHidden[] = {"Label30", "Label31", "Label32", "Label35", "Label36",
                                   "Label38", "Label39", "Label40", "Label41", "Label42"};
// These are never created, so the frame of the hours report must be filled without consultant and
// phone; the lookup of lbleng and lblproposal would have no label to find.
const char* const HoursAbsent[] = {"Label1", "lbleng", "Label2", "lblproposal"};

// Three rows at 90, 450 and 810, each control 270 high. A null caption marks a price field, while
// an empty caption still makes a label whose text is filled in later.
const Place DesignConditions[] = {
    {"Label9", 90, 90, 2160, Right, "Design Conditions for:"},
    {"Label14", 2340, 90, 2700, Left, "city"},
    {"Label5", 270, 450, 900, Right, "Heat Loss"},
    {"Label10", 1260, 450, 1350, Left, ""},
    {"Label6", 270, 810, 900, Right, "Heat Gain"},
    {"Label11", 1260, 810, 1350, Left, ""},
    {"Label8", 2610, 450, 2070, Right, "Winter Design Temp."},
    {"Label13", 4770, 450, 1350, Left, ""},
    {"Label7", 2610, 810, 2070, Right, "Summer Design Temp."},
    {"Label12", 4770, 810, 1350, Left, ""},
    {"Label17", 6480, 90, 1710, Right, "Electricity (Winter)"},
    {"Field18", 8370, 90, 720, Left, nullptr},
    {"Label16", 6480, 450, 1710, Right, "Electricity (Summer)"},
    {"Field19", 8370, 450, 720, Left, nullptr},
    {"Label72", 6480, 810, 1710, Right, "Electricity (HP)"},
    {"Field26", 8370, 810, 720, Left, nullptr},
    {"Label20", 8730, 90, 1620, Right, "Natural Gas"},
    {"Field21", 10530, 90, 720, Left, nullptr},
    {"Label22", 9630, 450, 720, Right, "LP Gas"},
    {"Field24", 10530, 450, 720, Left, nullptr},
    {"Label23", 9630, 810, 720, Right, "Fuel Oil"},
    {"Field25", 10530, 810, 720, Left, nullptr},
};

// The common look of the header labels; the title starts from it too and then changes size,
// underline and colour.
ReportTextStyle headerStyle(Qt::Alignment alignment) {
    ReportTextStyle style;
    style.pointSize = 10;
    style.bold = true;
    style.italic = true;
    style.color = Qt::blue;
    style.alignment = alignment;
    return style;
}

// Applies a table of new positions to labels that already exist. The height is taken from the
// label's present box, so the title keeps the 360 it was given before the moves.
template <class Moves> void move(ReportSection& header, const Moves& moves) {
    for (const Moved& m : moves) {
        ReportLabel& label = header.label(QString::fromLatin1(m.name));
        label.setBox(QRect(m.left, m.top, m.width, label.box().height()));
    }
}

// Label26 of the wider forms: 12 points, 360 high.
void widenCompanyName(ReportSection& header) {
    // Works on a copy of the present style, so the shrink-to-fit set earlier for the company lines
    // is kept along with the larger type.
    ReportLabel& name = header.label(QStringLiteral("Label26"));
    ReportTextStyle style = name.style();
    style.pointSize = 12;
    name.setStyle(style);
    name.setBox(QRect(name.box().topLeft(), QSize(name.box().width(), 360)));
}

// Compares the characters, since equal literals in two tables need not share one address.
bool absentFromHours(const char* name) {
    for (const char* absent : HoursAbsent)
        if (qstrcmp(absent, name) == 0)
            return true;
    return false;
}
} // namespace

// The text is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const QString& ReportFrameLayout::Notice() {
    static const QString text = QStringLiteral(
        "This printout is to be used for cost comparison purposes only. Operating cost may differ "
        "depending on individual or family living styles.This printout does not reflect actual "
        "operating costs.");
    return text;
}

// The section should not hold these labels yet: they are added here, then found again by name for
// the styles and moves.
void ReportFrameLayout::addPageHeader(ReportSection& header, Header form, const QString& title,
                                      int height) {
    header.setHeight(height);
    // The hours report's order: date first, then the title and Label26 to Label42.
    if (form == Header::Hours)
        for (const char* first : {"Label3", "lbldate"})
            for (const Place& p : StandardHeader)
                if (qstrcmp(p.name, first) == 0)
                    header.add<ReportLabel>(
                        QString::fromLatin1(p.name), QRect(p.left, p.top, p.width, 270),
                        QString::fromLatin1(p.caption), headerStyle(p.alignment));
    for (const Place& p : StandardHeader) {
        const QString name = QString::fromLatin1(p.name);
        // Skips the four labels the hours report lacks and the two date labels already added
        // above, which would otherwise be added twice.
        if (form == Header::Hours && (absentFromHours(p.name) || header.control(name)))
            continue;
        header.add<ReportLabel>(name, QRect(p.left, p.top, p.width, 270),
                                QString::fromLatin1(p.caption), headerStyle(p.alignment));
    }
    // Runs for every form, before the form's own changes, and needs the three labels to exist; no
    // form leaves them out.
    for (const char* name : CompanyLines) {
        ReportLabel& line = header.label(QString::fromLatin1(name));
        ReportTextStyle style = line.style();
        style.shrinkToFit = true;
        line.setStyle(style);
    }
    // The title's table entry has an empty caption, so its text comes from the caller. Its box
    // grows from 270 to 360 to hold the 14 point type.
    ReportLabel& titleLabel = header.label(QStringLiteral("Label4"));
    titleLabel.setCaption(title);
    titleLabel.setBox(QRect(titleLabel.box().topLeft(), QSize(titleLabel.box().width(), 360)));
    ReportTextStyle titleStyle = headerStyle(Centre);
    titleStyle.pointSize = 14;
    titleStyle.underline = true;
    titleStyle.color = Qt::black;
    titleLabel.setStyle(titleStyle);

    // The moves come last because they override the standard places; a form without a case of its
    // own would keep those.
    switch (form) {
    case Header::Standard:
        break;
    case Header::HeatLoss:
        move(header, HeatLossMoves);
        widenCompanyName(header);
        break;
    case Header::Roi:
        move(header, RoiMoves);
        widenCompanyName(header);
        break;
    case Header::Hours:
        move(header, HoursMoves);
        widenCompanyName(header);
        // Label29 and Label37 are not in the list, so the customer's name still prints.
        for (const char* name : HoursHidden)
            header.label(QString::fromLatin1(name)).setVisible(false);
        break;
    }
}

// Adds the block at fixed places at the top of the detail, so a report's own body has to start
// below the last row, which ends at 810 + 270 = 1080.
void ReportFrameLayout::addDesignConditions(ReportSection& detail,
                                            const QString& heatPumpPriceLabel) {
    for (const Place& p : DesignConditions) {
        ReportTextStyle style;
        style.pointSize = 9;
        style.alignment = p.alignment;
        // A price wider than its half-inch field would wrap, and the line it loses is a digit.
        style.shrinkToFit = true;
        const QRect box(p.left, p.top, p.width, 270);
        QString name = QString::fromLatin1(p.name);
        // Only the name changes; place and caption stay. The frame fill does not look this label
        // up, so either name works with it.
        if (name == QLatin1String("Label72"))
            name = heatPumpPriceLabel;
        // The caption decides the kind of control, and with it which lookup finds it later:
        // label() or field().
        if (p.caption)
            detail.add<ReportLabel>(name, box, QString::fromLatin1(p.caption), style);
        else
            detail.add<ReportField>(name, box, QStringLiteral("$#,##0.00"), style);
    }
}

// The caller chooses the notice's control name, while the fan cost line is always Label73. Both
// lines share one underlined style.
void ReportFrameLayout::addPageFooter(ReportSection& footer, Footer form, const QString& name,
                                      int height) {
    footer.setHeight(height);
    ReportTextStyle style;
    style.pointSize = 9.75;
    style.underline = true;
    if (form == Footer::CostPerBin)
        footer.add<ReportLabel>(QStringLiteral("Label73"), QRect(450, 90, 10530, 540),
                                QStringLiteral("This data does not reflect fan operating costs."),
                                style);
    // With the fan cost line at 90, the notice starts 360 lower, at 450; without it, the notice
    // stands at 180 or 210.
    const QPoint at = form == Footer::HeatLoss     ? QPoint(495, 210)
                      : form == Footer::CostPerBin ? QPoint(450, 450)
                                                   : QPoint(450, 180);
    footer.add<ReportLabel>(name, QRect(at, QSize(10530, 540)), Notice(), style);
}

} // namespace corvalith
