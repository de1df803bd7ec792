#pragma once

#include <QWidget>

namespace corvalith {

struct MainWindowControls;

// Tab "Indoor System" of the system editor: source, fuel, maker, model and furnace ratings.
class IndoorSystemPage : public QWidget {
    Q_OBJECT
public:
    IndoorSystemPage(MainWindowControls& controls, QWidget* parent = nullptr);
};

// Tab "Indoor Fan Type": the blower type buttons and the two motor frames.
class FanTypePage : public QWidget {
    Q_OBJECT
public:
    FanTypePage(MainWindowControls& controls, QWidget* parent = nullptr);

private:
    QWidget* motorFrame(MainWindowControls& c, bool highEfficiency);
};

} // namespace corvalith
