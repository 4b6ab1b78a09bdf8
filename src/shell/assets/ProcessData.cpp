/*
 * Tracks one archive's load: who waits for which resource, how the archive is to be kept, and the
 * archive itself once SetData has stored it. AddCallback queues receivers or notes a reservation
 * when there is no callback, and CancelCallback takes receivers out. Execute then passes an asset
 * to the receivers due for it, and Delivery converts it to the form each callback type expects.
 */
#include "shell/assets/ProcessData.h"

#include <algorithm>

#include "core/Debug.h"
#include "engine/animation/AnimationClip.h"
#include "engine/archives/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Atlas.h"
#include "shell/assets/CopyOfClip.h"

namespace {

// Returns a reference into the variant, so it is valid only as long as `callback`.
const AnyDelegate& Callee(const AssetCallback& callback) {
  return std::visit([](const AnyDelegate& delegate) -> const AnyDelegate& { return delegate; }, callback);
}

// Hands an asset to a callback, in the form that its shape asks for.
struct Delivery {
  void operator()(const delegateAniLoading& callback) const {
    callback(CopyOfClip<AnimationClip>(asset, resName), resName);
  }
  void operator()(const delegateSceneObjectLoading& callback) const {
    const auto model = std::dynamic_pointer_cast<Template>(asset);
    // Each callback gets a new instance, or null when the asset is not a template.
    callback(false, model ? &model->Instantiate() : nullptr, resName);
  }
  void operator()(const delegateImageLoading& callback) const {
    callback(false, std::dynamic_pointer_cast<Texture>(asset), resName);
  }
  void operator()(const delegateSoundLoading& callback) const {
    callback(CopyOfClip<AudioClip>(asset, resName), resName);
  }
  void operator()(const delegateSceneLoading& callback) const { callback(resName); }
  void operator()(const delegateAtlasLoading& callback) const {
    // An atlas or string receiver gets no call when the asset is of another type, whereas the
    // image, object, sound and animation receivers are called with null.
    if (const auto atlas = std::dynamic_pointer_cast<Atlas>(asset)) return callback(atlas, resName);
    Debug::LogError("Null Atlas >> " + resName);
  }
  void operator()(const delegateStringLoading& callback) const {
    if (const auto text = std::dynamic_pointer_cast<TextAsset>(asset)) callback(text->name, text->text);
  }

  const std::shared_ptr<Asset>& asset;
  const std::string& resName;
};

}  // namespace

ProcessData::ProcessData(std::string bundleName, std::string sourceBundleName, bool useAsyncLoad)
    : bundleName(std::move(bundleName)), sourceBundleName(std::move(sourceBundleName)), useAsyncLoad(useAsyncLoad) {}

bool ProcessData::IsSet(const AssetCallback& callback) { return bool(Callee(callback)); }

void ProcessData::AddCallback(const AssetCallback& callback, const std::string& resName, int saveType) {
  // Save types add up over all requests: Global (1) and Ingame (2) give 3. Cancelling a callback
  // does not take its bits back.
  m_saveTypes |= saveType;
  if (std::ranges::count(listResNames, resName) == 0) listResNames.push_back(resName);

  const auto isSame = [&](const CallbackData& data) { return data.callback == callback && data.resName == resName; };
  if (!IsSet(callback)) {
    m_hasReservations = true;
  } else if (std::ranges::any_of(m_waiting, isSame)) {
    Debug::LogError("Exist Same File & Callback : " + resName);
  } else {
    // The serial identifies this very entry, so Execute can tell it from a later one with the same
    // callback and name.
    m_waiting.push_back({callback, resName, saveType, m_nextSerial++});
  }
}

bool ProcessData::CancelCallback(const AnyDelegate& callback, const std::string& resName) {
  return std::erase_if(m_waiting, [&](const CallbackData& data) {
           return Callee(data.callback) == callback && data.resName == resName;
         }) > 0;
}

bool ProcessData::HasRequests() const { return m_hasReservations || !m_waiting.empty(); }

bool ProcessData::WantsAssets() const {
  const auto wantsAsset = [](const CallbackData& data) { return data.saveType != SaveFlag::PreCaching; };
  // A reservation counts only if Ingame is among the combined save types: with PreCaching alone, 4
  // & 2 is 0. A waiting callback counts unless it only wants pre-caching.
  return (m_hasReservations && (m_saveTypes & SaveFlag::Ingame)) || std::ranges::any_of(m_waiting, wantsAsset);
}

void ProcessData::Execute(const std::string& resName, const std::shared_ptr<Asset>& asset) {
  std::vector<CallbackData> due;
  std::ranges::copy_if(m_waiting, std::back_inserter(due), [&](const CallbackData& data) {
    // Scene callbacks are due whichever resource is delivered.
    return data.resName == resName || std::holds_alternative<delegateSceneLoading>(data.callback);
  });
  // Grouped by callback type in the variant's order; within a type, the first to be added is
  // called first.
  std::ranges::stable_sort(due, {}, [](const CallbackData& data) { return data.callback.index(); });

  // A callback may withdraw one that comes after it, or fail; neither must disturb the rest.
  for (const CallbackData& data : due) {
    // Removed before the call, so the callback can request the same resource again without being
    // taken for a duplicate. Such a new request is not in `due` and waits for the next Execute.
    const bool isWaiting = std::erase_if(m_waiting, [&](const auto& other) { return other.serial == data.serial; }) > 0;
    if (!isWaiting || !IsSet(data.callback)) continue;
    Engine::Guarded(resName, [&] { std::visit(Delivery{asset, resName}, data.callback); });
  }
}

void ProcessData::SetData(std::shared_ptr<Archive> bundle) {
  // A second archive is logged but still replaces the first.
  if (archive) Debug::LogError("??? duplicated load call !!!");
  archive = std::move(bundle);
}
