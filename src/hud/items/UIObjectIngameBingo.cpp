#include "hud/items/UIObjectIngameBingo.h"
