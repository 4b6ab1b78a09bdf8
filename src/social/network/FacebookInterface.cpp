/*
 * Turns the game's requests into calls on the social network service and routes the answers back.
 * A login with a callback ends in HandOverToken, while one without a callback fetches the player's
 * names and asks the account server to link the account. CheckLogin takes a similar path but
 * stores the token and names, which RequestAttachFacebook sends later. Friend queries and most
 * dialogs register their callback in a list of m_lists and finish in Deliver. Dialogs also stretch
 * the server's ping time-out from before they open until their answer arrives.
 */
#include "social/network/FacebookInterface.h"

#include "base/Clock.h"
#include "base/Http.h"
#include "core/Debug.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Localization.h"
#include "online/account/AccountNetworkFrame.h"
#include "platform/outside/Outside.h"
#include "services/push/GCMManager.h"

namespace {

using Result = SocialNetworkService::Result;

// ReadIdentity looks up these same field names in the answer, so the two have to change together.
constexpr char kNameQuery[] = "/me?fields=first_name,last_name";
// A token that expires within this margin is refreshed before it is handed out.
constexpr TimeSpan kRefreshMargin(10, 0, 0, 0);

struct Identity {
  std::string userId;
  std::string token;
  std::string firstName;
  std::string lastName;
};

SocialNetworkService& Network() { return Outside<SocialNetworkService>(); }

void LogIn(SocialNetworkService::Done done) {
  Network().LogIn({"public_profile", "user_friends", "email"}, std::move(done));
}

// The network's dialogs can keep the game away for longer than the server waits for a ping.
void ExtendPing(bool extend) {
  if (auto* frame = AccountNetworkFrame::Instance_noneCreate()) frame->RequestNotifyExtendCheckPingTime(extend);
}

// Joins the answer to kNameQuery with the token the network holds now. A failed query, a missing
// token or an empty user ID gives nullopt, and the callers then send nothing to the server.
std::optional<Identity> ReadIdentity(const Result& names) {
  const auto token = Network().CurrentToken();
  if (!names.IsSuccess() || !token || token->userId.empty()) return std::nullopt;
  const auto read = [&](std::string_view key, const std::string& fallback) {
    // A key that is absent or holds something other than a string takes the fallback: the
    // account's session ID for the first name, an empty text for the last name.
    return names.values[key].IsString() ? names.values[key].AsString() : fallback;
  };
  const std::string accountId = ToText(UserManager::LocalPlayer()->SessionID);
  return Identity{token->userId, token->text, read("first_name", accountId), read("last_name", "")};
}

// The callbacks run first, whatever the outcome, and the logging follows. A cancelled request
// returns early, so an error text that comes with it is not logged as an error.
void Deliver(const Event<void(bool, const Result&)>& list, const Result& result) {
  list(result.IsSuccess(), result);
  if (result.isCancelled) return Debug::Log("User Canceled");
  if (!result.error.empty()) Debug::LogError(result.error);
}

}  // namespace

bool FacebookInterface::IsLoggedIn() { return Network().IsLoggedIn(); }

void FacebookInterface::Clear() {
  // Clearing must not bring the singleton to life just to empty it, hence the lookup that does not
  // create one.
  FacebookInterface* self = Instance_noneCreate();
  if (!self) return;
  self->m_callback = nullptr;
  // Assigning to m_lists empties the lists in place. Handlers still waiting for an answer hold
  // references to them, which stay valid and then find no callbacks.
  self->m_lists = {};
}

void FacebookInterface::OnInitComplete(bool isInitialized) {
  if (!isInitialized) return Debug::Log("Failed to Initialize the Facebook SDK");
  Network().ActivateApp();
}

void FacebookInterface::OnGameShown(bool isShown) { Time::SetScale(isShown ? 1 : 0); }

// A null callback selects the linking path. Otherwise the token decides: none, or one without a
// user ID, starts a login; one that expires beyond the margin is handed over at once; the rest are
// refreshed first. A new call replaces the callback of an earlier login that is still waiting.
void FacebookInterface::Login(LoginCallback callback) {
  m_callback = std::move(callback);
  if (!m_callback) {
    ExtendPing(true);
    return LogIn({this, &FacebookInterface::OnLinkLogin});
  }

  const auto token = Network().CurrentToken();
  if (!token || token->userId.empty()) return LogIn({this, &FacebookInterface::OnAuthCallback});
  // The callback runs here before Login returns, so a caller must have its own state ready
  // beforehand.
  if (token->expires > Clock::UtcNow() + kRefreshMargin) return m_callback(token->text, token->userId);
  // The refresh result is ignored, because HandOverToken reads whatever token the network holds
  // afterwards.
  Network().RefreshToken({this, [this](const Result&) { HandOverToken(); }});
}

void FacebookInterface::HandOverToken() {
  const auto token = Network().CurrentToken();
  if (!token) return m_callback("", "");
  Debug::Log(token->userId);
  for (const std::string& permission : token->permissions) Debug::Log(permission);
  m_callback(token->text, token->userId);
}

// The token is handed over without looking at the result. If the login failed and left no token,
// the caller receives two empty strings.
void FacebookInterface::OnAuthCallback(const Result& result) {
  HandOverToken();
  Debug::Log("OnAuthCallback: " + (result.error.empty() ? "no error" : result.error));
}

void FacebookInterface::OnLinkLogin(const Result&) {
  Debug::Log("The social network answered the login");
  // This comes before the login test, so that a failed or cancelled login also ends the longer
  // ping time-out.
  ExtendPing(false);
  if (!IsLoggedIn()) return;
  Network().Query(kNameQuery, {this, &FacebookInterface::OnLinkNames});
  if (GCMManager::Instance()) GCMManager::SetIsDeviceTokenIos(false);
}

void FacebookInterface::OnLinkNames(const Result& result) {
  if (const auto me = ReadIdentity(result)) {
    AccountNetworkFrame::Instance().RequestAttachFacebookVer2(me->userId, me->token, me->firstName, me->lastName);
  }
}

// The argument is ignored. The outcome travels through OnCheckLogin and OnCheckNames to the
// server, and without a network frame the login still starts, just without the longer ping
// time-out.
void FacebookInterface::CheckLogin(const LoginCallback&) {
  Debug::Log(AccountNetworkFrame::Instance_noneCreate() ? " RequestNotifyExtendCheckPingTime : facebook "
                                                        : " RequestNotifyExtendCheckPingTime : facebook >>> passed ");
  ExtendPing(true);
  LogIn({this, &FacebookInterface::OnCheckLogin});
}

void FacebookInterface::OnCheckLogin(const Result&) {
  ExtendPing(false);
  if (IsLoggedIn()) Network().Query(kNameQuery, {this, &FacebookInterface::OnCheckNames});
}

void FacebookInterface::OnCheckNames(const Result& result) {
  const auto me = ReadIdentity(result);
  if (!me) return;
  // Kept before the server is asked, because RequestAttachFacebook is given the ID alone and takes
  // the rest from these three fields.
  m_tokenString = me->token;
  m_userName = me->firstName;
  m_lastName = me->lastName;
  AccountNetworkFrame::Instance().RequestCheckAttachedFacebookAccount(me->userId);
}

// Relies on OnCheckNames having run; until then the token and names sent along are empty.
void FacebookInterface::RequestAttachFacebook(const std::string& fbid) {
  AccountNetworkFrame::Instance().RequestAttachFacebookVer2(fbid, m_tokenString, m_userName, m_lastName);
}

void FacebookInterface::RequestGetFriends(const Callback& callback, int count) {
  QueryFriends(m_lists.friends, callback, "RequestGetFriends",
               "/me/invitable_friends?fields=first_name,last_name,picture&limit={0}", count);
}

void FacebookInterface::RequestGetRavelinFriends(const Callback& callback, int count) {
  QueryFriends(m_lists.playingFriends, callback, "RequestGetFriends",
               "/me/friends?limit={0}&fields=first_name,picture.width(128).height(128)", count);
}

void FacebookInterface::RequestSimpleRavelinFriends(const Callback& callback, int count) {
  QueryFriends(m_lists.simplePlayingFriends, callback, "RequestSimpleRavelinFriends",
               "/me/friends?limit={0}&fields=id,first_name,last_name", count);
}

// The callback joins the list before the query leaves, so an immediate answer would find it too.
// The handler keeps a reference to the list, which therefore has to be a member such as those in
// m_lists, never a local.
void FacebookInterface::QueryFriends(CallbackList& list, const Callback& callback, std::string_view logName,
                                     std::string_view path, int count) {
  // A count of 0 puts 500 into the path's limit, and a count of 20 puts 20 there.
  const std::string query = Format(path, count == 0 ? MAX_FRIEND_LIMIT : count);
  Debug::Log(Format("{0} : {1}", logName, query));
  list += callback;
  Network().Query(query, {this, [&list](const Result& result) { Deliver(list, result); }});
}

void FacebookInterface::GetFacebookPhoto(const std::string& facebookId, SocialNetworkService::Done callback) {
  // The id comes from the server, and must not be able to name another query.
  Network().Query(Format("/{0}/picture?g&width=128&height=128", Http::Escape(facebookId)), std::move(callback));
}

// The callback travels inside the handler and joins no list, so neither CancelInvitation nor Clear
// reaches it.
void FacebookInterface::RequestInvitation(Delegate<void(bool)> callback) {
  Debug::Log("ReqeustInvitation");
  Network().SendAppRequest({.message = Localization::Get("Invite_FacebookMsg"), .filters = {"app_non_users"}},
                           [callback](const Result& result) { callback(result.IsSuccess()); });
}

void FacebookInterface::RequestInvitation(const Callback& callback, const std::string& id, const std::string& msg) {
  RequestInvitation(callback, std::vector{id}, msg);
}

void FacebookInterface::RequestInvitation(const Callback& callback, const std::vector<std::string>& ids,
                                          const std::string& msg) {
  Network().SendAppRequest({.message = msg, .recipients = ids, .maxRecipients = 0},
                           BeginDialog(m_lists.invitation, callback));
}

void FacebookInterface::RequestShareLink(const Callback& callback, const std::string& contentURL,
                                         const std::string& contentTitle, const std::string& contentDescription,
                                         const std::string& photoURL) {
  if (UserManager::LocalPlayer()->FBUserID.empty()) return Login(nullptr);
  // BeginDialog runs while this handler is being built, so the ping time-out is already stretched
  // when ShareLink opens the dialog.
  const auto onShared = [deliver = BeginDialog(m_lists.shareLink, callback)](const Result& result) {
    Debug::Log(Format("ShareLink : {0}, {1}, {2}, {3}", result.isCancelled, result.error, result.postId, result.raw));
    deliver(result);
  };
  Network().ShareLink({contentURL, contentTitle, contentDescription, photoURL}, onShared);
}

void FacebookInterface::RequestFeedShare(const Callback& callback) {
  Network().ShareToFeed(BeginDialog(m_lists.feedShare, callback));
}

void FacebookInterface::RequestAppLink(const Callback& callback) {
  Network().GetAppLink(BeginDialog(m_lists.appLink, callback));
}

// Call it right before opening a dialog and pass the returned handler on: the longer time-out
// begins here and is ended by that handler.
SocialNetworkService::Done FacebookInterface::BeginDialog(CallbackList& list, const Callback& callback) {
  ExtendPing(true);
  list += callback;
  const auto onAnswer = [&list](const Result& result) {
    ExtendPing(false);
    Deliver(list, result);
  };
  return {this, onAnswer};
}
