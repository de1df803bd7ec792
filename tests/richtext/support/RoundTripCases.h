#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <functional>
#include <vector>

namespace corvalith {

class RichDocument;

// Documents that together hold every property of the model, one feature group each; the
// round-trip, LibreOffice and fuzz tests start from them.
struct RoundTripCase {
    const char* name;
    std::function<void(RichDocument&)> build;
};

class RoundTripCases {
public:
    static const std::vector<RoundTripCase>& all();

    // Encoded pictures of one colour with a darker diagonal, to check pixels by.
    static QByteArray png(QSize size, QColor color);
    static QByteArray jpeg(QSize size, QColor color);
};

} // namespace corvalith
