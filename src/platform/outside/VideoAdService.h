#pragma once

#include <memory>
#include <string>

#include "base/Delegate.h"
#include "base/Enum.h"

// The second ad network, which shows ads by placement. The stand-in shows an AdPlaceholder.
class VideoAdService {
 public:
  NESTED_ENUM(ShowResult, Failed, Skipped, Finished);

  static std::shared_ptr<VideoAdService> MakeStandIn();
  virtual ~VideoAdService() = default;

  virtual bool IsSupported() const { return true; }
  virtual void Initialize(const std::string& /*gameId*/, bool /*isTestMode*/) {}
  virtual void SetMetaData(const std::string& /*category*/, const std::string& /*key*/, const std::string& /*value*/) {}
  virtual void Show(const std::string& placement, Delegate<void(ShowResult)> done) = 0;
};
