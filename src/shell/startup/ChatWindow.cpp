/*
 * Logs the value of the TextInput found below; without one, nothing happens.
 */
#include "shell/startup/ChatWindow.h"

#include "core/Debug.h"
#include "engine/widgets/TextInput.h"

void ChatWindow::OnSubmit() {
  if (const auto* input = Node().GetComponentInChildren<TextInput>()) Debug::Log("inputed string >> " + input->Value());
}
