/*
 * Keeps a ship's design choices and owns its turrets and torpedo mounts. The setters only store
 * values; a mount's weight is worked out when it is added, and the other weights wait for
 * THullplan::Calculate. Calibres and armour should therefore be set before mounts are added, and
 * SetTurretLayoutFlags called again after the turrets change.
 */
#include "model/Ship.h"

#include "platform/Messages.h"

Tship::~Tship() {
  // Owned mounts go from the last to the first, turrets before torpedo mounts.
  while (!Turrets.empty()) Turrets.pop_back();
  while (!TorpedoMounts.empty()) TorpedoMounts.pop_back();
}

namespace {
// Frees the list's objects from the last to the first, so the remaining indexes stay valid.
template <typename List>
void ClearOwned(List& list, const char* failureMessage) {
  // Any exception ends the clearing with a message instead of reaching the caller.
  try {
    for (size_t i = list.size(); i-- > 0;) {
      list[i].reset();
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  } catch (...) {
    ShowMessage(failureMessage);
  }
}
}  // namespace

void Tship::ClearTurrets() { ClearOwned(Turrets, "Error in ClearTurrets procedure"); }

void Tship::ClearTorpedomount() { ClearOwned(TorpedoMounts, "Error in ClearTorpedomount procedure"); }

void Tship::AddTurret(std::unique_ptr<TTurret> turret) {
  // Weighed before it is stored: if this throws, the turret is freed and the list stays unchanged.
  // The pointer must not be null.
  turret->CalcWeight(Calibre[1], CDF, T, TT);
  Turrets.push_back(std::move(turret));
}

void Tship::AddTorpedomount(std::unique_ptr<TTorpedomount> mount) {
  mount->CalcWeight(TorpedoCalibre);
  TorpedoMounts.push_back(std::move(mount));
}

bool Tship::HasTurretAt(char letter) const {
  for (const auto& t : Turrets)
    if (t->Pos == letter) return true;
  return false;
}

bool Tship::HasTorpedomountAt(char letter) const {
  for (const auto& m : TorpedoMounts)
    if (m->Pos == letter) return true;
  return false;
}

// Derives the flags from scratch, so an empty list means no superfiring and no midships turret. V
// counts as both, which is why there are two separate switches.
void Tship::SetTurretLayoutFlags() {
  NoSuperfiringTurret = true;
  NoMidshipsTurret = true;
  TurretAtW = false;
  for (const auto& t : Turrets) {
    switch (t->Pos) {
      case 'B': case 'V': case 'X': NoSuperfiringTurret = false; break;
      default: break;
    }
    switch (t->Pos) {
      case 'C': case 'D': case 'P': case 'R': case 'V': case 'W': NoMidshipsTurret = false; break;
      default: break;
    }
    if (t->Pos == 'W') TurretAtW = true;
  }
}

void Tship::SetDisplacementAndSpeed(int32_t displacement, int32_t speed) {
  Displacement = displacement;
  Speed = speed;
}

void Tship::SetArmor(float b, float d, float be, float de, float ct, float sec, float t, float tt) {
  // Negative thicknesses become zero, and so does NaN, because it fails the comparison.
  auto positive = [](float v) { return v > 0 ? v : 0.0f; };
  B = positive(b);
  D = positive(d);
  BE = positive(be);
  DE = positive(de);
  CT = positive(ct);
  SEC = positive(sec);
  T = positive(t);
  TT = positive(tt);
}

void Tship::SetDesignOptions(int32_t freeboard, int32_t range, int32_t accommodation, int32_t beltCoverage,
                             bool crossDeckFire) {
  // For these options 1 selects the special case and any other value the normal one.
  LowFreeboard = freeboard == 1;
  // Only 0 to 255 survives this cast unchanged.
  RangeIndex = static_cast<uint8_t>(range);
  Cramped = accommodation == 1;
  NarrowBelt = beltCoverage == 1;
  CDF = crossDeckFire;
}

void Tship::SetSecondaryArmament(int32_t secNo, int32_t terNo, int32_t secTF, int32_t terTF) {
  SecNo = secNo;
  TerNo = terNo;
  SecTF = secTF;
  TerTF = terTF;
}

void Tship::SetFireControl(int32_t level) { FireControl = level; }
void Tship::SetTPS(int32_t level) { TPS = level; }

void THullplan::ClearSpecials() {
  // Marking the Id is enough, since GetSpecialWeights skips such entries; their other fields keep
  // their old values.
  for (size_t i = 1; i < Specials.size(); ++i) Specials[i].Id = -1;
}

std::string TTorpedomount::GetPositionName() const {
  switch (Pos) {
    case 'A': return "Forward (sub)";
    case 'B': return "Forward";
    case 'F': case 'L': return "Port broadside (sub)";
    case 'G': case 'M': return "Starboard broadside (sub)";
    case 'H': case 'J': return "Port broadside swivel mount";
    case 'I': case 'K': return "Starboard broadside swivel mount";
    case 'P': case 'Q': case 'R': case 'U': case 'V': return "Midships swivel mount";
    case 'Y': return "Aft (sub)";
    // An unknown letter is shown in the text instead of raising an error.
    default: return std::string("Illegal mount designation: ") + Pos;
  }
}
