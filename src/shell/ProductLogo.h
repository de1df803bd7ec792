#pragma once

#include <QPixmap>
#include <QSize>

namespace corvalith {

// The product logo of the splash and About windows, drawn rather than shipped as a picture.
class ProductLogo {
public:
    static QPixmap pixmap(const QSize& size);
};

} // namespace corvalith
