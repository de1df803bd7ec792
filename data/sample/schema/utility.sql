-- Utility database: one row per utility; values are plain number text.
CREATE TABLE "utilitydata" (
    "utility" TEXT COLLATE NOCASE,
    "summercost" TEXT COLLATE NOCASE,
    "wintercost" TEXT COLLATE NOCASE,
    "hpcost" TEXT COLLATE NOCASE,
    "watts" TEXT COLLATE NOCASE,
    "natcost" TEXT COLLATE NOCASE,
    "therm" TEXT COLLATE NOCASE,
    "lpcost" TEXT COLLATE NOCASE,
    "lpgal" TEXT COLLATE NOCASE,
    "oilcost" TEXT COLLATE NOCASE,
    "oilgal" TEXT COLLATE NOCASE
);
CREATE INDEX "utilitydata_utility" ON "utilitydata" ("utility");
