#pragma once

#include <QWidget>

class QProgressBar;

namespace corvalith {

// A progress bar from minimum() to maximum() (0 to 100 unless set).
class ProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    int value() const;
    // Error 380 for a value outside the range.
    void setValue(int value);
    int minimum() const;
    int maximum() const;
    void setRange(int minimum, int maximum);
    QProgressBar* widget() const { return m_bar; }

private:
    QProgressBar* m_bar;
};

} // namespace corvalith
