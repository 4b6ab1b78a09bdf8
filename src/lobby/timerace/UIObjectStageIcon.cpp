/*
 * Writes the stage number into the badge's label and ignores the second argument.
 */
#include "lobby/timerace/UIObjectStageIcon.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"

void UIObjectStageIcon::Activate(int stage_num, SceneObject* /*trans*/) { labelNumber->SetText(ToText(stage_num)); }
