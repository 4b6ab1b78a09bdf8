/*
 * Plays the social network from memory. Logins, graph queries and invitations are noted in `asked`
 * and answered from the public fields that a test fills in. The answers pass through Later, which
 * posts the callback to the engine, so a caller never gets its answer inside its own call. An
 * answer is built when the request is made, so a change to `token` or the lists afterwards doesn't
 * alter one that is under way.
 */
#include "support/game/SocialScript.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "support/game/FriendPortraits.h"

namespace {

// For "limit=25&offset=0" the 6 skips "limit=" and the text up to '&' gives 25. With no '&' after
// it, the count becomes huge and substr stops at the end of the path. A missing or unreadable
// number gives 500.
int LimitOf(const std::string& path) {
  const auto at = path.find("limit=");
  if (at == std::string::npos) return 500;
  return Text::TryParse<int>(path.substr(at + 6, path.find('&', at) - at - 6)).value_or(500);
}

}  // namespace

SocialScript::SocialScript() {
  // "/fb1.png" is fb1's picture.
  pictures.Handle("*", [](const LoopbackServer::Request& request) {
    // For "/fb12.png" the last dot is at 5, so four characters from 1 give "fb12".
    const std::string id = request.path.substr(1, request.path.rfind('.') - 1);
    return LoopbackServer::Reply{FriendPortraits::PngOf(id), 200, {{"Content-Type", "image/png"}}};
  });
}

void SocialScript::AddFriends(int count) {
  // Numbering goes on from the list's size: AddFriends(2) called twice gives fb1 to fb4, with no
  // id repeated.
  const int first = static_cast<int>(friends.size()) + 1;
  for (int i = first; i < first + count; ++i)
    friends.push_back({Format("fb{0}", i), Format("Friend {0}", i), "Archer"});
}

void SocialScript::AddOthers(int count) {
  const int first = static_cast<int>(others.size()) + 1;
  for (int i = first; i < first + count; ++i) others.push_back({Format("pal{0}", i), Format("Pal {0}", i), "Bowman"});
}

void SocialScript::Later(Done done, Result result) {
  // The closure owns both, since the caller's frame is gone when it runs.
  Engine::Post([done = std::move(done), result = std::move(result)] { done(result); });
}

void SocialScript::LogIn(const std::vector<std::string>&, Done done) {
  asked.push_back("login");
  // Without a token the login counts as cancelled by the player, not as an error.
  Later(std::move(done), token ? Result{} : Result{.isCancelled = true});
}

SocialNetworkService::Result SocialScript::FriendsAnswer(const std::vector<Friend>& list, bool withPictures) const {
  Json data = Json::Array{};
  for (const Friend& one : list) {
    Json entry = Json::Object{{"id", one.id}, {"first_name", one.first}, {"last_name", one.last}};
    if (withPictures) {
      entry.Set("picture", Json::Object{{"data", Json::Object{{"url", pictures.Url("/" + one.id + ".png")}}}});
    }
    data.Add(std::move(entry));
  }
  // As the network does, the next page's address carries the token.
  Json values = Json::Object{{"data", std::move(data)},
                             {"paging", Json::Object{{"next", "https://graph.example/next?access_token=" +
                                                                  (token ? token->text : std::string())}}}};
  return {.values = values, .raw = values.ToString()};
}

void SocialScript::Query(const std::string& graphPath, Done done) {
  asked.push_back(graphPath);
  if (!token) return Later(std::move(done), {.error = "not logged in"});
  // Tested before the friend lists: "/fb3/picture" yields "fb3", while a list query that merely
  // names the field "picture" has no slash before it and goes on.
  if (graphPath.find("/picture") != std::string::npos) {
    const std::string id = graphPath.substr(1, graphPath.find("/picture") - 1);
    return Later(std::move(done), {.texture = Texture::FromImage(FriendPortraits::Of(id))});
  }
  const bool isOthers = graphPath.starts_with("/me/invitable_friends");
  if (!isOthers && !graphPath.starts_with("/me/friends")) {
    return Later(std::move(done), {.values = Json::Object{{"first_name", "Me"}, {"last_name", "Player"}}});
  }
  std::vector<Friend> page = isOthers ? others : friends;
  // The list is cut to its first entries, on a copy, so `friends` and `others` stay whole.
  if (static_cast<int>(page.size()) > LimitOf(graphPath)) page.resize(LimitOf(graphPath));
  Later(std::move(done), FriendsAnswer(page, graphPath.find("picture") != std::string::npos));
}

void SocialScript::SendAppRequest(const AppRequest& request, Done done) {
  asked.push_back("invite");
  invitations.push_back(request);
  Result answer = inviteAnswer.value_or(Result{});
  // A scripted answer serves one invitation. If it is a success without values, the block below
  // fills in the recipients; a failure, or a success with values, goes out as it was set.
  inviteAnswer.reset();
  if (answer.IsSuccess() && answer.values.IsNull()) {
    Json to = Json::Array{};
    for (const std::string& id : request.recipients) to.Add(id);
    answer.values = Json::Object{{"request", "req1"}, {"to", std::move(to)}};
    answer.raw = answer.values.ToString();
  }
  Later(std::move(done), std::move(answer));
}
