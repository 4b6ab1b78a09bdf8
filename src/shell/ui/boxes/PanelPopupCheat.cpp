#include "shell/ui/boxes/PanelPopupCheat.h"
