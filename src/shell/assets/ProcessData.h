#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "shell/assets/AssetTypes.h"

class Archive;
class Asset;

// A callback of any shape. Those that wait for one resource are answered in this order.
using AssetCallback =
    std::variant<delegateAniLoading, delegateSceneObjectLoading, delegateImageLoading, delegateSoundLoading,
                 delegateSceneLoading, delegateAtlasLoading, delegateStringLoading>;

// The pending work of one archive: what is still to be loaded from it, and who waits.
class ProcessData {
 public:
  ProcessData(std::string bundleName, std::string sourceBundleName, bool useAsyncLoad);

  static bool IsSet(const AssetCallback& callback);

  // An empty callback makes a reservation: the resource is loaded for nobody, and cannot be withdrawn.
  void AddCallback(const AssetCallback& callback, const std::string& resName, int saveType);
  // True when it was still waiting.
  bool CancelCallback(const AnyDelegate& callback, const std::string& resName);

  bool HasRequests() const;
  // Whether any request asks for more than a download.
  bool WantsAssets() const;
  // The save types of all requests so far.
  int SaveTypes() const { return m_saveTypes; }

  // Attaches the archive that the work loads from; a second one replaces the first, as an error.
  void SetData(std::shared_ptr<Archive> bundle);

  // Answers those who wait for this resource, and all who wait for a scene. The asset may be null.
  void Execute(const std::string& resName, const std::shared_ptr<Asset>& asset);

  const std::string bundleName;
  const std::string sourceBundleName;
  const bool useAsyncLoad;
  std::shared_ptr<Archive> archive;      // from the time that the work is queued
  std::deque<std::string> listResNames;  // not yet served, in the order of the requests

 private:
  struct CallbackData {
    AssetCallback callback;
    std::string resName;
    int saveType;
    uint64_t serial;
  };

  std::vector<CallbackData> m_waiting;
  uint64_t m_nextSerial = 0;
  int m_saveTypes = SaveFlag::None;
  bool m_hasReservations = false;
};
