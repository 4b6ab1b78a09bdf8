#pragma once

#include "core/Singleton.h"
#include "play/shooting/AimData.h"

// Keeps the two tunings of the aim in the preference store: the older smoothed one and the direct one.
class AimHelper final : public Singleton<AimHelper> {
 public:
  enum class Type { ORG, NEW };

  static constexpr char KEY[] = "aimInfo";
  static constexpr char KEY_NEW[] = "aimInfo_new";

  AimHelper() { Load(); }

  void Load();
  void Save() const;
  void Reset();
  void ChangeType(Type newType) { type = newType; }
  // The tuning in force.
  const AimData& aimData() const { return type == Type::ORG ? aimTypeOrg : aimTypeNew; }

  AimData aimTypeOrg;
  AimData aimTypeNew;
  Type type = Type::NEW;
};
