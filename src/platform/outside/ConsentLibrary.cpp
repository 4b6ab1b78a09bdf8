/*
 * Answers through Engine::Post with kNoEndpointUrl and an empty second argument.
 */
#include "platform/outside/ConsentLibrary.h"

#include "engine/scene/Engine.h"

void ConsentLibrary::FetchCurrentConsents(int, Fetched done) {
  Engine::Post([done] { done(kNoEndpointUrl, {}); });
}
