#include "engine/widgets/Row.h"

// Axis 0 is x; Stack does all the rest.
Row::Row() : Stack(/*axis=*/0) {}
