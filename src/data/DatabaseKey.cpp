/*
 * Makes, parses and prints a key of 32 raw bytes, and overwrites those bytes when a holder that
 * shares them with no other is destroyed.
 */
#include "data/DatabaseKey.h"

#include <QRandomGenerator>
#include <QString>

namespace corvalith {

DatabaseKey::DatabaseKey(QByteArray bytes) : m_bytes(std::move(bytes)) {}

DatabaseKey::~DatabaseKey() {
    // Only wipe storage this key owns alone; a shared copy is still in use elsewhere.
    if (m_bytes.isDetached())
        m_bytes.fill('\0');
}

DatabaseKey DatabaseKey::random() {
    QByteArray bytes(ByteCount, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return DatabaseKey(std::move(bytes));
}

std::optional<DatabaseKey> DatabaseKey::fromHex(const QString& digits) {
    if (digits.size() != 2 * ByteCount)
        return std::nullopt;
    // QByteArray::fromHex skips characters that are not hexadecimal digits, so without this loop a
    // bad text of 64 characters would give a key shorter than 32 bytes instead of nothing.
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hex)
            return std::nullopt;
    }
    return DatabaseKey(QByteArray::fromHex(digits.toLatin1()));
}

QByteArray DatabaseKey::hexDigits() const {
    return m_bytes.toHex();
}

// SQLCipher uses a key in this form as it is, instead of deriving one from it as from a
// passphrase.
QByteArray DatabaseKey::rawKeyLiteral() const {
    return "x'" + m_bytes.toHex() + "'";
}

} // namespace corvalith
