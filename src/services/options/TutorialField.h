#pragma once

#include "shell/assets/AssetTypes.h"

class IngameAssetsLoader;

// Loads the tutorial's field ahead of a replay; `callback` gets the scene's name. False when there is no such field.
bool PreloadTutorialField(IngameAssetsLoader& loader, delegateSceneLoading callback);
