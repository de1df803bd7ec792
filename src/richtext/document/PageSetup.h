#pragma once

namespace corvalith {

// Page size and margins in twips; a new document is Letter with one-inch margins.
struct PageSetup {
    static constexpr int LetterWidth = 12240;
    static constexpr int LetterHeight = 15840;
    static constexpr int LegalHeight = 20160;

    int width = LetterWidth;
    int height = LetterHeight;
    int left = 1440;
    int right = 1440;
    int top = 1440;
    int bottom = 1440;

    bool operator==(const PageSetup&) const = default;
};

} // namespace corvalith
