#pragma once

#include <QWidget>

namespace corvalith {

struct MainWindowControls;

// Tab "Cust. Information": the customer boxes of the job and its two job buttons.
class CustomerTab : public QWidget {
    Q_OBJECT
public:
    CustomerTab(MainWindowControls& controls, QWidget* parent = nullptr);
};

} // namespace corvalith
