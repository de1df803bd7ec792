/*
 * Keeps one date behind a line editor. Typing and code both end in store(), which alone writes
 * m_date and raises changed(). Typing leaves the editor's text as it is, while setDate() and the
 * loss of focus rewrite it from the stored date.
 */
#include "platform/DateBox.h"

#include "platform/ControlErrors.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace corvalith {

namespace {
const QString shownForm = QStringLiteral("MM/dd/yyyy");
}

DateBox::DateBox(QWidget* parent) : InputBox(parent) {
    editor()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,2}(/\\d{0,2}(/\\d{0,4})?)?")), this));
    editor()->setPlaceholderText(QStringLiteral("mm/dd/yyyy"));
    connect(editor(), &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (typed.isEmpty()) {
            store(QDate(), false);
            return;
        }
        const QDate date = QDate::fromString(typed, shownForm);
        // Typed text needs all ten characters: 03/04/2024 is stored at once, while 3/4/2024 is
        // not, though setText() takes it.
        if (date.isValid() && typed.size() == shownForm.size())
            store(date, false);
    });
}

QDate DateBox::parse(const QString& text) {
    const QString trimmed = text.trimmed();
    QDate date = QDate::fromString(trimmed, shownForm);
    if (!date.isValid())
        date = QDate::fromString(trimmed, QStringLiteral("M/d/yyyy"));
    if (!date.isValid())
        date = QDate::fromString(trimmed, Qt::ISODate);
    return date;
}

void DateBox::setDate(const QDate& date) {
    store(date.isValid() ? date : QDate(), true);
}

QString DateBox::text() const {
    return m_date.isValid() ? m_date.toString(shownForm) : QString();
}

void DateBox::setText(const QString& text) {
    if (text.trimmed().isEmpty()) {
        setDate(QDate());
        return;
    }
    const QDate date = parse(text);
    if (!date.isValid())
        throw controlErrors::invalidPropertyValue(QStringLiteral("not a date: ") + text);
    setDate(date);
}

void DateBox::focusLeft() {
    refresh();
}

void DateBox::store(const QDate& date, bool showNow) {
    // Compared before m_date is overwritten, so storing the same date again raises no changed().
    const bool same = date == m_date;
    m_date = date;
    if (showNow)
        refresh();
    if (!same)
        emit changed();
}

void DateBox::refresh() {
    // Equal text is left alone because setText() would move the cursor to the end.
    if (editor()->text() != text())
        editor()->setText(text());
}

} // namespace corvalith
