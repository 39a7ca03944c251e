#pragma once

#include <string>

#include "core/ref.h"
#include "engine/scene/component.h"

namespace orvane::lobby {

class SeasonInfoDialog;
class SeasonInfoPage;

/// A small part of a page of the season presentation that gives it music, a wait or sounds. A page finds its add-ons
/// among its own children when it is prepared, and tells them as it opens and closes.
class SeasonInfoAddon : public Component {
 public:
  virtual void Initialize(SeasonInfoDialog& dialog, SeasonInfoPage& page);
  virtual void OnOpenPage() {}
  virtual void OnClosePage() {}

 protected:
  /// The music belongs to the presentation only when it follows a season change; a replay leaves the lobby's alone.
  bool isSeasonChange() const;

 private:
  Ref<SeasonInfoDialog> m_dialog;
};

/// The page's own music, from its opening on.
class SeasonInfoAddonOpenPlayBGM final : public SeasonInfoAddon {
 public:
  explicit SeasonInfoAddonOpenPlayBGM(std::string bgmName) : _bgmName(std::move(bgmName)) {}
  void OnOpenPage() override;

 private:
  std::string _bgmName;
};

/// Silence when the page closes.
class SeasonInfoAddonCloseStopBGM final : public SeasonInfoAddon {
 public:
  void OnClosePage() override;
};

/// How long the page stays before a tap may leave it.
class SeasonInfoAddonSkipTime final : public SeasonInfoAddon {
 public:
  explicit SeasonInfoAddonSkipTime(float skipTime) : _skipTime(skipTime) {}
  void Initialize(SeasonInfoDialog& dialog, SeasonInfoPage& page) override;

 private:
  float _skipTime;
};

/// Plays the sounds that the presentation's animation names at its moments.
class SeasonInfoAddonAnimationEvent final : public SeasonInfoAddon {
 public:
  void OnAniSoundPlay(const std::string& soundName) const;

 private:
  void OnCreated() override;
};

}  // namespace orvane::lobby
