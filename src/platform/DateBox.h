#pragma once

#include "platform/InputBox.h"

#include <QDate>

namespace corvalith {

// A date box: text "MM/dd/yyyy", or "" when empty. A typed date counts once it is complete;
// an unfinished or impossible date falls back to the last date when focus leaves.
class DateBox : public InputBox {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    QDate date() const { return m_date; } // null when empty
    void setDate(const QDate& date);
    QString text() const;
    // Takes "MM/dd/yyyy" or ISO "yyyy-MM-dd"; "" empties; anything else is error 380.
    void setText(const QString& text);
    bool isEmpty() const { return !m_date.isValid(); }
    void clear() { setDate(QDate()); }

    static QDate parse(const QString& text);

protected:
    void focusLeft() override;

private:
    void store(const QDate& date, bool showNow);
    void refresh();

    QDate m_date;
};

} // namespace corvalith
