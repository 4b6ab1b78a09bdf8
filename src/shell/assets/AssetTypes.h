#pragma once

#include <memory>
#include <string>

#include "base/Delegate.h"
#include "core/ObjType.h"

class AnimationClip;
class Atlas;
class AudioClip;
class SceneObject;
class Texture;

// A request's save type: what becomes of the archive. Requests that meet combine theirs as bits.
namespace SaveFlag {
inline constexpr int None = 0;        // unloaded once its assets are delivered
inline constexpr int Global = 1;      // resident until the game restarts
inline constexpr int Ingame = 2;      // resident until the match ends; its assets feed the pools
inline constexpr int PreCaching = 4;  // only brought onto the device; the answer has no asset
inline constexpr int kResident = Global | Ingame;
}  // namespace SaveFlag

// `resName` is the resource part of the requested name. An object is the receiver's own copy; a texture is shared.
using delegateImageLoading = Delegate<void(bool isDefault, std::shared_ptr<Texture> img, const std::string& resName)>;
using delegateSceneObjectLoading = Delegate<void(bool isDefault, SceneObject* obj, const std::string& resName)>;
using delegateSoundLoading = Delegate<void(std::shared_ptr<AudioClip> clip, const std::string& resName)>;
using delegateAniLoading = Delegate<void(std::shared_ptr<AnimationClip> clip, const std::string& resName)>;
using delegateSceneLoading = Delegate<void(const std::string& resName)>;
using delegateAtlasLoading = Delegate<void(std::shared_ptr<Atlas> atlas, const std::string& resName)>;
using delegateStringLoading = Delegate<void(const std::string& assetName, const std::string& data)>;
using DownloadProgress = Delegate<void(float rate)>;
