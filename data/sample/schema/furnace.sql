-- Manufacturer furnace database: furnaces entered by maker.
CREATE TABLE "furn" (
    "mfg" TEXT COLLATE NOCASE,
    "model" TEXT COLLATE NOCASE,
    "type" TEXT COLLATE NOCASE,
    "afue" TEXT COLLATE NOCASE,
    "1stage" REAL,
    "2stage" REAL,
    "modulate" INTEGER,
    "fan" TEXT COLLATE NOCASE,
    "htgcfm" REAL,
    "clgcfm" REAL,
    "clgcont" REAL,
    "15cfm" REAL,
    "20cfm" REAL,
    "25cfm" REAL,
    "30cfm" REAL,
    "35cfm" REAL,
    "40cfm" REAL,
    "50cfm" REAL,
    "15cont" REAL,
    "20cont" REAL,
    "25cont" REAL,
    "30cont" REAL,
    "35cont" REAL,
    "40cont" REAL,
    "50cont" REAL
);
CREATE INDEX "furn_mfg_model" ON "furn" ("mfg", "model");
