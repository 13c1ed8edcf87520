/*
 * Checks a calculated design against fixed limits on turrets, calibres, battery sizes and
 * freeboard, and joins the broken rules into one line. The design is only read.
 */
#include "designer/DesignLimits.h"

#include <algorithm>
#include <cstdint>

#include "model/Ship.h"

namespace {
// Guns a secondary or tertiary battery of the calibre may have on the displacement.
int64_t GunLimit(int32_t displacement, int32_t calibre) {
  // The base is capped at 24 before the bonus for tonnage above 10000, and each inch of calibre
  // costs two guns. For 18000 tons and 6 inches: 40 is cut to 24, plus 2, minus 12, gives 14.
  int64_t l = std::min<int64_t>(displacement / 500 + 4, 24);
  if (displacement > 10000) l += (int64_t{displacement} - 10000) / 4000;
  return l - 2 * int64_t{calibre};
}
}  // namespace

std::vector<std::string> DesignLimitViolations(const THullplan& d) {
  std::vector<std::string> broken;
  const size_t turrets = d.Turrets.size();
  if (turrets > 10)
    broken.emplace_back("more than 10 turrets");
  else if (d.Calibre[1] > 6 && turrets > 7)
    broken.emplace_back("more than 7 turrets above 6 inches");
  // Equal calibres break this rule too.
  if (d.Calibre[1] <= d.Calibre[2]) broken.emplace_back("main calibre not above secondary");
  if (d.Calibre[2] <= d.Calibre[3]) broken.emplace_back("secondary calibre not above tertiary");
  if (d.SecNo > GunLimit(d.Displacement, d.Calibre[2])) broken.emplace_back("too many secondary guns");
  if (d.TerNo > GunLimit(d.Displacement, d.Calibre[3])) broken.emplace_back("too many tertiary guns");
  if (d.Speed > 21 && d.LowFreeboard) broken.emplace_back("low freeboard above 21 knots");
  return broken;
}

std::string DesignLimitsText(const THullplan& design) {
  const auto broken = DesignLimitViolations(design);
  if (broken.empty()) return "Within design limits";
  std::string text = "Outside design limits: ";
  for (size_t i = 0; i < broken.size(); ++i) text += (i ? ", " : "") + broken[i];
  return text;
}
