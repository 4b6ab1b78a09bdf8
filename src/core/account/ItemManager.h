#pragma once

#include "core/Singleton.h"

// Holds nothing: owned items live in UserData and their rules in Player.
class ItemManager : public Singleton<ItemManager> {};
