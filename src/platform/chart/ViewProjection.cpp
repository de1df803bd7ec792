/*
 * Turns world points into view and screen points with sines and cosines worked out once in the
 * constructor, so that projecting a point takes only products and sums.
 */
#include "platform/chart/ViewProjection.h"

#include <cmath>
#include <numbers>

namespace corvalith {

double ViewProjection::normalized(double degrees) {
    if (!std::isfinite(degrees))
        return 0;
    // The remainder keeps its sign, so -30 stays -30 here and becomes 330 below.
    const double turned = std::fmod(degrees, 360.0);
    return turned < 0 ? turned + 360.0 : turned;
}

ViewProjection::ViewProjection(double elevationDegrees, double rotationDegrees) {
    constexpr double perDegree = std::numbers::pi / 180.0;
    const double rotation = normalized(rotationDegrees) * perDegree;
    const double elevation = normalized(elevationDegrees) * perDegree;
    m_cosRotation = std::cos(rotation);
    m_sinRotation = std::sin(rotation);
    m_cosElevation = std::cos(elevation);
    m_sinElevation = std::sin(elevation);
}

QVector3D ViewProjection::toView(const QVector3D& world) const {
    const double x = world.x() * m_cosRotation + world.z() * m_sinRotation;
    const double z = -world.x() * m_sinRotation + world.z() * m_cosRotation;
    // The tilt uses the z already turned by the rotation, so the two steps cannot change places.
    // At an elevation of 90 degrees the height becomes pure depth, with the top nearest.
    const double y = world.y() * m_cosElevation + z * m_sinElevation;
    const double depth = -world.y() * m_sinElevation + z * m_cosElevation;
    return QVector3D(float(x), float(y), float(depth));
}

QPointF ViewProjection::toScreen(const QVector3D& world) const {
    const QVector3D view = toView(world);
    return QPointF(view.x(), -view.y());
}

} // namespace corvalith
