#pragma once

#include "client/theme/kit.h"

namespace orvane::tables {
struct CharacterInfo;
struct MapSpecificData;
}  // namespace orvane::tables

namespace orvane::match {

class TimeSlider;

/// A line of guidance in the middle of the screen.
class GameMessageInformUi final : public Component {
 public:
  /// It fades in after `firstHideTime`. With `anim` it then pulses until it is hidden, and else goes by itself.
  void ShowMessage(std::string_view text, bool anim, float firstHideTime);
  void ModifyMessageText(std::string_view text) { textUi->SetText(text); }
  void HideMessage();
  /// Lets something in front of it be read. It fades and pulses on behind, and comes back as it stands.
  void StandAside(bool aside) { m_aside->SetAlpha(aside ? 0 : 1); }

  void Build(theme::Kit& ui);

 private:
  Routine CorShow(bool anim, float firstHideTime);

  Ref<ui::Label> textUi;
  Ref<ui::Group> canvasGroup;
  Ref<ui::Group> m_aside;
  Tween fadingSeq;
};

/// The monster that is being fought, and the time left to pick a card against it.
class MonsterStatBarUi final : public Component {
 public:
  Ref<TimeSlider> timeSlider;

  /// The map's value, if it has one, is the monster's strength.
  void Show(const tables::CharacterInfo& monsterInfo, const tables::MapSpecificData* mapSpecificData);
  void Pause();
  /// After a lost fight it first says so.
  void Hide(bool success);

  void Build(theme::Kit& ui);

 private:
  Ref<theme::Portrait> monsterIconUi;
  Ref<ui::Label> monsterNameUi;
  Ref<ui::Label> monsterApUi;
  Ref<Node> MissText;
};

}  // namespace orvane::match
