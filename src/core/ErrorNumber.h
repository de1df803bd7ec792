#pragma once

// Every number an error of the program carries (corvalith::Error::number()): the number the user
// reports. The runtime's, the files' and the database engine's numbers keep the values users and
// old support notes know them by.
namespace corvalith::ErrorNumber {

// The runtime's
constexpr int InvalidCall = 5; // a call its object cannot take now
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9; // no such element, column or list
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int InternalError = 51; // a failure of a library call, or a throw of anything else
constexpr int InvalidUseOfNull = 94;
constexpr int ArrayElementMissing = 340; // a control array has no control at that index
constexpr int InvalidPropertyValue = 380;
constexpr int InvalidArrayIndex = 381; // past a control array or a report table
constexpr int PrinterError = 482;      // a print or a print to file failed

// The files'
constexpr int FileTooLarge = OutOfMemory; // larger than a document can be
constexpr int FileNotFound = 53;          // no file of that name
constexpr int FolderExists = 58;          // the data folder exists and is not replaced
constexpr int FileAccess = 75;    // a folder, or a file or folder cannot be read, written or made
constexpr int NotADocument = 321; // binary content

// The database engine's
constexpr int General = 3000;          // any other engine failure, or a file not written
constexpr int NoCurrentRecord = 3021;  // a row was read where there is none
constexpr int DuplicateValue = 3022;   // duplicate value in a unique index
constexpr int DatabaseNotFound = 3024; // the database file does not exist
constexpr int NotValidPassword = 3031; // wrong key, or missing/malformed install.ini
constexpr int CannotOpen = 3051;       // locked, or read-only where writing was asked
constexpr int TooFewParameters = 3061; // unknown column, or parameters missing
constexpr int NoSuchTable = 3078;      // the table does not exist
constexpr int ItemNotFound = 3265;     // a row has no field of that name
constexpr int BlankJobNumber = 3315;   // a job must have a Job# that is not blank
constexpr int NotADatabase = 3343;     // not a database, or damaged
constexpr int FieldExists = 3380;      // the column exists already

} // namespace corvalith::ErrorNumber
