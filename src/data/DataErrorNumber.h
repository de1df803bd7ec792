#pragma once

// The database engine's error numbers that the program tests or shows (corvalith::Error::number()).
namespace corvalith::DataErrorNumber {
constexpr int General = 3000;          // any other engine failure
constexpr int NoCurrentRecord = 3021;  // a row was read where there is none
constexpr int DuplicateValue = 3022;   // duplicate value in a unique index
constexpr int FileNotFound = 3024;     // the database file does not exist
constexpr int NotValidPassword = 3031; // wrong key, or missing/malformed install.ini
constexpr int CannotOpen = 3051;       // locked, or read-only where writing was asked
constexpr int TooFewParameters = 3061; // unknown column, or parameters missing
constexpr int NoSuchTable = 3078;      // the table does not exist
constexpr int ItemNotFound = 3265;     // a row has no field of that name
constexpr int NotADatabase = 3343;     // not a database, or damaged
constexpr int FieldExists = 3380;      // the column exists already
} // namespace corvalith::DataErrorNumber
