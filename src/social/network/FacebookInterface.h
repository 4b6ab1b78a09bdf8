#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "core/Singleton.h"
#include "platform/outside/SocialNetworkService.h"

// The one place where the game talks to the social network.
//
// A request adds its callback to the list of its kind, and every answer of that kind runs the whole list. The callback
// stays there until its owner cancels it.
class FacebookInterface : public Singleton<FacebookInterface> {
 public:
  using Result = SocialNetworkService::Result;
  using Callback = Delegate<void(bool success, const Result&)>;
  // Both are empty when the login failed.
  using LoginCallback = Delegate<void(const std::string& token, const std::string& userId)>;

  static constexpr int MAX_FRIEND_LIMIT = 500;

  static bool IsLoggedIn();
  // Forgets every callback.
  static void Clear();
  void Init() {}
  // For when the network reports that it has started; nothing here starts it.
  void OnInitComplete(bool isInitialized);
  // The network's dialogs hide the game, which stands still meanwhile.
  static void OnGameShown(bool isShown);

  // Without a callback, links the network's account to the game's.
  void Login(LoginCallback callback);
  // Logs in and asks the server whether that account is linked already. RequestAttachFacebook then links it.
  void CheckLogin(const LoginCallback& unused = {});
  void RequestAttachFacebook(const std::string& fbid);

  // A count of 0 asks for as many as possible. The first lists the friends who do not play.
  void RequestGetFriends(const Callback& callback, int count);
  void RequestGetRavelinFriends(const Callback& callback, int count);
  void RequestSimpleRavelinFriends(const Callback& callback, int count);
  void GetFacebookPhoto(const std::string& facebookId, SocialNetworkService::Done callback);

  // The first lets the player pick among the friends who do not play.
  void RequestInvitation(Delegate<void(bool success)> callback);
  void RequestInvitation(const Callback& callback, const std::string& id, const std::string& msg);
  void RequestInvitation(const Callback& callback, const std::vector<std::string>& ids, const std::string& msg);

  // For a player who is not linked this starts the login instead, and never calls back.
  void RequestShareLink(const Callback& callback, const std::string& contentURL, const std::string& contentTitle,
                        const std::string& contentDescription, const std::string& photoURL);
  void RequestFeedShare(const Callback& callback);
  void RequestAppLink(const Callback& callback);

  void CancelRequestGetFriends(const Callback& callback) { m_lists.friends -= callback; }
  void CancelRequestGetRavelinFriends(const Callback& callback) { m_lists.playingFriends -= callback; }
  void CancelRequestSimpleRavelinFriends(const Callback& callback) { m_lists.simplePlayingFriends -= callback; }
  void CancelInvitation(const Callback& callback) { m_lists.invitation -= callback; }
  void CancelShareLink(const Callback& callback) { m_lists.shareLink -= callback; }
  void CancelFeedShare(const Callback& callback) { m_lists.feedShare -= callback; }
  void CancelAppLink(const Callback& callback) { m_lists.appLink -= callback; }

 private:
  using CallbackList = Event<void(bool success, const Result&)>;

  struct CallbackLists {
    CallbackList friends;
    CallbackList playingFriends;
    CallbackList simplePlayingFriends;
    CallbackList invitation;
    CallbackList shareLink;
    CallbackList feedShare;
    CallbackList appLink;
  };

  void HandOverToken();
  void OnAuthCallback(const Result& result);
  void OnLinkLogin(const Result& result);
  void OnLinkNames(const Result& result);
  void OnCheckLogin(const Result& result);
  void OnCheckNames(const Result& result);

  void QueryFriends(CallbackList& list, const Callback& callback, std::string_view logName, std::string_view path,
                    int count);
  // Registers the callback and stretches the ping time-out; gives the handler of the dialog's answer.
  SocialNetworkService::Done BeginDialog(CallbackList& list, const Callback& callback);

  LoginCallback m_callback;
  CallbackLists m_lists;
  std::string m_tokenString;
  std::string m_userName;
  std::string m_lastName;
};
