#include "reports/SavingsBoxes.h"

#include "reports/SavingsCalculatorControls.h"

namespace corvalith {

namespace {
struct Boxes {
    bool currency;
    int index[3]; // Comparison I, II, III
};

// By role, in the order of SavingsRole.
constexpr Boxes Table[SavingsBoxes::RoleCount] = {
    {true, {6, 15, 24}},  // first-year savings
    {true, {0, 16, 25}},  // investment
    {false, {1, 8, 14}},  // life
    {false, {2, 9, 15}},  // inflation
    {true, {3, 17, 26}},  // monthly payment
    {false, {0, 10, 16}}, // interest rate
    {false, {3, 11, 17}}, // term
    {true, {2, 5, 18}},   // total savings
    {true, {1, 10, 19}},  // savings less investment
    {false, {4, 5, 12}},  // total ROI
    {false, {7, 6, 13}},  // annual ROI
    {true, {4, 13, 22}},  // financed cost
    {true, {7, 14, 23}},  // total monthly payment
    {true, {9, 12, 21}},  // average monthly savings
    {true, {8, 11, 20}},  // monthly investment
};
} // namespace

SavingsBoxes::Place SavingsBoxes::place(SavingsRole role, int comparison) {
    const Boxes& boxes = Table[int(role)];
    return {boxes.currency, boxes.index[comparison - 1]};
}

std::optional<SavingsBoxes::Figure> SavingsBoxes::figureOf(bool currency, int index) {
    for (int role = 0; role < RoleCount; ++role)
        for (int n = 0; n < 3; ++n)
            if (Table[role].currency == currency && Table[role].index[n] == index)
                return Figure{n + 1, SavingsRole(role)};
    return std::nullopt;
}

NumberBox* SavingsBoxes::box(SavingsRole role) const {
    const Place where = place(role, m_comparison);
    return where.currency ? static_cast<NumberBox*>(c.fpccost(where.index))
                          : c.fdsrate(where.index);
}

double SavingsBoxes::value(SavingsRole role) const {
    return box(role)->value();
}

void SavingsBoxes::setValue(SavingsRole role, double value) {
    box(role)->setValue(value);
}

bool SavingsBoxes::isEmpty(SavingsRole role) const {
    return box(role)->isEmpty();
}

void SavingsBoxes::clear(SavingsRole role) {
    box(role)->clear();
}

} // namespace corvalith
