#pragma once

#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "core/enum.h"

namespace orvane::protocol {
struct SC_UPGRADE_UNIT;
}
namespace orvane::tables {
struct CharacterInfo;
struct CharacterSkin;
struct CharacterUpgrade;
}  // namespace orvane::tables
namespace orvane::inline client {
struct UserCharacterItem;
}

namespace orvane::lobby {

class GradeTag;

class CollectionCharacterPopup;

/// The grade tab of the hero popup: the grade-up with its price, what the next grade brings, and the three skills with
/// the grades that open them. The first grade-up unlocks the hero.
class CollectionCharacterPopupSkill final : public Component {
 public:
  ORVANE_NESTED_ENUM(UpgradeType, int32_t, AddHP, AddAP, AddCoin, EnableSkillSlot, ActiveSkillSlot);

  /// One thing that the next grade raises, by how much.
  struct Gain {
    UpgradeType type;
    int32_t value;
  };
  /// What grows from one grade row to the next, in the order of the gain list; without a current row the hero starts
  /// from nothing but one active skill.
  static std::vector<Gain> GenerateUpgradeTypeList(const tables::CharacterUpgrade* current,
                                                   const tables::CharacterUpgrade& next);

  void Build(theme::Kit& ui, CollectionCharacterPopup& popup);
  void SkillDataInit(bool levelUp);
  void OnClickLevelUpgrade();
  void HeroUpgradeEffect(int32_t grade);

 private:
  struct GainEntry {
    Ref<Node> root;
    Ref<ui::Image> icon;
    Ref<ui::Label> text;
  };
  struct SkillEntry {
    Ref<ui::Image> icon;
    Ref<ui::Label> name;
    Ref<ui::Label> desc;
    Ref<Node> lock;
    Ref<Node> edge;
    Ref<Node> effect;
  };

  void UpdateSaleEvent();
  void CharacterAbilityIcon(int32_t grade);
  void CharacterSkillIcon(int32_t grade, bool levelUp);
  void OnHeroUpgrade(const Response<protocol::SC_UPGRADE_UNIT>& response);

  Ref<CollectionCharacterPopup> CharacterPopup;
  int32_t m_levelUpSkillSlot = 0;
  bool _isDiscount = false;
  int32_t _discountPrice = 0;

  Ref<ui::Button> CharUpgradeButton;
  Ref<ui::Label> ButtonText;
  Ref<Node> ButtonCostActive;
  Ref<ui::Label> ButtonCostText;
  Ref<Node> ButtonGlowActive;
  Ref<ui::Label> Sale;
  std::vector<GainEntry> CharUpgradeAbilityList;
  Ref<Node> m_topGradeMarker;
  Ref<ui::Layout> CharAbilityGroup;
  std::vector<SkillEntry> CharSkillList;
  Ref<Node> CharacterUpgradeEffectActive;
};

/// The equipment tab of the hero popup: the hero's three pieces, each with its grade, pieces and upgrade, and the way
/// to the limit break.
class CollectionCharacterPopupEquip final : public Component {
 public:
  void Build(theme::Kit& ui, CollectionCharacterPopup& popup);
  void EquipDataInit(bool levelUp);
  /// `slot` counts from 1.
  void OnClickEquipUpgrade(int32_t slot);
  void OnClickTranscendense();

 private:
  struct Slot {
    Ref<ui::Image> image;
    Ref<ui::Image> lockImage;
    Ref<ui::Label> name;
    Ref<ui::Label> content;
    Ref<ui::Label> pieceCount;
    Ref<ui::Slider> pieceSlider;
    Ref<ui::Button> button;
    Ref<ui::Label> buttonText;
    Ref<Node> costActive;
    Ref<ui::Image> costIcon;
    Ref<ui::Label> costText;
    Ref<Node> maxUpgradeActive;
    Ref<Node> buttonEffect;
    Ref<Node> flash;
  };

  void EquipIconInit(bool levelUp);
  void EquipContentInit();
  void UpdateTranscendense(bool levelUp);
  void OnEquipUpgrade(const Response<protocol::SC_UPGRADE_UNIT>& response);
  void AfterChange(bool levelUp);

  Ref<CollectionCharacterPopup> CharacterPopup;
  bool m_lockActive = false;
  int32_t m_equipUpgradeSlot = 0;
  std::vector<Slot> m_slots;
  Ref<Node> m_transcendense;
  Ref<Node> m_transcendenseFx;
};

/// The skin tab of the hero popup: the hero's skins, owned or not, each a way into the skin room.
class CollectionCharacterPopupSkin final : public Component {
 public:
  void Build(theme::Kit& ui, CollectionCharacterPopup& popup);
  void SkinDataInit();
  void OnClickSkinRoom();

 private:
  Ref<CollectionCharacterPopup> CharacterPopup;
  Ref<Node> SkinParent;
};

/// One skin of the skin tab; an empty one fills the last row.
class CollectionCharacterSkinItem final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/CollectionCharacterSkinItem";

  void Build(theme::Kit& ui);
  void SetItem(CollectionCharacterPopup& popup, const tables::CharacterSkin* skin);
  void OnClick();

 private:
  const tables::CharacterSkin* m_charSkin = nullptr;
  Ref<CollectionCharacterPopup> m_dialog;
  Ref<ui::Image> _heroImage;
  Ref<ui::Label> _heroName;
  Ref<Node> _unlockSkin;
};

/// The hero detail popup: the header with the hero's picture, grade, pieces and stats, and the tabs of its grade,
/// equipment, skins and story. It hides while the skin room is open and comes back on the skin tab.
class CollectionCharacterPopup final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/CollectionCharacterPopup";
  static constexpr int32_t kTabCount = 4;
  static constexpr float kSoundDelaySeconds = 1.3f;

  static CollectionCharacterPopup* DoModal(uint32_t heroId);
  void Build(theme::Kit& ui);

  void SetData(uint32_t heroId);
  /// Draws the header again from the account.
  void CharInit(bool levelUp = false);
  void OnClickTab(int32_t index);
  void OnClickAbility();
  void OnSoundPlay(float waitSeconds, int32_t soundIndex);
  /// Shows the equipment opening up, then turns to the equipment tab.
  void CharEquipUnlockEffect(Ref<Node> upgradeEffect);
  /// Opens the skin room on the skin, and comes back here.
  void OpenSkinRoom(uint32_t skinId);

  uint32_t CharId = 0;
  int32_t CharLevel = 0;
  const tables::CharacterInfo* CharInfoTable = nullptr;
  const tables::CharacterUpgrade* NextCharacterUpgradeTable = nullptr;
  std::shared_ptr<UserCharacterItem> UserCharacterItem;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  Routine CorEquipUnlock(Ref<Node> upgradeEffect);

  int32_t m_tabIdx = -1;

  Ref<ui::Image> CharImage;
  Ref<GradeTag> CharLevelImage;
  Ref<ui::Image> CharPieceIconImage;
  Ref<ui::Slider> CharPieceSlider;
  Ref<ui::Label> CharPieceText;
  Ref<ui::Label> CharNameText;
  Ref<theme::Amount> GoldText;
  Ref<theme::Amount> GemText;
  Ref<ui::Label> CharAp;
  Ref<ui::Label> CharHp;
  Ref<ui::Label> CharGold;
  Ref<ui::Label> LoreText;
  Ref<Node> NoticeCharUpgradeIcon;
  Ref<Node> NoticeEquipUpgradeIcon;
  std::vector<Ref<ui::Toggle>> CharTabUIList;
  std::vector<Ref<Node>> m_tabPanels;
  Ref<Node> CharEquipUnlockEffectActive;
  Ref<CollectionCharacterPopupSkill> CharacterSkill;
  Ref<CollectionCharacterPopupEquip> CharacterEquip;
  Ref<CollectionCharacterPopupSkin> CharacterSkin;
};

}  // namespace orvane::lobby
