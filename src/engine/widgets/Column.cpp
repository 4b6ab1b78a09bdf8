/*
 * Sets the stacking axis to 1, the vertical; the rest is Stack's.
 */
#include "engine/widgets/Column.h"

Column::Column() : Stack(/*axis=*/1) {}
