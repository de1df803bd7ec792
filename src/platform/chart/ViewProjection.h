#pragma once

#include <QPointF>
#include <QVector3D>

namespace corvalith {

// The parallel projection of the three-dimensional charts. World: x to the right, y up, z away
// from the front. The view turns the world by the rotation about the vertical axis, then tilts
// it by the elevation, so a positive elevation looks down on the top and a positive rotation
// shows the right side. View space: x right, y up, z away from the viewer. Any angle works:
// angles are taken modulo 360 degrees.
class ViewProjection {
public:
    ViewProjection(double elevationDegrees, double rotationDegrees);

    // Points and directions alike (the projection has no offset).
    QVector3D toView(const QVector3D& world) const;
    // On the screen, y down.
    QPointF toScreen(const QVector3D& world) const;
    // Farther from the viewer is larger.
    double depth(const QVector3D& world) const { return toView(world).z(); }

    static double normalized(double degrees);

private:
    double m_cosRotation;
    double m_sinRotation;
    double m_cosElevation;
    double m_sinElevation;
};

} // namespace corvalith
