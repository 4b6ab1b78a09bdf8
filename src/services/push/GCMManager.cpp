/*
 * Stores the device's push token, registers it with the push service and switches pushes on or
 * off. Registeration only saves a token; Setup, through SetGCMRegisteration, builds the message
 * and starts the request, so a token must be saved first. Both requests are coroutines that wait
 * frame by frame for the transfer. Registration leaves its outcome in a saved flag, while the
 * on/off request reports through PushOnOffCompleteEvent.
 */
#include "services/push/GCMManager.h"

#include <algorithm>

#include "base/HttpTransfer.h"
#include "base/Json.h"
#include "base/Preferences.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/VersionValues.h"
#include "core/studio/ServerURL.h"
#include "core/studio/StudioCiphers.h"
#include "core/studio/ZelmoServerLanguageCode.h"
#include "engine/input/Device.h"
#include "shell/startup/UrlData.h"

namespace {

namespace Scrambler = ZelmoCommon::TS_APIEncryptor;

constexpr char kTokenKey[] = "SaveRegisterId";
constexpr char kRegisteredKey[] = "IosDeviceToken";
constexpr char kFirstTokenKey[] = "GUID_PushID";
constexpr char kAppId[] = "6";

// In the order in which the push service numbers them.
constexpr char kLanguages[] =
    "Afrikaans Arabic Basque Belarusian Bulgarian Catalan Chinese Czech Danish Dutch English Estonian Faroese Finnish "
    "French German Greek Hebrew Hungarian Icelandic Indonesian Italian Japanese Korean Latvian Lithuanian Norwegian "
    "Polish Portuguese Romanian Russian SerboCroatian Slovak Slovenian Spanish Swedish Thai Turkish Ukrainian "
    "Vietnamese";

std::string LanguageCode() {
  const std::vector<std::string> languages = Text::Words(kLanguages);
  // The number is the position in the list, so English gives 10 and Korean 23. A language that is
  // not in it gives 40, one past the last.
  const auto number = std::ranges::find(languages, Device::Current().language) - languages.begin();
  return ZelmoCommon::ZelmoServerLanguageCode::ConvertToLanguageCode(static_cast<int>(number));
}

bool SaysRegistered(const std::string& body) {
  try {
    const std::string answer = Scrambler::Decrypt(body);
    Debug::Log(answer);
    // A result of 0 means success. An exception on the way, from decrypting or parsing, counts as
    // not registered.
    return Json::Parse(answer)["result"].AsInt() == 0;
  } catch (const std::exception&) {
    return false;  // an error page, say
  }
}

bool SaysTrue(const std::string& body) {
  // A body that is not JSON becomes an empty value and so gives false. Both the text "True" and a
  // JSON true are accepted.
  const Json result = Json::TryParse(body).value_or(Json())["Result"];
  return result == Json("True") || result == Json(true);
}

}  // namespace

void GCMManager::Setup(const std::string& uid, int64_t gmt) {
  if (GCMManager* self = Instance()) self->SetGCMRegisteration(uid, gmt);
}

void GCMManager::PushOnOff(const std::string& uid, int onOff) {
  GCMManager* self = Instance();
  if (!self) return;
  const Json message = Json::Object{{"AppID", kAppId}, {"GUID", uid}, {"PushOnOff", onOff}};
  self->StartSequence(self->RequestPushOnOff(message.ToString()));
}

Event<void(bool)>& GCMManager::PushOnOffCompleteEvent() {
  // The local struct gives PerRun a type of its own, apart from other events with the same
  // signature.
  struct Completed : Event<void(bool)> {};
  return PerRun<Completed>();
}

bool GCMManager::IsDeviceTokenIos() { return Preferences::GetInt(kRegisteredKey) == 1; }
// Stored as 1 or 0; the getter accepts only 1.
void GCMManager::SetIsDeviceTokenIos(bool isRegistered) { Preferences::SetInt(kRegisteredKey, isRegistered); }
std::string GCMManager::SaveRegisterId() { return Preferences::GetString(kTokenKey); }

void GCMManager::OnCreate() {
  SceneService::OnCreate();
  if (Instance() == this) Node().name = "GCMManager";
}

void GCMManager::OnStart() {
  if (!IsDeviceTokenIos() && !SaveRegisterId().empty()) Registeration(SaveRegisterId());
}

void GCMManager::Registeration(const std::string& token) {
  if (token.empty()) return Debug::Log("RegisterId is NULL");
  Preferences::SetString(kTokenKey, token);
}

void GCMManager::SetGCMRegisteration(const std::string& uid, int64_t gmt) {
  const std::string token = SaveRegisterId();
  if (token.empty()) return;
  const Json message = Json::Object{{"gameCode", Settings::Get("push_game_code")},
                                    {"guid", uid},
                                    {"pushId", token},
                                    {"languageCode", LanguageCode()},
                                    {"GMT", gmt},
                                    {"Version", VersionValues::BuildVersion}};
  // Kept from the first registration attempt; later tokens do not replace it.
  if (!Preferences::HasKey(kFirstTokenKey)) Preferences::SetString(kFirstTokenKey, token);
  StartSequence(RequestPushRegister(message.ToString()));
}

// The message is taken by value, so it lives in the coroutine's frame and does not depend on the
// caller's temporary string.
Sequence GCMManager::RequestPushRegister(std::string message) {
  const HttpFields form = {{"data", Scrambler::Encrypt(message)}, {"secretKey", Settings::Get("push_secret_key")}};
  const HttpTransfer transfer(HttpRequest::PostForm(UrlData::GetGCMUrl(), form));
  while (!transfer.IsDone()) co_await NextFrame();

  const HttpResponse& response = transfer.Response();
  const bool isRegistered = response.Ok() && SaysRegistered(response.body);
  // A failure clears the flag, even if an earlier registration had succeeded.
  SetIsDeviceTokenIos(isRegistered);
  // Neither a success nor an isOff response goes on to the failure logs below.
  if (response.isOff || isRegistered) co_return;
  if (response.Ok()) {
    Debug::Log(response.body + " = RequestPushRegister : false : " + response.error);
  } else {
    Debug::LogError("Failed RequestPushRegister");
  }
}

Sequence GCMManager::RequestPushOnOff(std::string message) {
  const HttpFields form = {{"MSG", message}};
  const HttpTransfer transfer(HttpRequest::PostForm(ZelmoCommon::ServerURL::PushOnOff(), form));
  while (!transfer.IsDone()) co_await NextFrame();

  const HttpResponse& response = transfer.Response();
  if (!response.Ok() && !response.isOff) Debug::LogError("Failed RequestPushOnOff");
  // Fires whatever the outcome once the transfer is done, so a listener also hears of a failed
  // one, as false.
  PushOnOffCompleteEvent()(response.Ok() && SaysTrue(response.body));
}
