/*
 * Answers every measurement with a default Need, whatever the anchor holds.
 */
#include "engine/widgets/Anchor.h"

#include "engine/widgets/layout/LayoutBox.h"

Need Anchor::Measure(const LayoutBox&, int) const { return {}; }
