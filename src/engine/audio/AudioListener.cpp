/*
 * Passes the app's pause and resume on to the current speakers.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Speakers.h"

void AudioListener::OnAppPause(bool paused) { Speakers::Current().SetPaused(paused); }
