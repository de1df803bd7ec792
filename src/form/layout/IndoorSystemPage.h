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

} // namespace corvalith
