/*
 * Fills a wrapping list with server names and turns a tap on a row into a server address. SetData
 * stores the callback and the names before it resets the list, because OnUpdateItem takes the
 * captions from m_listServers. OnClickBtn finds the server by its caption, hands the address to
 * the callback and closes the panel.
 */
#include "shell/startup/ServerSelect.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"
#include "shell/startup/UrlData.h"
#include "shell/ui/lists/CustomUIWrapContent.h"

namespace {

// An empty line of the extra list picks the default server, as an empty name does, so its button says so.
std::string Caption(const std::string& server) {
  return server.empty() ? Localization::Get("ServerSelect_Default") : server;
}

}  // namespace

void ServerSelect::SetData(Delegate<void(const std::string&)> callback) {
  m_callback = std::move(callback);
  m_listServers = UrlData::MakeServerList();
  wrapContent->ResetContents(static_cast<int>(m_listServers.size()));
}

std::string ServerSelect::GetCurrServerName(int index) {
  const std::vector<std::string> servers = UrlData::MakeServerList();
  return index >= 0 && index < std::ssize(servers) ? servers[index] : "";
}

void ServerSelect::OnCreate() {
  for (SceneObject* row : wrapContent->Node().Children())
    TouchArea::Of(*row).onClick = {this, &ServerSelect::OnClickBtn};
  wrapContent->onInitializeItem = {this, &ServerSelect::OnUpdateItem};
}

void ServerSelect::OnOut() {
  Super::OnOut();
  m_listServers.clear();
}

void ServerSelect::OnUpdateItem(SceneObject& row, int, int realIndex) {
  const int count = static_cast<int>(m_listServers.size());
  Label* label = row.GetComponentInChildren<Label>(Include::Inactive);
  // The row index may be negative or past the end, so it is wrapped twice: with 7 servers, -1
  // gives -1 + 7 = 6, the last one, and 7 gives 0.
  if (label && count > 0) label->SetText(Caption(m_listServers[(realIndex % count + count) % count]));
}

void ServerSelect::OnClickBtn(SceneObject& row) {
  SoundManager::Instance().PlayBtnSE(row);
  const Label* label = row.GetComponentInChildren<Label>();
  // Names are compared through Caption, so the row of an empty line is found too. Of equal
  // captions the first wins.
  const auto chosen = label ? std::ranges::find(m_listServers, label->GetText(), Caption) : m_listServers.end();
  if (chosen == m_listServers.end()) return;
  m_callback(UrlData::VServerURL(*chosen, static_cast<int>(chosen - m_listServers.begin())));
  Out();
}
