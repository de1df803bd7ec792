-- Working GAMA database: the furnace makers converted from the master database. Every column is text.
CREATE TABLE "furn" (
    "mfg" TEXT COLLATE NOCASE,
    "Model" TEXT COLLATE NOCASE,
    "modulate" TEXT COLLATE NOCASE,
    "1stage" TEXT COLLATE NOCASE,
    "2stage" TEXT COLLATE NOCASE,
    "afue" TEXT COLLATE NOCASE,
    "input" TEXT COLLATE NOCASE,
    "reference" TEXT COLLATE NOCASE,
    "pe" TEXT COLLATE NOCASE,
    "eae" TEXT COLLATE NOCASE,
    "ef" TEXT COLLATE NOCASE,
    "fan" TEXT COLLATE NOCASE,
    "type" TEXT COLLATE NOCASE
);
CREATE INDEX "furn_mfg_Model" ON "furn" ("mfg", "Model");
