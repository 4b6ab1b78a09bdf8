/*
 * Passes the overlay's text straight to its label and stores nothing.
 */
#include "shell/ui/LoadingUI.h"

#include "engine/widgets/Label.h"

void LoadingUI::SetMessage(std::string_view text) { message->SetText(text); }
