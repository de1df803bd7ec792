#pragma once

namespace corvalith {

// The engine's own file layer with fewer system calls for large changes: a rollback journal's
// appends are gathered into large writes, and a database file is read in blocks while it is
// locked. Otherwise a change costs three writes for each page it journals and one read for each
// page it touches, which on a large change outweighs the work on the pages themselves.
//
// What reaches the files, and in which order, stays as it was. A journal's gathered bytes are
// written before any other call on it, and before any call but a read on its database file;
// so no page is written ahead of its journal record, and no other connection meets a journal
// short of what its writer had handed on. Blocks are
// dropped where the file is written through them, and whenever its lock falls to none, which is
// when another connection may change it.
class CoalescingFileSystem {
public:
    // The name connections are opened on; it is registered at the first call.
    static const char* name();
};

} // namespace corvalith
