/*
 * Sends a web address to the device, or explains in a message box that there is no page when the
 * address is empty.
 */
#include "shell/ui/boxes/OpenPage.h"

#include "core/tables/CellText.h"
#include "engine/input/Device.h"
#include "engine/widgets/Localization.h"
#include "shell/ui/boxes/PanelPopupMessage.h"

void OpenPage(std::string_view url) {
  if (CommonDefines::IsEmptyString(url)) return PanelPopupMessage::ShowOk({}, Localization::Get("Page_NotAvailable"));
  Device::Current().openLink(url);
}
