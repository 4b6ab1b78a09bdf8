#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "base/Event.h"
#include "core/Singleton.h"

class Texture;

// Fetches friends' profile pictures, one at a time, and keeps them.
class PhotoManager : public Singleton<PhotoManager> {
 public:
  // The picture is null when it could not be fetched.
  using Callback = Delegate<void(const std::shared_ptr<Texture>&)>;

  void Initialize() { m_activatedID.clear(); }

  // True when the callback has run already; otherwise show a default picture until it does.
  bool GetPhoto(const std::string& fbId, const Callback& callback);
  // Withdraws a request whose download has not begun.
  void Clear(const std::string& fbId, const Callback& callback);
  void ClearAll();

 private:
  void LoadNext();
  void OnLoaded(const std::string& fbId, const std::shared_ptr<Texture>& picture);

  std::deque<std::string> m_listToLoad;
  std::map<std::string, Event<void(const std::shared_ptr<Texture>&)>> m_dicCallback;
  std::map<std::string, std::shared_ptr<Texture>> m_dicData;
  std::string m_activatedID;
};
