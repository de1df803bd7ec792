#pragma once

// The one place the engine's header is included: SQLCipher's build of SQLite, with its codec API.
#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlcipher/sqlite3.h>
