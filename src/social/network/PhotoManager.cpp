/*
 * Serves pictures from a cache and downloads the others one after another. GetPhoto queues an ID
 * and its callback, LoadNext starts a download when none is active, and OnLoaded stores the
 * picture, runs the waiting callbacks and starts the next.
 */
#include "social/network/PhotoManager.h"

#include <algorithm>

#include "social/network/FacebookInterface.h"

bool PhotoManager::GetPhoto(const std::string& fbId, const Callback& callback) {
  if (fbId.empty()) return false;
  if (const auto cached = m_dicData.find(fbId); cached != m_dicData.end()) {
    callback(cached->second);
    return true;
  }

  // An ID that is queued or downloading is not queued twice; its callback just joins those
  // waiting.
  if (fbId != m_activatedID && std::ranges::count(m_listToLoad, fbId) == 0) m_listToLoad.push_back(fbId);
  m_dicCallback[fbId] += callback;
  LoadNext();
  return false;
}

void PhotoManager::Clear(const std::string& fbId, const Callback& callback) {
  if (std::ranges::count(m_listToLoad, fbId) == 0) return;
  m_dicCallback[fbId] -= callback;
  if (!m_dicCallback[fbId].IsEmpty()) return;
  m_dicCallback.erase(fbId);
  std::erase(m_listToLoad, fbId);
}

void PhotoManager::ClearAll() {
  m_listToLoad.clear();
  m_dicCallback.clear();
  m_dicData.clear();
  Initialize();
}

void PhotoManager::LoadNext() {
  if (!m_activatedID.empty() || m_listToLoad.empty()) return;
  m_activatedID = m_listToLoad.front();
  m_listToLoad.pop_front();
  const auto onAnswer = [this, id = m_activatedID](const FacebookInterface::Result& result) {
    OnLoaded(id, result.texture);
  };
  FacebookInterface::Instance().GetFacebookPhoto(m_activatedID, {this, onAnswer});
}

void PhotoManager::OnLoaded(const std::string& fbId, const std::shared_ptr<Texture>& picture) {
  if (fbId != m_activatedID) return;  // asked before ClearAll
  // Stored before the callbacks run, so one that asks for the same ID is served from the cache.
  m_dicData[fbId] = picture;
  m_activatedID.clear();
  if (const auto waiting = m_dicCallback.extract(fbId)) waiting.mapped()(picture);
  LoadNext();
}
