#pragma once

#include <QString>

namespace corvalith {

// The page encryption of the protected files, done without the per-page set-up costs of the
// engine's own: the same algorithms (AES-256-CBC, HMAC-SHA1, a fresh random reserve on every
// write), so the files stay as the engine and its client read and write them. The engine's own
// set-up per page (a cipher and a MAC looked up and keyed afresh, a random generator called
// under a lock) cost more than the encryption itself.
class PageCipher {
public:
    // Puts it in place for every encrypted connection keyed afterwards; the first call of a
    // process decides, and must come before the first key is given. cipherVersion: what the
    // engine answers to PRAGMA cipher_version. Where it is not the release this was written
    // for, the engine's own stays.
    static void install(const QString& cipherVersion);
    static bool installed();
};

} // namespace corvalith
