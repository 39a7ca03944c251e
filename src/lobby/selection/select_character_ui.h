#pragma once

#include <cstdint>

#include "client/widgets/scroll_ui_manager.h"
#include "lobby/selection/picker_parts.h"

namespace orvane::match {
class SkinAbilityUI;
}
namespace orvane::tables {
struct CharacterInfo;
struct CharacterSkin;
}  // namespace orvane::tables

namespace orvane::lobby {

/// The carousel of one hero's skins.
class SelectCharacterSkinScroll final : public ScrollUIManager {
 public:
  /// It has come to rest on this skin.
  Callback<void(uint32_t skinId)> onSelectSkin;

  /// Lists the skins of this one's hero, and starts on it. It hides when there is nothing to choose.
  void SkinDataInit(const tables::CharacterSkin& shown);

  void Build(theme::Kit& ui);

 private:
  void SendMessageFromButton(int buttonIndex) override;
  void OnSkinTapped(uint32_t skinId);

  ChoiceTiles skinUIButton;
};

/// The hero panel. Any hero can be looked at; one that is owned becomes the choice, and a second tap confirms it.
class SelectCharacterUi final : public Component {
 public:
  /// Another hero or skin is being shown.
  Signal<const tables::CharacterSkin&> onSelectCharacter;
  // With the index of the slot, from 0.
  Signal<int32_t> onSelectSkill;
  Signal<int32_t> onSelectItem;
  Signal<uint32_t /*heroId*/> onClickAbility;
  /// The screen area between the facts and the list, in which touches act on the hero of the stage. Raised once, when
  /// the panel first opens.
  Signal<const Rect&> onTouchRect;
  Signal<> onDone;

  void InitSelectCharacter(uint32_t skinId);
  /// Goes back from a hero or skin that is not owned to the choice, and stores that for the next match.
  void Commit();

  /// Null only for an account without any hero.
  const tables::CharacterSkin* chosenSkin() const;
  uint32_t shownHeroId() const;

  void Build(theme::Kit& ui);

 private:
  void OnCreated() override;
  void OnDisabled() override { CharacterClick = false; }
  void BuildFacts(theme::Kit& ui);
  void OnHeroTapped(uint32_t heroId);
  void OnSelectCharacter(uint32_t skinId);
  void OnSelectSkin(uint32_t skinId);
  /// Offers the skin room on the skin shown, to come back here.
  void OnClickSkinRoom();
  void Refresh();
  void RefeshInfoView(const tables::CharacterInfo& hero);
  void RefeshSkillView(const tables::CharacterInfo& hero);
  void RefreshEquipView(const tables::CharacterInfo& hero);
  void UpdateSkinAbility();

  uint32_t SaveSelectedSkinID = 0;
  const tables::CharacterSkin* m_shownSkin = nullptr;
  /// The chosen hero has just been tapped, so another tap on them confirms.
  bool CharacterClick = false;

  Ref<Node> touchRect;
  Ref<Node> characterSelectBtnsRoot;
  ChoiceTiles m_heroTiles;
  Ref<GradeTag> HeroLevel;
  Ref<ui::Label> nameUi;
  Ref<theme::Amount> apUi;
  Ref<theme::Amount> hpUi;
  Ref<theme::Amount> coinUi;
  Ref<ui::Label> heroContent;
  Ref<match::SkinAbilityUI> skinAbilityUI;
  AbilitySlots HeroSkill;
  AbilitySlots HeroEquip;
  Ref<SelectCharacterSkinScroll> scrollUIManager;
};

}  // namespace orvane::lobby
