/*
 * Drops forbidden characters without putting anything in their place: "Plan 3/4" becomes "Plan
 * 34". The result may be empty.
 */
#include "platform/PrintFileName.h"

namespace corvalith {

QString PrintFileName::of(const QString& documentName) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(documentName.size());
    for (const QChar c : documentName)
        if (!forbidden.contains(c) && c.category() != QChar::Other_Control)
            name += c;
    return name.trimmed();
}

} // namespace corvalith
