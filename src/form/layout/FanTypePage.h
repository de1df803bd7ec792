#pragma once

#include <QWidget>

namespace corvalith {

struct MainWindowControls;

// Tab "Indoor Fan Type": the blower type buttons and the two motor frames.
class FanTypePage : public QWidget {
    Q_OBJECT
public:
    FanTypePage(MainWindowControls& controls, QWidget* parent = nullptr);

private:
    QWidget* motorFrame(MainWindowControls& c, bool highEfficiency);
};

} // namespace corvalith
