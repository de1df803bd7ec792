#pragma once

#include <QHash>
#include <QString>

class QTextBlock;
class QTextDocument;

namespace corvalith {

// The marker text of every bulleted or numbered paragraph of a document ("•", "4.", "IV."),
// for the editor and for printing. Each list counts from its first paragraph's start.
class ListMarkers {
public:
    explicit ListMarkers(const QTextDocument& document);

    // "" for a paragraph without bullet or number.
    QString markerOf(const QTextBlock& block) const;
    bool isEmpty() const { return m_markers.isEmpty(); }

    // The number as its style writes it, with the closing point; numbers that a style cannot
    // write (0 or less, or too long in letters or roman figures) are written as decimals.
    static QString numberText(int style, qint64 number);

private:
    QHash<int, QString> m_markers; // by block number
};

} // namespace corvalith
