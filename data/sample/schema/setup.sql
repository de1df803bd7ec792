-- Company database: one row of company data.
CREATE TABLE "info" (
    "coname" TEXT COLLATE NOCASE,
    "contact" TEXT COLLATE NOCASE,
    "address" TEXT COLLATE NOCASE,
    "city" TEXT COLLATE NOCASE,
    "state" TEXT COLLATE NOCASE,
    "zip" TEXT COLLATE NOCASE,
    "phone" TEXT COLLATE NOCASE,
    "fax" TEXT COLLATE NOCASE,
    "email" TEXT COLLATE NOCASE
);
