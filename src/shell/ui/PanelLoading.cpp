#include "shell/ui/PanelLoading.h"
