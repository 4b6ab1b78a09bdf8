#pragma once

#include <string>

#include "base/Fields.h"
#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"
#include "core/tables/TableType.h"

// A field as it is played: its scenery, its rounds and where the archers stand.
struct TableHeader_FieldData {
  static constexpr TableType kTable = TableType::FieldData;

  int ID = 0;
  int RoundFactorGroupID = 0;
  Enum_RoundFactorType FactorApplyType{};  // what RoundFactorGroup's Round counts
  std::string WindPowerStageDesc;
  std::string TargetMovingStageDesc;
  int FieldShapeID = 0;
  std::string VisibleConsumableItemIDs;
  std::string VisibleConsumableItemIDsSUB;
  std::string DefaultPlayerPos;  // "x,y,z" in single play
  std::string PlayerPos1;
  std::string PlayerPos2;

  FIELDS(ID, RoundFactorGroupID, FactorApplyType, WindPowerStageDesc, TargetMovingStageDesc, FieldShapeID,
         VisibleConsumableItemIDs, VisibleConsumableItemIDsSUB, DefaultPlayerPos, PlayerPos1, PlayerPos2);
};

// A field's scenery.
struct TableHeader_FieldShapeData {
  static constexpr TableType kTable = TableType::FieldShapeData;

  int ID = 0;
  std::string ResourceName;  // the scene
  std::string EnvSoundName;
  std::string EnvParticleName;
  std::string IconTextureName;
  std::string EmblemIconName;
  std::string BGIconName;

  FIELDS(ID, ResourceName, EnvSoundName, EnvParticleName, IconTextureName, EmblemIconName, BGIconName);
};

// The wind and the targets from one round on.
struct TableHeader_RoundFactorGroup {
  static constexpr TableType kTable = TableType::RoundFactorGroup;

  int ID = 0;
  int GroupID = 0;
  int Round = 0;
  int WindRate = 0;      // percent chance that a shot has wind
  int MinWindPower = 0;  // in thousandths
  int MaxWindPower = 0;
  std::string TargetGroupID;  // group ids, of which one is drawn; "0" for none
  int WindDirection = 0;

  FIELDS(ID, GroupID, Round, WindRate, MinWindPower, MaxWindPower, TargetGroupID, WindDirection);
};

// One member of a group of targets that stand together.
struct TableHeader_TargetGroup {
  static constexpr TableType kTable = TableType::TargetGroup;

  int ID = 0;
  int GroupID = 0;
  int TargetID = 0;

  FIELDS(ID, GroupID, TargetID);
};

// A target placed on a field.
struct TableHeader_TargetData {
  static constexpr TableType kTable = TableType::TargetData;

  int ID = 0;
  int ShapeID = 0;
  int TargetEffectID = 0;
  int TargetScoreAreaGroupID = 0;
  std::string SpecialScoreIndex;  // the X10 rings, counted from 1; none when the text holds any "0"
  int Life = 0;
  float PosX = 0;
  float PosY = 0;
  float PosZ = 0;
  int TeamCheck = 0;  // 0: both players may hit it
  std::string CtrlAniFileName;
  int Attrib = 0;  // bits of CommonDefines::TargetAttribs
  float CtrlAniStartDelay = 0;
  int IsRandomTarget = 0;
  float DeathDelay = 0;
  int RegenDelay = 0;
  float Radius = 0;

  FIELDS(ID, ShapeID, TargetEffectID, TargetScoreAreaGroupID, SpecialScoreIndex, Life, PosX, PosY, PosZ, TeamCheck,
         CtrlAniFileName, Attrib, CtrlAniStartDelay, IsRandomTarget, DeathDelay, RegenDelay, Radius);
};

// A target's model.
struct TableHeader_TargetShapeData {
  static constexpr TableType kTable = TableType::TargetShapeData;

  int ID = 0;
  std::string ResourceName;
  std::string ScoreCenterNodeName;
  std::string EventNodeName;
  std::string ArrowRootNodeName;
  float Width = 0;
  float Height = 0;

  FIELDS(ID, ResourceName, ScoreCenterNodeName, EventNodeName, ArrowRootNodeName, Width, Height);
};

// What is seen and heard when a target appears, dies and is hit.
struct TableHeader_TargetEffectData {
  static constexpr TableType kTable = TableType::TargetEffectData;

  int ID = 0;
  std::string ActivateEffName;
  std::string ActivateSoundName;
  std::string DeathEffName;
  std::string DeathSoundName;
  std::string HitEffName;
  std::string HitBaseSoundName;
  std::string HitSoundName;

  FIELDS(ID, ActivateEffName, ActivateSoundName, DeathEffName, DeathSoundName, HitEffName, HitBaseSoundName,
         HitSoundName);
};

// One ring of a target. A group's rows, in table order, are its rings from position 0 on.
struct TableHeader_TargetScoreAreaGroup {
  static constexpr TableType kTable = TableType::TargetScoreAreaGroup;

  int ID = 0;
  int GroupID = 0;
  int Score = 0;

  FIELDS(ID, GroupID, Score);
};
