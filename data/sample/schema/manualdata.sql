-- Manual equipment database: units typed in by the user.
CREATE TABLE "ari" (
    "mfg" TEXT COLLATE NOCASE,
    "ODModel" TEXT COLLATE NOCASE,
    "IDModel" TEXT COLLATE NOCASE,
    "SEER" REAL,
    "EER" REAL,
    "Capacity" REAL
);
CREATE TABLE "arihp" (
    "mfg" TEXT COLLATE NOCASE,
    "ODModel" TEXT COLLATE NOCASE,
    "IDModel" TEXT COLLATE NOCASE,
    "SEER" REAL,
    "EER" REAL,
    "Capacity" REAL,
    "LO_CAP" REAL,
    "HI_CAP" REAL,
    "LO_COP" REAL,
    "HI_COP" REAL,
    "LO_CAP2" REAL,
    "HI_CAP2" REAL,
    "LO_COP2" REAL,
    "HI_COP2" REAL
);
CREATE TABLE "furn" (
    "mfg" TEXT COLLATE NOCASE,
    "ODModel" TEXT COLLATE NOCASE,
    "AFUE" REAL,
    "1stage" REAL,
    "2stage" REAL,
    "Type" TEXT COLLATE NOCASE
);
