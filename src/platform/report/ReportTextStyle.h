#pragma once

#include <QColor>
#include <QFont>
#include <Qt>

namespace corvalith {

// How a label, a field or a table cell writes its text: Arial of a size in points, its faces,
// colour and horizontal alignment.
struct ReportTextStyle {
    double pointSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;
    // A text its box cannot hold whole is set smaller until it fits, rather than cut off.
    bool shrinkToFit = false;

    // The font for a painter whose units are twips.
    QFont font() const;
};

} // namespace corvalith
