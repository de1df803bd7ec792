#pragma once

namespace corvalith {

// The page encryption of the protected files, done without the per-page set-up costs of the
// engine's own: the same algorithms (AES-256-CBC, HMAC-SHA1, a fresh random reserve on every
// write), so the files stay as the engine and its client read and write them. The engine's own
// set-up per page (a cipher and a MAC looked up and keyed afresh, a random generator called
// under a lock) cost more than the encryption itself.
class PageCipher {
public:
    // Puts it in place for every encrypted connection opened afterwards; once a process, before
    // the first key is given. Where the linked engine is not the release it was written for, the
    // engine's own stays, and this returns false.
    static bool install();
};

} // namespace corvalith
