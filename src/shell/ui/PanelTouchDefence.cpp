#include "shell/ui/PanelTouchDefence.h"
