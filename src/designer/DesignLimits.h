#pragma once
// The design limits a calculated design is checked against after each full recalculation. The
// verdict is only shown; it stops nothing.
#include <string>
#include <vector>

class THullplan;

// The rules the design breaks, in a fixed order; empty when it passes.
std::vector<std::string> DesignLimitViolations(const THullplan& design);
// One line: "Within design limits" or "Outside design limits: " and the broken rules.
std::string DesignLimitsText(const THullplan& design);
