#pragma once

#include "selection/FurnaceQueries.h"

namespace corvalith {

class Grid;
struct FormContext;
struct MainWindowControls;
struct MainWindowState;

// vsflexunit click: the clicked row of a result grid into the shown system. The outdoor row
// sets the unit's type, maker, model and coil, their lists and the "ARI/MFG Data" source and
// runs the outdoor loader; the furnace row sets its boxes, the "GAMA Data" source, the GAMA tier
// and blower motor, maker and fuel and runs the furnace loader. A grid without a current data row
// (the caption row, an empty grid) picks nothing.
class ResultPicks {
public:
    explicit ResultPicks(const FormContext& context);

    void vsflexunitClick(int index);

private:
    void outdoor(const Grid& grid, int row);
    void furnace(const Grid& grid, int row);
    void gamaFigures(const QString& maker, const QString& model);

    const FormContext& m_context;
    MainWindowControls& c;
    MainWindowState& s;
    FurnaceQueries m_queries;
};

} // namespace corvalith
