#pragma once

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/AttachedSoundData.h"
#include "core/ComponentSingleton.h"
#include "core/LocalData.h"

class AudioClip;
class AudioSource;

// Every sound of the game goes through here, by its id or as a clip. An id without a clip is never an error.
class SoundManager final : public ComponentSingleton<SoundManager> {
 public:
  using Clip = std::shared_ptr<AudioClip>;

  Clip GetAudioClip(AttachedSoundData data) const;

  // One-shot effects: they overlap and cannot be stopped.
  void PlaySE(AttachedSoundData data);
  void PlaySE(AttachedSoundData data, float delay);
  void PlaySE(const Clip& clip);
  void PlaySE(const Clip& clip, float volume);
  // The back sound for a button whose name says that it leaves, else the plain one.
  void PlayBtnSE(const SceneObject* go);
  void PlayBtnSE(const SceneObject& go) { PlayBtnSE(&go); }

  // Single clips, which can be stopped.
  void PlayClip(AttachedSoundData data);
  void PlayClip(const Clip& clip);
  void PlayClip(const Clip& clip, float volume);
  void StopClip(AttachedSoundData data);
  void StopClip(const Clip& clip);
  void StopClip(const std::vector<AttachedSoundData>& ids);
  void StopClip(const std::vector<Clip>& clips);
  void StopFadeOutClip(AttachedSoundData data, float fadeTime);

  // Looping effects. Starting one twice plays it twice.
  void PlayLoopClip(AttachedSoundData data);
  void PlayLoopClip(AttachedSoundData data, float volume);
  void PlayLoopClip(const Clip& clip, float volume);
  bool IsPlayingLoopClip(AttachedSoundData data) const;
  bool IsPlayingLoopClip(const Clip& clip) const;
  void StopLoopClip(AttachedSoundData data);
  void StopLoopClip(const Clip& clip);

  // Music. Playing the current clip again changes neither its position nor its volume.
  void PlayBGM(AttachedSoundData data, float volume);
  void PlayBGM(const Clip& clip);
  void PlayBGM(const Clip& clip, float volume);
  void FadeInBGM(const Clip& clip, float fromVolume, float toVolume, float second);
  void FadeOutBGM(const Clip& clip, float toVolume, float second, bool isStopBgm);
  void PlayBGMCrossFade(const Clip& oldClip, const Clip& newClip, float second);
  void StopBGM();
  bool IsPlayBGM() const;
  Clip GetCurrentBGMClip() const;
  AudioSource* GetSourceBGM() const;
  // The music option that applies now.
  bool GetBGMValue() const { return IsInGameState ? m_bPlayIngameBGM : m_bPlayOutgameBGM; }

  // Layers of looping ambience.
  void PlayEnvBGM(const Clip& clip);
  void PlayEnvBGM(const Clip& clip, float volume);
  void SetEvnBGMVolume(float volume);
  void FadeInEnvBGM(const Clip& clip, float fromVolume, float toVolume, float second);
  void FadeOutEnvBGM(const Clip& clip, float toVolume, float second);
  void PlayEnvBGMCrossFade(const Clip& oldClip, const Clip& newClip, float second);
  void StopEnvBGM(const Clip& clip);
  void StopEnvBGMs();

  void SetOptionValue(LocalData::DataType type, bool enable);
  void SetTotalVolume(float volume);
  // Leaves the music, the one-shots and the delayed effects.
  void StopAll();

  bool IsInGameState = false;

 private:
  struct SoundData {
    Ref<AudioSource> source;
    float length = 0;
    float start_time = 0;
  };
  struct ClipDelay {
    Clip clip;
    float delay = 0;
  };
  // A fade holds the layer, not its source: the source may go on to play something else.
  struct EnvLayer : Trackable {
    Ref<AudioSource> source;
  };

  void OnAwake() override;
  void LoadSoundList();
  void LoadDefault();

  AudioSource& StartPooled(const Clip& clip, float volume, bool loop, bool isHeard);
  void FreeSource(AudioSource& source);
  bool FreeIfHolding(AudioSource& source, const Clip& clip);
  EnvLayer* FindLayer(const Clip& clip);

  void PlaySE_Delay();
  void IvkUpdateSource();

  Sequence coFadeInBGM(Clip clip, float fromVolume, float toVolume, float second);
  Sequence coFadeOutBGM(float toVolume, float second, bool isStopBgm);
  Sequence coChangeBGM(Clip newClip, float second);
  Sequence coFadeInEnvBGM(Clip clip, float fromVolume, float toVolume, float second);
  Sequence coFadeOutEnvBGM(Clip clip, float toVolume, float second);
  Sequence coStopFadeOutClip(Clip clip, float fadeTime);

  Ref<AudioSource> m_sourceSE;
  Ref<AudioSource> m_sourceBGM;
  std::vector<SoundData> m_listActivated;
  std::deque<Ref<AudioSource>> m_queueSourcePool;
  std::list<EnvLayer> m_listEnvBGMs;
  std::vector<Ref<AudioSource>> m_listLoopClips;
  std::vector<ClipDelay> m_listDelayClips;
  Clip m_defaultBtnClip;
  Clip m_defaultBtnCloseClip;
  float m_totalVolume = 1;
  std::map<std::string, std::string> m_dicSoundPath;
  mutable std::set<std::string> m_unreadable;  // clips that did not read, and are silence from then on
  bool m_bPlaySE = true;
  bool m_bPlayIngameBGM = true;
  bool m_bPlayOutgameBGM = true;

  COMPONENT(SoundManager, Component);
};
