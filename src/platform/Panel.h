#pragma once

#include <QGroupBox>

namespace corvalith {

// A frame or panel holding other controls, with an optional caption. A panel placed freely
// over other content (not in a layout) comes to the front whenever it is shown.
class Panel : public QGroupBox {
    Q_OBJECT
public:
    explicit Panel(const QString& caption = QString(), QWidget* parent = nullptr);

    QString caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
    void setVisible(bool visible) override;
};

} // namespace corvalith
