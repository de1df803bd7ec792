#include "data/PageCipher.h"

#include "data/Sqlite.h"

#include <QLatin1String>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <pthread.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string_view>

namespace {

// The engine's table of crypto functions, as its 3.4 releases lay it out. The random reserve,
// the MAC and the cipher are replaced; the rest are carried over as they are.
struct EngineCrypto {
    int (*activate)(void*);
    int (*deactivate)(void*);
    const char* (*name)(void*);
    int (*addRandom)(void*, void*, int);
    int (*random)(void* context, void* buffer, int length);
    int (*hmac)(void* context, unsigned char* key, int keySize, unsigned char* in, int inSize,
                unsigned char* in2, int in2Size, unsigned char* out);
    void* kdf;
    int (*cipher)(void* context, int mode, unsigned char* key, int keySize, unsigned char* iv,
                  unsigned char* in, int inSize, unsigned char* out);
    void* rest[12];
};
static_assert(sizeof(EngineCrypto) == 20 * sizeof(void*));

} // namespace

extern "C" {
void sqlcipher_activate(void);
EngineCrypto* sqlcipher_get_provider(void);
int sqlcipher_register_provider(EngineCrypto* provider);
}

namespace corvalith {

namespace {

constexpr int KeyBytes = 32;
constexpr int MacKeyBytes = 64;
constexpr int RandomBatch = 4096;
constexpr int SlotsAThread = 4;
constexpr int EngineOk = SQLITE_OK;
constexpr int EngineFailed = SQLITE_ERROR;

EngineCrypto stock{};
EVP_CIPHER* aes256Cbc = nullptr;
EVP_MAC* hmacAlgorithm = nullptr;
// Bumped in a forked child, whose copy of the parent's random bytes must not be handed out.
std::atomic<unsigned> forkGeneration{0};

// A keyed context kept for the next page under the same key.
template <class Context, int Bytes> struct Slot {
    std::array<unsigned char, Bytes> key{};
    int keySize = -1;
    int mode = -1;
    Context* context = nullptr;
    unsigned lastUse = 0;
};

// One thread's keyed contexts and unused random bytes; a connection is used by one thread at a
// time, and keys differ between files, so a few slots serve a copy between two files.
struct ThreadCrypto {
    std::array<Slot<EVP_CIPHER_CTX, KeyBytes>, SlotsAThread> ciphers;
    std::array<Slot<EVP_MAC_CTX, MacKeyBytes>, SlotsAThread> macs;
    unsigned uses = 0;
    std::array<unsigned char, RandomBatch> random{};
    int randomUsed = RandomBatch;
    unsigned randomGeneration = 0;

    ~ThreadCrypto() {
        for (auto& slot : ciphers) {
            EVP_CIPHER_CTX_free(slot.context);
            OPENSSL_cleanse(slot.key.data(), slot.key.size());
        }
        for (auto& slot : macs) {
            EVP_MAC_CTX_free(slot.context);
            OPENSSL_cleanse(slot.key.data(), slot.key.size());
        }
        OPENSSL_cleanse(random.data(), random.size());
    }

    // The slot keyed with `key` for `mode`, or the least recently used one, emptied.
    template <class S, std::size_t N>
    S& slotFor(std::array<S, N>& kept, const unsigned char* key, int keySize, int mode,
               bool& keyed) {
        ++uses;
        S* oldest = &kept[0];
        for (S& slot : kept) {
            if (slot.context && slot.mode == mode && slot.keySize == keySize &&
                std::memcmp(slot.key.data(), key, std::size_t(keySize)) == 0) {
                slot.lastUse = uses;
                keyed = true;
                return slot;
            }
            if (slot.lastUse < oldest->lastUse)
                oldest = &slot;
        }
        keyed = false;
        oldest->keySize = -1;
        oldest->lastUse = uses;
        return *oldest;
    }
};

thread_local ThreadCrypto threadCrypto;

int pageCipher(void* context, int mode, unsigned char* key, int keySize, unsigned char* iv,
               unsigned char* in, int inSize, unsigned char* out) {
    // The engine's context starts with the cipher it was set to.
    const EVP_CIPHER* chosen = *static_cast<const EVP_CIPHER* const*>(context);
    if (EVP_CIPHER_get_nid(chosen) != NID_aes_256_cbc || keySize != KeyBytes || inSize <= 0 ||
        inSize % 16 != 0 || (mode != 0 && mode != 1))
        return stock.cipher(context, mode, key, keySize, iv, in, inSize, out);
    bool keyed = false;
    auto& slot = threadCrypto.slotFor(threadCrypto.ciphers, key, keySize, mode, keyed);
    if (!keyed) {
        if (!slot.context && !(slot.context = EVP_CIPHER_CTX_new()))
            return EngineFailed;
        if (!EVP_CipherInit_ex(slot.context, aes256Cbc, nullptr, key, nullptr, mode) ||
            !EVP_CIPHER_CTX_set_padding(slot.context, 0))
            return EngineFailed;
        std::memcpy(slot.key.data(), key, KeyBytes);
        slot.keySize = keySize;
        slot.mode = mode;
    }
    int written = 0;
    int last = 0;
    if (!EVP_CipherInit_ex(slot.context, nullptr, nullptr, nullptr, iv, mode) ||
        !EVP_CipherUpdate(slot.context, out, &written, in, inSize) ||
        !EVP_CipherFinal_ex(slot.context, out + written, &last) || written + last != inSize) {
        slot.keySize = -1;
        return EngineFailed;
    }
    return EngineOk;
}

int pageHmac(void* context, unsigned char* key, int keySize, unsigned char* in, int inSize,
             unsigned char* in2, int in2Size, unsigned char* out) {
    if (keySize <= 0 || keySize > MacKeyBytes || !in)
        return stock.hmac(context, key, keySize, in, inSize, in2, in2Size, out);
    bool keyed = false;
    auto& slot = threadCrypto.slotFor(threadCrypto.macs, key, keySize, 0, keyed);
    if (keyed) {
        // Starts again from the key's inner and outer states.
        if (!EVP_MAC_init(slot.context, nullptr, 0, nullptr)) {
            slot.keySize = -1;
            return EngineFailed;
        }
    } else {
        if (!slot.context && !(slot.context = EVP_MAC_CTX_new(hmacAlgorithm)))
            return EngineFailed;
        char digest[] = "SHA1";
        const OSSL_PARAM parameters[] = {
            OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
            OSSL_PARAM_construct_end()};
        if (!EVP_MAC_init(slot.context, key, std::size_t(keySize), parameters))
            return EngineFailed;
        std::memcpy(slot.key.data(), key, std::size_t(keySize));
        slot.keySize = keySize;
        slot.mode = 0;
    }
    std::size_t length = 0;
    if (!EVP_MAC_update(slot.context, in, std::size_t(inSize)) ||
        (in2 && !EVP_MAC_update(slot.context, in2, std::size_t(in2Size))) ||
        !EVP_MAC_final(slot.context, out, &length, EVP_MAX_MD_SIZE)) {
        slot.keySize = -1;
        return EngineFailed;
    }
    return EngineOk;
}

// The random reserve of every written page, taken from a batch of the generator's bytes.
int pageRandom(void* context, void* buffer, int length) {
    ThreadCrypto& crypto = threadCrypto;
    if (length <= 0 || length > RandomBatch / 8)
        return stock.random(context, buffer, length);
    const unsigned generation = forkGeneration.load(std::memory_order_relaxed);
    if (crypto.randomGeneration != generation || crypto.randomUsed + length > RandomBatch) {
        if (RAND_bytes(crypto.random.data(), RandomBatch) != 1)
            return EngineFailed;
        crypto.randomUsed = 0;
        crypto.randomGeneration = generation;
    }
    unsigned char* taken = crypto.random.data() + crypto.randomUsed;
    std::memcpy(buffer, taken, std::size_t(length));
    OPENSSL_cleanse(taken, std::size_t(length));
    crypto.randomUsed += length;
    return EngineOk;
}

bool installOnce(const QString& cipherVersion) {
    if (!cipherVersion.startsWith(QLatin1String("3.4.")))
        return false;
    aes256Cbc = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    hmacAlgorithm = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    if (!aes256Cbc || !hmacAlgorithm)
        return false;
    // The engine drops its table when its last keyed connection closes and then sets up its own
    // again; one activation of ours, never ended, keeps this one in place.
    sqlcipher_activate();
    const EngineCrypto* current = sqlcipher_get_provider();
    if (!current || !current->name || std::string_view(current->name(nullptr)) != "openssl")
        return false;
    stock = *current;
    auto* table = static_cast<EngineCrypto*>(sqlite3_malloc(int(sizeof(EngineCrypto))));
    if (!table)
        return false;
    *table = stock;
    table->random = pageRandom;
    table->hmac = pageHmac;
    table->cipher = pageCipher;
    pthread_atfork(nullptr, nullptr, [] { forkGeneration.fetch_add(1); });
    return sqlcipher_register_provider(table) == SQLITE_OK;
}

std::once_flag installing;
bool inPlace = false;

} // namespace

void PageCipher::install(const QString& cipherVersion) {
    std::call_once(installing, [&] { inPlace = installOnce(cipherVersion); });
}

bool PageCipher::installed() {
    return inPlace;
}

} // namespace corvalith
