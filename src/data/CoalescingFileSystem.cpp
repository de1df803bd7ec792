/*
 * Registers an SQLite VFS that wraps the default one, placing the default's own file object behind
 * a File in the same allocation. SQLite's calls enter through the outer method table, pass the
 * gathering or caching step for their kind of file, and end in the inner object's methods.
 * Journals with unwritten bytes stand in one process-wide list under one mutex, where a database
 * file finds its journal by name before it writes, syncs or unlocks. Connections can open on this
 * VFS once name() has run, as that call registers it.
 */
#include "data/CoalescingFileSystem.h"

#include "data/Sqlite.h"

#include <QByteArray>
#include <QCache>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

namespace corvalith {

namespace {

constexpr const char* Name = "corvalith";
// The engine's own write takes less than 128 KiB at a time.
constexpr std::size_t MostGathered = 64 * 1024;
// Sixteen pages of the protected files; a lone page read in one costs little more than alone.
constexpr sqlite3_int64 BlockBytes = 16 * 1024;
// Each block is inserted at QCache's default cost of 1, so this counts blocks: 256 of 16 KiB keep
// at most 4 MiB for one open file.
constexpr qsizetype MostBlocks = 256;

// Files without a name and those that are neither a main database nor its rollback journal are
// Other, and get neither gathering nor caching.
enum class Kind { Database, Journal, Other };

// Built by placement new in memory that SQLite allocates and frees, so its destructor must be
// called by hand, in fileClose or after a failed open.
struct File {
    sqlite3_file base; // first: what the engine holds
    Kind kind = Kind::Other;
    // A journal's name; a database's journal's name.
    std::string journal;
    // The level last granted through fileLock or fileUnlock; databaseRead consults it before using
    // the cache.
    int lock = SQLITE_LOCK_NONE;
    // Shared memory in use: others may write the file while it is locked.
    bool blocksOff = false;
    // Journal bytes accepted from SQLite but not yet written: one unbroken run starting at file
    // offset gatheredAt.
    std::vector<char> gathered;
    sqlite3_int64 gatheredAt = 0;
    // Keyed by block number, offset / BlockBytes. The cache owns the arrays and evicts the least
    // recently used ones when full.
    QCache<sqlite3_int64, QByteArray> blocks{MostBlocks};
};

// The engine's own file follows ours, aligned for any type.
constexpr std::size_t RealAt = (sizeof(File) + alignof(std::max_align_t) - 1) /
                               alignof(std::max_align_t) * alignof(std::max_align_t);

sqlite3_vfs* engine = nullptr;

// The cast holds because base is the first member and SQLite hands back the pointer it gave to
// openFile.
File* fileOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file);
}

// RealAt is sizeof(File) rounded up to the strictest alignment: a size of 200 with an alignment of
// 16 gives (200 + 15) / 16 * 16 = 208.
sqlite3_file* realOf(File* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + RealAt);
}

const sqlite3_io_methods& realMethods(File* file) {
    return *realOf(file)->pMethods;
}

// The journals with gathered bytes; one lock serves them all, as a file has one writer at a
// time.
std::mutex gathering;
// Guarded by the mutex above. A file stands here at most once, since journalWrite adds it just
// after writeGathered has taken it out.
std::vector<File*> pending;
// Changed under the mutex but read without it, so a database call needs no lock while no journal
// in the process has bytes waiting.
std::atomic<bool> anyPending{false};

// Under `gathering`. Bytes that fail to go stay, for a later call to write.
int writeGathered(File* file) {
    if (file->gathered.empty()) {
        std::erase(pending, file);
        anyPending.store(!pending.empty(), std::memory_order_release);
        return SQLITE_OK;
    }
    sqlite3_file* real = realOf(file);
    // The run never grows past MostGathered, so its size fits an int.
    const int rc = real->pMethods->xWrite(real, file->gathered.data(), int(file->gathered.size()),
                                          file->gatheredAt);
    // Returning before the erase keeps the journal in pending too, so the next database write
    // meets the same bytes and cannot overtake them.
    if (rc != SQLITE_OK)
        return rc;
    file->gathered.clear();
    std::erase(pending, file);
    anyPending.store(!pending.empty(), std::memory_order_release);
    return SQLITE_OK;
}

int writeGatheredOf(File* file) {
    const std::lock_guard lock(gathering);
    return writeGathered(file);
}

// Before anything a database file does that another process or a restart could see.
int writeGatheredFor(File* database) {
    if (!anyPending.load(std::memory_order_acquire))
        return SQLITE_OK;
    const std::lock_guard lock(gathering);
    // Counts down because writeGathered erases the entry it has written: with three entries,
    // removing index 2 leaves 0 and 1 in place for the next rounds.
    for (std::size_t i = pending.size(); i-- > 0;)
        if (pending[i]->journal == database->journal)
            if (const int rc = writeGathered(pending[i]); rc != SQLITE_OK)
                return rc;
    return SQLITE_OK;
}

// What must precede any call on a file other than a journal's append or a database's read.
int writeGatheredAhead(File* file) {
    switch (file->kind) {
    case Kind::Journal:
        return writeGatheredOf(file);
    case Kind::Database:
        return writeGatheredFor(file);
    default:
        return SQLITE_OK;
    }
}

// Extends the gathered run when the new bytes start where it ends and still fit; otherwise it
// writes the run out and begins another at the given offset. SQLITE_OK may therefore mean bytes
// held in memory, whose write error surfaces at a later call.
int journalWrite(File* file, const void* data, int amount, sqlite3_int64 offset) {
    const std::lock_guard lock(gathering);
    std::vector<char>& gathered = file->gathered;
    // With gatheredAt 512 and 1024 bytes gathered, a write at 1536 follows; one at 0 does not and
    // forces the run out first.
    const bool follows = !gathered.empty() &&
                         offset == file->gatheredAt + sqlite3_int64(gathered.size()) &&
                         gathered.size() + std::size_t(amount) <= MostGathered;
    if (!follows) {
        if (const int rc = writeGathered(file); rc != SQLITE_OK)
            return rc;
        // A piece this large gains nothing from gathering. The older run has just been written, so
        // the order of writes still holds.
        if (std::size_t(amount) >= MostGathered) {
            sqlite3_file* real = realOf(file);
            return real->pMethods->xWrite(real, data, amount, offset);
        }
        // Reserving the full limit keeps later appends from reallocating.
        gathered.reserve(MostGathered);
        file->gatheredAt = offset;
        pending.push_back(file);
        anyPending.store(true, std::memory_order_release);
    }
    const char* bytes = static_cast<const char*>(data);
    gathered.insert(gathered.end(), bytes, bytes + amount);
    return SQLITE_OK;
}

// Serves a read from the cached block that holds it, loading that block on a miss. A range that
// crosses a block border goes around the cache: 4096 bytes at 12288 end at 16383, inside block 0,
// but 8192 bytes from there would reach block 1.
int databaseRead(File* file, void* data, int amount, sqlite3_int64 offset) {
    sqlite3_file* real = realOf(file);
    const sqlite3_int64 index = offset / BlockBytes;
    // Unlocked, another process may be writing it.
    if (file->lock < SQLITE_LOCK_SHARED || file->blocksOff || amount <= 0 ||
        (offset + amount - 1) / BlockBytes != index)
        return real->pMethods->xRead(real, data, amount, offset);
    const QByteArray* block = file->blocks.object(index);
    if (!block) {
        // In a file of 20480 bytes, block 1 would run from 16384 to 32767; its read comes back
        // short, the buffer is discarded and the page at 16384 is read alone.
        auto read = std::make_unique<QByteArray>(qsizetype(BlockBytes), Qt::Uninitialized);
        // A block past the file's end is read as asked, for the engine's short-read rules.
        if (real->pMethods->xRead(real, read->data(), int(BlockBytes), index * BlockBytes) !=
            SQLITE_OK)
            return real->pMethods->xRead(real, data, amount, offset);
        // The pointer is taken before ownership passes to the cache. A cost of 1 is within the
        // limit, so insert keeps the block and the copy below reads live memory.
        block = read.get();
        file->blocks.insert(index, read.release());
    }
    // Offset 20480 lies in block 1, 4096 bytes from its start.
    std::memcpy(data, block->constData() + (offset - index * BlockBytes), std::size_t(amount));
    return SQLITE_OK;
}

// Forgets each block that the range touches: 4096 bytes at 16384 drop block 1, 8192 bytes at 12288
// drop blocks 0 and 1.
void dropBlocks(File* file, sqlite3_int64 offset, int amount) {
    if (file->blocks.isEmpty() || amount <= 0)
        return;
    for (sqlite3_int64 index = offset / BlockBytes; index <= (offset + amount - 1) / BlockBytes;
         ++index)
        file->blocks.remove(index);
}

// Closes the inner file and destroys the File even when the last gathered bytes cannot be written;
// that write's error then takes precedence over the result of the close.
int fileClose(sqlite3_file* handle) {
    File* file = fileOf(handle);
    int gatheredRc = SQLITE_OK;
    if (file->kind == Kind::Journal) {
        const std::lock_guard lock(gathering);
        gatheredRc = writeGathered(file);
        // After a failed write the entry is still listed, and would point to a destroyed File.
        std::erase(pending, file);
        anyPending.store(!pending.empty(), std::memory_order_release);
    }
    sqlite3_file* real = realOf(file);
    const int rc = real->pMethods->xClose(real);
    file->~File();
    return gatheredRc != SQLITE_OK ? gatheredRc : rc;
}

int fileRead(sqlite3_file* handle, void* data, int amount, sqlite3_int64 offset) {
    File* file = fileOf(handle);
    if (file->kind == Kind::Database)
        return databaseRead(file, data, amount, offset);
    // A rollback reads the journal back, so its gathered bytes must be in the file by then.
    if (const int rc = writeGatheredAhead(file); rc != SQLITE_OK)
        return rc;
    return realMethods(file).xRead(realOf(file), data, amount, offset);
}

int fileWrite(sqlite3_file* handle, const void* data, int amount, sqlite3_int64 offset) {
    File* file = fileOf(handle);
    if (file->kind == Kind::Journal)
        return journalWrite(file, data, amount, offset);
    if (const int rc = writeGatheredAhead(file); rc != SQLITE_OK)
        return rc;
    // Dropped before the write, so that one failing halfway leaves no outdated block behind.
    dropBlocks(file, offset, amount);
    return realMethods(file).xWrite(realOf(file), data, amount, offset);
}

int fileTruncate(sqlite3_file* handle, sqlite3_int64 size) {
    File* file = fileOf(handle);
    if (const int rc = writeGatheredAhead(file); rc != SQLITE_OK)
        return rc;
    // Blocks before the new end go as well, since the one in which the end falls would still hold
    // bytes beyond it.
    file->blocks.clear();
    return realMethods(file).xTruncate(realOf(file), size);
}

// Without the first step, a journal sync would report success for bytes still in memory.
int fileSync(sqlite3_file* handle, int flags) {
    File* file = fileOf(handle);
    if (const int rc = writeGatheredAhead(file); rc != SQLITE_OK)
        return rc;
    return realMethods(file).xSync(realOf(file), flags);
}

// The inner file knows nothing of gathered bytes, so a journal's size is right once they are
// written.
int fileSize(sqlite3_file* handle, sqlite3_int64* size) {
    File* file = fileOf(handle);
    if (const int rc = writeGatheredAhead(file); rc != SQLITE_OK)
        return rc;
    return realMethods(file).xFileSize(realOf(file), size);
}

int fileLock(sqlite3_file* handle, int level) {
    File* file = fileOf(handle);
    const int rc = realMethods(file).xLock(realOf(file), level);
    // A refused lock, such as SQLITE_BUSY, leaves the level as it was, so databaseRead does not
    // begin caching on it.
    if (rc == SQLITE_OK)
        file->lock = level;
    return rc;
}

int fileUnlock(sqlite3_file* handle, int level) {
    File* file = fileOf(handle);
    // Others may look at the journal once the lock is down.
    if (const int rc = writeGatheredAhead(file); rc != SQLITE_OK)
        return rc;
    const int rc = realMethods(file).xUnlock(realOf(file), level);
    if (rc == SQLITE_OK)
        file->lock = level;
    // Dropped even if the inner unlock failed, which costs no more than fresh reads. A fall to
    // SHARED keeps the blocks, as that lock still holds off other writers.
    if (level == SQLITE_LOCK_NONE)
        file->blocks.clear();
    return rc;
}

int fileCheckReservedLock(sqlite3_file* handle, int* reserved) {
    File* file = fileOf(handle);
    return realMethods(file).xCheckReservedLock(realOf(file), reserved);
}

int fileControl(sqlite3_file* handle, int operation, void* argument) {
    File* file = fileOf(handle);
    if (const int rc = writeGatheredAhead(file); rc != SQLITE_OK)
        return rc;
    return realMethods(file).xFileControl(realOf(file), operation, argument);
}

int fileSectorSize(sqlite3_file* handle) {
    File* file = fileOf(handle);
    return realMethods(file).xSectorSize(realOf(file));
}

int fileDeviceCharacteristics(sqlite3_file* handle) {
    File* file = fileOf(handle);
    return realMethods(file).xDeviceCharacteristics(realOf(file));
}

// Shared memory means write-ahead logging, where another connection's checkpoint can change the
// file despite a shared lock. Caching stays off until the file is closed, even after fileShmUnmap.
int fileShmMap(sqlite3_file* handle, int region, int size, int extend, void volatile** memory) {
    File* file = fileOf(handle);
    file->blocksOff = true;
    file->blocks.clear();
    return realMethods(file).xShmMap(realOf(file), region, size, extend, memory);
}

int fileShmLock(sqlite3_file* handle, int offset, int count, int flags) {
    File* file = fileOf(handle);
    return realMethods(file).xShmLock(realOf(file), offset, count, flags);
}

void fileShmBarrier(sqlite3_file* handle) {
    File* file = fileOf(handle);
    realMethods(file).xShmBarrier(realOf(file));
}

int fileShmUnmap(sqlite3_file* handle, int deleteFlag) {
    File* file = fileOf(handle);
    return realMethods(file).xShmUnmap(realOf(file), deleteFlag);
}

int fileFetch(sqlite3_file* handle, sqlite3_int64 offset, int amount, void** pages) {
    File* file = fileOf(handle);
    return realMethods(file).xFetch(realOf(file), offset, amount, pages);
}

int fileUnfetch(sqlite3_file* handle, sqlite3_int64 offset, void* pages) {
    File* file = fileOf(handle);
    return realMethods(file).xUnfetch(realOf(file), offset, pages);
}

// One table for each version the engine's files may have, so none claims more than its own.
sqlite3_io_methods methodsOfVersion(int version) {
    // Zeroed first, so entries beyond the claimed version are null.
    sqlite3_io_methods methods{};
    methods.iVersion = version;
    methods.xClose = fileClose;
    methods.xRead = fileRead;
    methods.xWrite = fileWrite;
    methods.xTruncate = fileTruncate;
    methods.xSync = fileSync;
    methods.xFileSize = fileSize;
    methods.xLock = fileLock;
    methods.xUnlock = fileUnlock;
    methods.xCheckReservedLock = fileCheckReservedLock;
    methods.xFileControl = fileControl;
    methods.xSectorSize = fileSectorSize;
    methods.xDeviceCharacteristics = fileDeviceCharacteristics;
    if (version >= 2) {
        methods.xShmMap = fileShmMap;
        methods.xShmLock = fileShmLock;
        methods.xShmBarrier = fileShmBarrier;
        methods.xShmUnmap = fileShmUnmap;
    }
    if (version >= 3) {
        methods.xFetch = fileFetch;
        methods.xUnfetch = fileUnfetch;
    }
    return methods;
}

// Indexed by version minus one. Open files point into this array, so it must outlive them.
const sqlite3_io_methods Methods[] = {methodsOfVersion(1), methodsOfVersion(2),
                                      methodsOfVersion(3)};

// A null name is tested first because journals and databases are paired by name, whatever the
// flags say.
Kind kindOf(const char* name, int flags) {
    if (!name)
        return Kind::Other;
    if (flags & SQLITE_OPEN_MAIN_DB)
        return Kind::Database;
    if (flags & SQLITE_OPEN_MAIN_JOURNAL)
        return Kind::Journal;
    return Kind::Other;
}

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* handle, int flags, int* outFlags) {
    File* file = new (handle) File;
    // SQLite calls xClose when this is set, so it stays null until the inner file is open.
    file->base.pMethods = nullptr;
    file->kind = kindOf(name, flags);
    // Both sides store the same string for writeGatheredFor to compare: a database opened as
    // /data/a.mdb keeps /data/a.mdb-journal, the name SQLite gives its journal.
    if (file->kind == Kind::Journal)
        file->journal = name;
    else if (file->kind == Kind::Database)
        file->journal = std::string(name) + "-journal";
    sqlite3_file* real = realOf(file);
    real->pMethods = nullptr;
    const int rc = engine->xOpen(engine, name, real, flags, outFlags);
    // An inner file that set its methods needs closing even after a failed open. Success without
    // methods becomes SQLITE_CANTOPEN, as there would be nothing to forward to.
    if (rc != SQLITE_OK || !real->pMethods) {
        if (real->pMethods)
            real->pMethods->xClose(real);
        file->~File();
        handle->pMethods = nullptr;
        return rc != SQLITE_OK ? rc : SQLITE_CANTOPEN;
    }
    // Versions 1 to 3 choose entries 0 to 2; an inner version of 4 is offered as 3.
    file->base.pMethods = &Methods[std::clamp(real->pMethods->iVersion, 1, 3) - 1];
    return SQLITE_OK;
}

// The rest is the engine's own.
int deleteFile(sqlite3_vfs*, const char* name, int syncDirectory) {
    return engine->xDelete(engine, name, syncDirectory);
}
int accessFile(sqlite3_vfs*, const char* name, int flags, int* result) {
    return engine->xAccess(engine, name, flags, result);
}
int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return engine->xFullPathname(engine, name, size, out);
}
void* dlOpen(sqlite3_vfs*, const char* name) {
    return engine->xDlOpen(engine, name);
}
void dlError(sqlite3_vfs*, int size, char* message) {
    engine->xDlError(engine, size, message);
}
void (*dlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
    return engine->xDlSym(engine, library, symbol);
}
void dlClose(sqlite3_vfs*, void* library) {
    engine->xDlClose(engine, library);
}
int randomness(sqlite3_vfs*, int size, char* out) {
    return engine->xRandomness(engine, size, out);
}
int sleepFor(sqlite3_vfs*, int microseconds) {
    return engine->xSleep(engine, microseconds);
}
int currentTime(sqlite3_vfs*, double* now) {
    return engine->xCurrentTime(engine, now);
}
int lastError(sqlite3_vfs*, int size, char* message) {
    return engine->xGetLastError(engine, size, message);
}
int currentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
    return engine->xCurrentTimeInt64(engine, now);
}

// SQLite keeps a pointer to this after registration, hence static storage.
sqlite3_vfs fileSystem{};

void registerOnce() {
    // The built-in file systems are registered by initialisation, so the search for the default
    // must come after it.
    sqlite3_initialize();
    engine = sqlite3_vfs_find(nullptr);
    // Capped at 2 because the system-call entries of version 3 are not filled in.
    fileSystem.iVersion = std::min(engine->iVersion, 2);
    // SQLite allocates this many bytes for each file: the File with its padding, then the inner
    // object at RealAt.
    fileSystem.szOsFile = int(RealAt) + engine->szOsFile;
    fileSystem.mxPathname = engine->mxPathname;
    fileSystem.zName = Name;
    fileSystem.xOpen = openFile;
    fileSystem.xDelete = deleteFile;
    fileSystem.xAccess = accessFile;
    fileSystem.xFullPathname = fullPathname;
    fileSystem.xDlOpen = dlOpen;
    fileSystem.xDlError = dlError;
    fileSystem.xDlSym = dlSym;
    fileSystem.xDlClose = dlClose;
    fileSystem.xRandomness = randomness;
    fileSystem.xSleep = sleepFor;
    fileSystem.xCurrentTime = currentTime;
    fileSystem.xGetLastError = lastError;
    if (fileSystem.iVersion >= 2)
        fileSystem.xCurrentTimeInt64 = currentTimeInt64;
    // The 0 leaves the default unchanged, so connections get this file system by asking for its
    // name.
    sqlite3_vfs_register(&fileSystem, 0);
}

} // namespace

const char* CoalescingFileSystem::name() {
    static std::once_flag once;
    // Threads that arrive during the first call wait here until registration is done.
    std::call_once(once, registerOnce);
    return Name;
}

} // namespace corvalith
