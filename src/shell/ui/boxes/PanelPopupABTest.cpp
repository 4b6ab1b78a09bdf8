#include "shell/ui/boxes/PanelPopupABTest.h"
