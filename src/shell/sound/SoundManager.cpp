/*
 * Plays effects, music and ambience through audio sources that sit on this manager's node.
 * One-shot effects share m_sourceSE and music has m_sourceBGM; single clips, loops and ambience
 * layers each borrow a source from the pool by StartPooled. A borrowed source is recorded in the
 * list of its kind and goes back through FreeSource when its sound ends, so that no source serves
 * two sounds. Fades run as sequences, one step a frame. Turning an option off mutes what is
 * running instead of stopping it.
 */
#include "shell/sound/SoundManager.h"

#include <algorithm>
#include <array>

#include "base/Format.h"
#include "base/Json.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "engine/archives/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Speakers.h"
#include "engine/scene/Time.h"

namespace {

using LocalData::DataType;

constexpr float kTick = 0.1f;
constexpr int kFirstPoolSize = 5;
constexpr std::array kLeavingWords = {"Close", "Exit", "Back", "Cancel"};

// One frame's share of a change in volume. Fades only ever add, so several on one source sum up.
void Nudge(AudioSource& source, float change, float seconds) {
  // A change of -1 over 2 seconds takes off 0.05 in a frame of 0.1 seconds. With no duration the
  // whole change is made at once.
  source.SetVolume(source.Volume() + (seconds > 0 ? change / seconds * Time::Delta() : change));
}

// Ends early when `owner` goes.
Sequence Fade(AnyRef owner, Ref<AudioSource> source, float change, float seconds) {
  // Counts down to zero inclusive, so the sum can overshoot: over 1 second in frames of 0.25, five
  // steps add 1.25 times the change. The fade-ins below therefore set their final volume
  // afterwards.
  for (float left = seconds; left >= 0 && owner.Target();) {
    Nudge(*source, change, seconds);
    left -= Time::Delta();
    co_await NextFrame();
  }
}

}  // namespace

void SoundManager::OnAwake() {
  Node().KeepAcrossScenes();
  Node().AddComponent<AudioListener>();
  // Comes first, because GetAudioClip finds nothing until the paths are in, and the button clips
  // below depend on it.
  LoadSoundList();
  for (const DataType option : {DataType::SoundVoiceEffects, DataType::InGameMusic, DataType::LobbyMusic}) {
    SetOptionValue(option, LocalData::LoadBool(option, true));
  }
  m_defaultBtnClip = GetAudioClip(AttachedSoundData::UI_BUTTON);
  m_defaultBtnCloseClip = GetAudioClip(AttachedSoundData::UI_BACKWARD);
  // An earlier PlaySE may have made the sources already; a second round would replace both and add
  // five more to the pool.
  if (!m_sourceSE) LoadDefault();
  InvokeRepeating(&SoundManager::PlaySE_Delay, 0, kTick);
}

void SoundManager::LoadSoundList() {
  const std::optional<Json> list = Json::TryParse(Resources::LoadText("soundlist").value_or(""));
  if (!list || !list->IsObject()) return;
  for (const auto& [id, path] : list->Members()) {
    if (path.IsString()) m_dicSoundPath[id] = path.AsString();
  }
}

void SoundManager::LoadDefault() {
  m_sourceSE = Node().AddComponent<AudioSource>();
  m_sourceBGM = Node().AddComponent<AudioSource>();
  for (int i = 0; i < kFirstPoolSize; ++i) m_queueSourcePool.emplace_back(Node().AddComponent<AudioSource>());
}

// Looks the path up by the enum's name. Callers must expect null: for None, for an id without a
// path, and for a path that failed before, which m_unreadable keeps from being tried again.
SoundManager::Clip SoundManager::GetAudioClip(AttachedSoundData data) const {
  const auto entry = m_dicSoundPath.find(EnumName(data));
  if (data == AttachedSoundData::None || entry == m_dicSoundPath.end()) return nullptr;
  if (m_unreadable.contains(entry->second)) return nullptr;
  try {
    return Resources::Load<AudioClip>(entry->second);
  } catch (const std::exception& error) {
    // A damaged clip is as good as missing: silence, told once.
    Debug::LogError(Format("{0}; it stays silent", error.what()));
    m_unreadable.insert(entry->second);
    return nullptr;
  }
}

// The pool

AudioSource& SoundManager::StartPooled(const Clip& clip, float volume, bool loop, bool isHeard) {
  // A source is added when all are taken and none is destroyed here, so the pool grows to the
  // largest number in use at once. The caller has to record the returned source, or nothing will
  // free it.
  if (m_queueSourcePool.empty()) m_queueSourcePool.emplace_back(Node().AddComponent<AudioSource>());
  AudioSource& source = *m_queueSourcePool.front();
  m_queueSourcePool.pop_front();

  source.SetClip(clip);
  source.loop = loop;
  source.SetVolume(volume);
  // Set every time, since FreeSource resets clip, loop and volume but not the mute.
  source.SetMute(!isHeard);
  source.Play();
  return source;
}

void SoundManager::FreeSource(AudioSource& source) {
  source.SetClip(nullptr);
  source.loop = false;
  source.SetVolume(m_totalVolume);
  m_queueSourcePool.emplace_back(source);
}

// Serves std::erase_if as test and release in one. The predicate runs once per element, so a
// matching source enters the pool once, as its entry is removed.
bool SoundManager::FreeIfHolding(AudioSource& source, const Clip& clip) {
  if (source.Clip() != clip) return false;
  FreeSource(source);
  return true;
}

// One-shot effects

void SoundManager::PlaySE(AttachedSoundData data) { PlaySE(GetAudioClip(data)); }

void SoundManager::PlaySE(AttachedSoundData data, float delay) {
  if (Clip clip = GetAudioClip(data)) m_listDelayClips.push_back({std::move(clip), delay});
}

void SoundManager::PlaySE(const Clip& clip) { PlaySE(clip, m_totalVolume); }

void SoundManager::PlaySE(const Clip& clip, float volume) {
  if (!clip) return;
  if (!m_sourceSE) LoadDefault();
  // With effects off a one-shot is skipped, not muted, so switching them on does not bring it
  // back. The shared source is in no list, which puts it out of reach of StopClip and StopAll.
  if (!m_bPlaySE) return;
  Debug::Log("PlaySE : " + clip->name);
  m_sourceSE->PlayOneShot(clip, volume);
}

void SoundManager::PlayBtnSE(const SceneObject* go) {
  const bool isLeaving =
      go && std::ranges::any_of(kLeavingWords, [go](const char* word) { return Text::Contains(go->name, word); });
  PlaySE(isLeaving ? m_defaultBtnCloseClip : m_defaultBtnClip);
}

// Runs every kTick, so delays are rounded up to a tick: 0.25 falls to 0.15, 0.05 and -0.05, and
// plays on the third. A delay of zero waits for the next tick too.
void SoundManager::PlaySE_Delay() {
  for (ClipDelay& waiting : m_listDelayClips) {
    waiting.delay -= kTick;
    if (waiting.delay <= 0) PlaySE(waiting.clip);
  }
  std::erase_if(m_listDelayClips, [](const ClipDelay& waiting) { return waiting.delay <= 0; });
}

// Single clips

void SoundManager::PlayClip(AttachedSoundData data) {
  if (const Clip clip = GetAudioClip(data)) PlayClip(clip);
}

void SoundManager::PlayClip(const Clip& clip) { PlayClip(clip, m_totalVolume); }

void SoundManager::PlayClip(const Clip& clip, float volume) {
  if (!clip) return Debug::LogError("Not Exist AudioClip");
  Debug::Log("PlayClip : " + clip->name);
  // With effects off the clip runs muted, so switching them on lets the rest be heard.
  m_listActivated.push_back({StartPooled(clip, volume, false, m_bPlaySE), clip->Length(), Time::Now()});
  if (!IsInvoking(&SoundManager::IvkUpdateSource)) InvokeRepeating(&SoundManager::IvkUpdateSource, 0, kTick);
}

// Judges the end by the time since the start, so a source comes back up to about a tick after its
// clip is over.
void SoundManager::IvkUpdateSource() {
  std::erase_if(m_listActivated, [this](const SoundData& sound) {
    const bool isOver = Time::Now() - sound.start_time >= sound.length;
    if (isOver) FreeSource(*sound.source);
    return isOver;
  });
  if (m_listActivated.empty()) CancelInvoke(&SoundManager::IvkUpdateSource);
}

void SoundManager::StopClip(AttachedSoundData data) { StopClip(GetAudioClip(data)); }

// Ends every recorded instance of the clip. A null clip matches nothing, because the sources in
// the list were started with a real one.
void SoundManager::StopClip(const Clip& clip) {
  std::erase_if(m_listActivated, [&](const SoundData& sound) { return FreeIfHolding(*sound.source, clip); });
}

void SoundManager::StopClip(const std::vector<AttachedSoundData>& ids) {
  for (const AttachedSoundData id : ids) StopClip(id);
}

void SoundManager::StopClip(const std::vector<Clip>& clips) {
  for (const Clip& clip : clips) StopClip(clip);
}

void SoundManager::StopFadeOutClip(AttachedSoundData data, float fadeTime) {
  if (const Clip clip = GetAudioClip(data)) StartSequence(coStopFadeOutClip(clip, fadeTime));
}

Sequence SoundManager::coStopFadeOutClip(Clip clip, float fadeTime) {
  std::vector<Ref<AudioSource>> fading;
  // The entries leave the list before the fade; otherwise IvkUpdateSource or StopAll could free
  // the same sources while this sequence still holds them, and they would enter the pool twice.
  std::erase_if(m_listActivated, [&](const SoundData& sound) {
    if (sound.source->Clip() != clip) return false;
    fading.push_back(sound.source);
    return true;
  });

  for (float left = fadeTime; !fading.empty();) {
    // The step is a share of a full 1 whatever the volume, so a source at 0.5 reaches zero halfway
    // through fadeTime.
    for (AudioSource* source : fading) Nudge(*source, -1, fadeTime);
    left -= Time::Delta();
    if (left <= 0) break;
    co_await NextFrame();
  }
  for (AudioSource* source : fading) FreeSource(*source);
}

// Looping effects

void SoundManager::PlayLoopClip(AttachedSoundData data) { PlayLoopClip(data, m_totalVolume); }

void SoundManager::PlayLoopClip(AttachedSoundData data, float volume) { PlayLoopClip(GetAudioClip(data), volume); }

void SoundManager::PlayLoopClip(const Clip& clip, float volume) {
  if (clip) m_listLoopClips.emplace_back(StartPooled(clip, volume, true, m_bPlaySE));
}

bool SoundManager::IsPlayingLoopClip(AttachedSoundData data) const { return IsPlayingLoopClip(GetAudioClip(data)); }

bool SoundManager::IsPlayingLoopClip(const Clip& clip) const {
  return std::ranges::any_of(m_listLoopClips, [&](const AudioSource* source) { return source->Clip() == clip; });
}

void SoundManager::StopLoopClip(AttachedSoundData data) { StopLoopClip(GetAudioClip(data)); }

void SoundManager::StopLoopClip(const Clip& clip) {
  std::erase_if(m_listLoopClips, [&](AudioSource* source) { return FreeIfHolding(*source, clip); });
}

// Music

void SoundManager::PlayBGM(AttachedSoundData data, float volume) { PlayBGM(GetAudioClip(data), volume); }

void SoundManager::PlayBGM(const Clip& clip) { PlayBGM(clip, m_totalVolume); }

void SoundManager::PlayBGM(const Clip& clip, float volume) {
  if (!clip || !m_sourceBGM) return;
  // Done before the early return, so that asking for the tune already set still brings its mute up
  // to date; its position and volume stay.
  m_sourceBGM->SetMute(!GetBGMValue());
  if (m_sourceBGM->Clip() == clip) return;
  m_sourceBGM->loop = true;
  m_sourceBGM->SetClip(clip);
  m_sourceBGM->SetVolume(volume);
  m_sourceBGM->Play();
}

void SoundManager::FadeInBGM(const Clip& clip, float fromVolume, float toVolume, float second) {
  StartSequence(coFadeInBGM(clip, fromVolume, toVolume, second));
}

void SoundManager::FadeOutBGM(const Clip&, float toVolume, float second, bool isStopBgm) {
  StartSequence(coFadeOutBGM(toVolume, second, isStopBgm));
}

void SoundManager::PlayBGMCrossFade(const Clip&, const Clip& newClip, float second) {
  StartSequence(coChangeBGM(newClip, second));
}

Sequence SoundManager::coFadeInBGM(Clip clip, float fromVolume, float toVolume, float second) {
  PlayBGM(clip, fromVolume);
  if (!m_sourceBGM) co_return;
  co_await Fade(m_sourceBGM, m_sourceBGM, toVolume - fromVolume, second);
  m_sourceBGM->SetVolume(toVolume);
}

Sequence SoundManager::coFadeOutBGM(float toVolume, float second, bool isStopBgm) {
  if (!m_sourceBGM) co_return;
  co_await Fade(m_sourceBGM, m_sourceBGM, toVolume - m_sourceBGM->Volume(), second);
  if (isStopBgm) StopBGM();
}

// There is one music source, so the two tunes take turns.
Sequence SoundManager::coChangeBGM(Clip newClip, float second) {
  // Each half takes `second`, so the change lasts about twice that.
  co_await coFadeOutBGM(0, second, true);
  co_await coFadeInBGM(newClip, 0, 1, second);
}

void SoundManager::StopBGM() {
  // With the clip gone, PlayBGM starts the same tune afresh instead of returning early.
  if (m_sourceBGM) m_sourceBGM->SetClip(nullptr);
}

bool SoundManager::IsPlayBGM() const { return m_sourceBGM && m_sourceBGM->IsPlaying(); }

SoundManager::Clip SoundManager::GetCurrentBGMClip() const { return m_sourceBGM ? m_sourceBGM->Clip() : nullptr; }

AudioSource* SoundManager::GetSourceBGM() const { return m_sourceBGM; }

// Ambience

void SoundManager::PlayEnvBGM(const Clip& clip) { PlayEnvBGM(clip, m_totalVolume); }

void SoundManager::PlayEnvBGM(const Clip& clip, float volume) {
  if (clip) m_listEnvBGMs.emplace_back().source = StartPooled(clip, volume, true, GetBGMValue());
}

void SoundManager::SetEvnBGMVolume(float volume) {
  for (const EnvLayer& layer : m_listEnvBGMs) layer.source->SetVolume(volume);
}

void SoundManager::FadeInEnvBGM(const Clip& clip, float fromVolume, float toVolume, float second) {
  StartSequence(coFadeInEnvBGM(clip, fromVolume, toVolume, second));
}

void SoundManager::FadeOutEnvBGM(const Clip& clip, float toVolume, float second) {
  StartSequence(coFadeOutEnvBGM(clip, toVolume, second));
}

void SoundManager::PlayEnvBGMCrossFade(const Clip& oldClip, const Clip& newClip, float second) {
  // Both fades run at the same time, since each layer has a source of its own.
  FadeOutEnvBGM(oldClip, 0, second);
  FadeInEnvBGM(newClip, 0, 1, second);
}

SoundManager::EnvLayer* SoundManager::FindLayer(const Clip& clip) {
  const auto found =
      std::ranges::find_if(m_listEnvBGMs, [&](const EnvLayer& layer) { return layer.source->Clip() == clip; });
  return found == m_listEnvBGMs.end() ? nullptr : &*found;
}

Sequence SoundManager::coFadeInEnvBGM(Clip clip, float fromVolume, float toVolume, float second) {
  PlayEnvBGM(clip, fromVolume);
  const Ref<EnvLayer> layer = FindLayer(clip);
  if (!layer) co_return;
  co_await Fade(layer, layer->source, toVolume - fromVolume, second);
  // The layer may have been stopped during the fade, and its source may already play something
  // else from the pool.
  if (layer) layer->source->SetVolume(toVolume);
}

Sequence SoundManager::coFadeOutEnvBGM(Clip clip, float toVolume, float second) {
  const Ref<EnvLayer> layer = FindLayer(clip);
  if (!layer) co_return;
  co_await Fade(layer, layer->source, toVolume - layer->source->Volume(), second);
  // The layer is stopped whatever toVolume was: a fade to 0.3 ends in silence.
  if (layer) StopEnvBGM(clip);
}

void SoundManager::StopEnvBGM(const Clip& clip) {
  std::erase_if(m_listEnvBGMs, [&](const EnvLayer& layer) { return FreeIfHolding(*layer.source, clip); });
}

void SoundManager::StopEnvBGMs() {
  for (const EnvLayer& layer : m_listEnvBGMs) FreeSource(*layer.source);
  m_listEnvBGMs.clear();
}

// Everything at once

void SoundManager::SetOptionValue(DataType type, bool enable) {
  if (type == DataType::SoundVoiceEffects) {
    m_bPlaySE = enable;
    for (const SoundData& sound : m_listActivated) sound.source->SetMute(!enable);
    for (AudioSource* source : m_listLoopClips) source->SetMute(!enable);
  } else if (type == DataType::InGameMusic) {
    m_bPlayIngameBGM = enable;
    // Outside a match just the flag is stored; PlayEnvBGM asks GetBGMValue when it starts a layer.
    if (!IsInGameState) return;
    for (const EnvLayer& layer : m_listEnvBGMs) layer.source->SetMute(!enable);
  } else if (type == DataType::LobbyMusic) {
    m_bPlayOutgameBGM = enable;
    if (!IsInGameState && m_sourceBGM) m_sourceBGM->SetMute(!enable);
  }
}

void SoundManager::SetTotalVolume(float volume) {
  m_totalVolume = volume;
  // Volumes are replaced, not scaled: a clip started at 0.3 jumps to the new value.
  for (const SoundData& sound : m_listActivated) sound.source->SetVolume(volume);
  SetEvnBGMVolume(volume);
  if (m_sourceBGM) m_sourceBGM->SetVolume(volume);
}

void SoundManager::StopAll() {
  // The next PlayClip starts the timer again. Music is not touched here; StopBGM ends it.
  CancelInvoke(&SoundManager::IvkUpdateSource);
  for (const SoundData& sound : m_listActivated) FreeSource(*sound.source);
  m_listActivated.clear();
  StopEnvBGMs();
  for (AudioSource* source : m_listLoopClips) FreeSource(*source);
  m_listLoopClips.clear();
  // Everything stops as a play ends, and the screen after it plays its own sounds.
  Speakers::Current().ForgetDecoded();
}
