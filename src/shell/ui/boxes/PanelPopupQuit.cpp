#include "shell/ui/boxes/PanelPopupQuit.h"
