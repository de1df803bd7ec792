#pragma once

#include <QByteArray>
#include <optional>

class QString;

namespace corvalith {

// The installation's 256-bit database key. It has no text form for messages or logs on purpose;
// only InstallKey (to store it) and Database (to apply it) read its digits.
class DatabaseKey {
public:
    static constexpr int ByteCount = 32;

    // A fresh key from the system's secure random source.
    static DatabaseKey random();
    // The key of 64 hexadecimal digits (either case); nothing when the text is anything else.
    static std::optional<DatabaseKey> fromHex(const QString& digits);

    DatabaseKey(const DatabaseKey& other) = default;
    DatabaseKey& operator=(const DatabaseKey& other) = default;
    ~DatabaseKey();

    // 64 lower-case hexadecimal digits.
    QByteArray hexDigits() const;
    // The raw-key form SQLCipher takes: x'<64 hex>'.
    QByteArray rawKeyLiteral() const;

    bool operator==(const DatabaseKey& other) const { return m_bytes == other.m_bytes; }

private:
    explicit DatabaseKey(QByteArray bytes);
    QByteArray m_bytes;
};

} // namespace corvalith
