#include "refdata/NumberTypingNote.h"

#include "core/Numbers.h"
#include "platform/Dialogs.h"
#include "platform/NumberBox.h"

#include <QLineEdit>

namespace corvalith {

void NumberTypingNote::watch(NumberBox* box, const QString& caption) {
    box->setAccessibleName(caption); // what the box's own messages call it too
    QObject::connect(box->editor(), &QLineEdit::inputRejected, box, [box, caption] {
        // The shown form ("$1,234.500") is refused too when code writes it into a box that the
        // user is not in.
        if (box->editor()->hasFocus())
            Dialogs::instance().message(text(*box, caption), MessageButtons::Ok,
                                        MessageIcon::Warning);
    });
}

QString NumberTypingNote::text(const NumberBox& box, const QString& caption) {
    QString note =
        QStringLiteral("\"%1\" takes a number from %2 to %3")
            .arg(caption, numbers::plainText(box.minimum()), numbers::plainText(box.maximum()));
    if (box.decimals() == 0)
        note += QStringLiteral(" without decimals");
    else if (box.decimals() > 0)
        note += QStringLiteral(" with at most %1 decimals").arg(box.decimals());
    return note + QLatin1Char('.');
}

} // namespace corvalith
