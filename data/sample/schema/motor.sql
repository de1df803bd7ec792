-- Motor database: blower-motor and fan defaults.
CREATE TABLE "conv" (
    "volts" TEXT COLLATE NOCASE,
    "eff" TEXT COLLATE NOCASE,
    "Pf" TEXT COLLATE NOCASE
);
CREATE TABLE "ecm" (
    "rec" INTEGER PRIMARY KEY AUTOINCREMENT,
    "cfm" REAL NOT NULL UNIQUE,
    "50static" REAL,
    "25static" REAL
);
CREATE TABLE "fan" (
    "arihp" INTEGER,
    "ariac" INTEGER,
    "gamafurn" INTEGER,
    "mfgfurn" INTEGER,
    "mfghp" INTEGER,
    "mfgac" INTEGER,
    "manfurn" INTEGER,
    "manhp" INTEGER,
    "manac" INTEGER
);
