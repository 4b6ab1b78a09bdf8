#include "shell/startup/DontGoThroughThings.h"
