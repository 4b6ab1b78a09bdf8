#include "shell/startup/MapToolScene.h"
