/*
 * Shows the placeholder and turns its answer into a ShowResult: watched gives Finished, anything
 * else Skipped, and Failed is not used here.
 */
#include "platform/outside/VideoAdService.h"

#include "platform/outside/AdPlaceholder.h"

namespace {

class LocalVideoAds final : public VideoAdService {
 public:
  void Show(const std::string&, Delegate<void(ShowResult)> done) override {
    AdPlaceholder::Show([done](bool wasWatched) { done(wasWatched ? ShowResult::Finished : ShowResult::Skipped); });
  }
};

}  // namespace

std::shared_ptr<VideoAdService> VideoAdService::MakeStandIn() { return std::make_shared<LocalVideoAds>(); }
