#pragma once

namespace corvalith {

struct FormContext;

// The editor's heat-pump controls by the outdoor type: "Use HP rate", both "Heat Pump Cycle"
// rows, the rating tabs and the operation mode. A geothermal unit without a furnace gets an
// electric one (cmbfuel Click 7 for it).
class HeatPumpControls {
public:
    explicit HeatPumpControls(const FormContext& context) : m_context(context) {}

    void apply();
    // The type's own rule for the fuel alone: "None" beside a geothermal unit becomes "Electric".
    void electricForGeothermal();

private:
    void set(bool heatPump);

    const FormContext& m_context;
};

} // namespace corvalith
