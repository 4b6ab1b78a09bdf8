/*
 * Keeps the speakers in use in a Socket from PerRun, which starts with the silent base class.
 */
#include "engine/audio/Speakers.h"

#include "base/PerRun.h"

namespace {

struct Socket {
  std::shared_ptr<Speakers> speakers = std::make_shared<Speakers>();
};

}  // namespace

Speakers& Speakers::Current() { return *PerRun<Socket>().speakers; }

void Speakers::Plug(std::shared_ptr<Speakers> speakers) { PerRun<Socket>().speakers = std::move(speakers); }
