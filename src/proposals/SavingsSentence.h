#pragma once

#include <QString>

namespace corvalith {

// The sentence a cover letter says of one comparison's savings, from the job summary's texts
// of its yearly savings, payback (years) and system investment. It says only what the figures
// hold: nothing without savings (none, or $0.00), the extra running cost when the proposed
// system costs more to run, and the payback only when there is one to take.
class SavingsSentence {
public:
    static QString of(const QString& savings, const QString& payback, const QString& investment);
};

} // namespace corvalith
