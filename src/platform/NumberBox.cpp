/*
 * Keeps a number, or the state of being empty, beside the text in the editor. Code writes through
 * store() and the user through typed(), and both raise changed() only when the number or emptiness
 * really differs. The first edit after the box gains focus saves the value held until then; when
 * focus leaves, leftProblem() checks the entry, and a refused one is replaced by that saved value.
 * This happens before validate() is raised, so its handlers see the restored value.
 */
#include "platform/NumberBox.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "platform/ControlErrors.h"
#include "platform/Dialogs.h"
#include "platform/PlainNumberValidator.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <limits>

namespace corvalith {

NumberBox::NumberBox(QWidget* parent)
    : InputBox(parent), m_minimum(-std::numeric_limits<double>::max()),
      m_maximum(std::numeric_limits<double>::max()), m_validator(new PlainNumberValidator(this)) {
    editor()->setValidator(m_validator);
    editor()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // textEdited comes from the user's edits only, so the text refresh() writes does not return as
    // an entry.
    connect(editor(), &QLineEdit::textEdited, this, &NumberBox::typed);
}

double NumberBox::value() const {
    return m_empty ? 0.0 : m_value;
}

void NumberBox::setValue(double value) {
    // Infinity and NaN are refused, but the range is not applied to values written from code.
    if (!std::isfinite(value))
        throw controlErrors::invalidPropertyValue(QStringLiteral("not a finite number"));
    store(value, false);
}

QString NumberBox::text() const {
    // The text is made on first reading and kept in m_text. Whatever changes the value, the
    // emptiness or the precision must reset it, or the old text would be returned.
    if (m_empty)
        return QString();
    // Read far more often than set (the summary panel and the records copy it at every event).
    if (!m_text)
        m_text = m_precision == Precision::Single ? numbers::plainTextSingle(float(m_value))
                                                  : numbers::plainText(m_value);
    return *m_text;
}

void NumberBox::setText(const QString& text) {
    if (text.trimmed().isEmpty()) {
        clear();
        return;
    }
    const std::optional<double> parsed = parseWritten(text);
    if (!parsed)
        throw Error(ErrorNumber::TypeMismatch);
    setValue(*parsed);
}

void NumberBox::clear() {
    store(0.0, true);
}

void NumberBox::setDecimals(int decimals) {
    setDecimalRange(decimals, decimals);
}

void NumberBox::setDecimalRange(int fewest, int most) {
    // A negative most lifts the limit on decimals. Otherwise fewest is brought between 0 and most,
    // so 4 and 2 become 2 and 2.
    m_decimals = most < 0 ? -1 : most;
    m_fewestDecimals = m_decimals < 0 ? -1 : std::clamp(fewest, 0, m_decimals);
    m_validator->setDecimals(m_decimals);
    refresh();
}

int NumberBox::shownDecimals() const {
    if (m_decimals < 0)
        return -1;
    const double shown = numbers::roundHalfAway(m_value, m_decimals);
    int places = m_fewestDecimals;
    while (places < m_decimals && numbers::roundHalfAway(shown, places) != shown)
        ++places;
    return places;
}

QString NumberBox::caption() const {
    if (!accessibleName().isEmpty())
        return accessibleName();
    // The label may name the box or its inner editor as buddy. The marker of its shortcut key is
    // taken out, so "&Rate" reads "Rate".
    if (QWidget* top = window())
        for (const QLabel* label : top->findChildren<QLabel*>())
            if (label->buddy() == this || label->buddy() == editor())
                return label->text().remove(QLatin1Char('&')).trimmed();
    return QStringLiteral("This box");
}

void NumberBox::setRange(double minimum, double maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    m_validator->setRange(minimum, maximum);
}

void NumberBox::setPrecision(Precision precision) {
    m_precision = precision;
    // The new precision must be in place before kept() runs, and the cached text belongs to the
    // old one. The value may be narrowed here without changed() being raised.
    m_text.reset();
    if (!m_empty)
        m_value = kept(m_value);
    refresh();
}

QString NumberBox::displayText() const {
    if (m_empty)
        return QString();
    // Beyond 15 digits a fixed form would show digits that the value does not have.
    if (m_decimals < 0 || std::fabs(m_value) >= 1e15)
        return text();
    const int places = shownDecimals();
    return QString::number(numbers::roundHalfAway(m_value, places), 'f', places);
}

QString NumberBox::editText() const {
    // The qualified call gives this class's own form, even where a derived class has its own
    // displayText().
    return NumberBox::displayText();
}

std::optional<double> NumberBox::parseWritten(const QString& text) const {
    if (!numbers::isNumeric(text))
        return std::nullopt;
    return numbers::converted(text);
}

void NumberBox::refresh() {
    const QString shown = m_editing ? editText() : displayText();
    // Setting the text moves the cursor and drops the undo history, so an equal text is left
    // alone.
    if (editor()->text() != shown)
        editor()->setText(shown);
}

void NumberBox::focusEntered() {
    m_editing = true;
    m_typed = false;
    refresh();
}

void NumberBox::focusLeft() {
    m_editing = false;
    // The entry must be judged before refresh() overwrites it in the editor. A box the user only
    // passed through is not checked.
    const QString problem = m_typed ? leftProblem() : QString();
    m_typed = false;
    if (problem.isEmpty()) {
        refresh();
        return;
    }
    // The box goes back to what it held before the user typed, then says why.
    store(m_entryValue, m_entryEmpty);
    refresh();
    Dialogs::instance().message(problem, MessageButtons::Ok, MessageIcon::Warning);
}

// An empty result means the entry can stand; a blank box counts as empty, not as an error. The
// number is checked first, then the range, then the decimals.
QString NumberBox::leftProblem() const {
    const QString typed = editor()->text();
    if (typed.trimmed().isEmpty())
        return {};
    const std::optional<double> number = PlainNumberValidator::read(typed);
    if (!number)
        return QStringLiteral("%1: \"%2\" is not a number. Type decimals after a point, as in "
                              "0.15, and no other characters.")
            .arg(caption(), typed.trimmed());
    const double lowest = -std::numeric_limits<double>::max();
    const double highest = std::numeric_limits<double>::max();
    // A side still at the limit of double was not set, and the message names only the other: from
    // 0 upwards, an entry of -1 gives "must be at least 0".
    if (*number < m_minimum || *number > m_maximum) {
        if (m_maximum == highest)
            return QStringLiteral("%1 must be at least %2.")
                .arg(caption(), numbers::plainText(m_minimum));
        if (m_minimum == lowest)
            return QStringLiteral("%1 must be at most %2.")
                .arg(caption(), numbers::plainText(m_maximum));
        return QStringLiteral("%1 must be between %2 and %3.")
            .arg(caption(), numbers::plainText(m_minimum), numbers::plainText(m_maximum));
    }
    if (!m_validator->withinDecimals(typed))
        return m_decimals == 0
                   ? QStringLiteral("%1 must be a whole number.").arg(caption())
                   : QStringLiteral("%1 takes at most %2 decimals.").arg(caption()).arg(m_decimals);
    return {};
}

// Single precision passes through float and back, so 0.1 is held as about 0.100000001.
double NumberBox::kept(double value) const {
    return m_precision == Precision::Single ? double(float(value)) : value;
}

void NumberBox::store(double value, bool empty) {
    // A write from code replaces what the user was typing: leaving the box checks no entry.
    m_typed = false;
    // Narrowing comes before the comparison. Otherwise writing 0.1 twice to a single-precision box
    // would look like a change each time.
    value = empty ? 0.0 : kept(value);
    const bool same = empty == m_empty && (empty || value == m_value);
    m_value = value;
    m_empty = empty;
    m_text.reset();
    refresh();
    // Raised last, when the value, the text and the editor already agree for any handler that
    // reads them.
    if (!same)
        emit changed();
}

void NumberBox::typed(const QString& text) {
    if (!m_typed) { // what the box goes back to when the user leaves it with no number
        m_entryValue = m_value;
        m_entryEmpty = m_empty;
        m_typed = true;
        // Raised before the value changes, so handlers can still read the old one.
        emit entryStarted();
    }
    // Handlers never see a number the box does not take, nor a part of one: a text on its
    // way to a number, or past what the box takes, stands for the value before the entry.
    bool empty = m_entryEmpty;
    // If the box held 5 and has taken 12, a further text that is not taken makes it 5 again.
    double value = m_entryValue;
    if (text.trimmed().isEmpty()) {
        empty = true;
        value = 0;
    } else if (m_validator->taken(text)) {
        empty = false;
        value = kept(*PlainNumberValidator::read(text));
    }
    if (empty == m_empty && (empty || value == m_value))
        return;
    // The editor is not refreshed here, since rewriting its text would disturb the typing.
    m_value = value;
    m_empty = empty;
    m_text.reset();
    emit changed();
}

} // namespace corvalith
