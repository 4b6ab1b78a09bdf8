#pragma once

#include "base/Enum.h"

// What an asset is asked for; ResourceManager picks the shipped default by it.
// Each kind of equipment is followed by the kind of its skin.
ENUM(ObjType, None, Background, BgIcon, Target, TargetAnimation, TargetIcon, Bow, BowSkin, Crosshair, CrosshairSkin,
     Arm, ArmSkin, Arrow, ArrowSkin, ItemIcons, EnvSound, EnvParticle, CtrlAni, EffSound, EffObject, EmoticonSound,
     NationalFlag, Profile, ArrowAlternative, Max);
