#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"
#include "lobby/guild/guild_events.h"
#include "protocol/records/guild_party.h"
#include "tables/events/event_mode_table.h"

namespace orvane::lobby {

/// One hero and skin of the hero list: its portrait, and its attack and health in the event modes.
class PartyChangeHeroDialogItem : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/PartyChangeHeroDialogItem";

  void Build(theme::Kit& ui);
  void SetHeroImage(Sprite sprite, bool isGray);
  void SetName(const std::string& name);
  void SetAP(int32_t ap);
  void SetHP(int32_t hp);
  void SelectHero(bool isSelect);
  bool IsSelected() const { return m_isSelected; }
  /// The hero's picture, in the square that is framed while the hero is chosen.
  Node* portrait() const { return heroImage->node(); }

  Callback<void(PartyChangeHeroDialogItem&)> onClick;

 private:
  Ref<ui::Image> heroImage;
  Ref<Node> selectGlow;
  Ref<ui::Label> nameText;
  Ref<ui::Label> apText;
  Ref<ui::Label> hpText;
  bool m_isSelected = false;
};

/// The list from which the player picks the hero and skin to bring into the event modes: every owned skin of every
/// owned hero, strongest first, filtered by the kind of the hero's skill.
class PartyChangeHeroDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "UI/PartyChangeHeroDialog";
  static constexpr int32_t kTabCount = 5;

  /// What one entry of the list stands for.
  struct HeroCollectionData {
    uint32_t charId = 0;
    uint32_t skinId = 0;
    tables::EventModeTable::SkillType skillType{};
    int32_t skinGrade = 0;
    int16_t charGrade = 0;
    int32_t apSum = 0;
    int32_t hpSum = 0;
    int32_t totalStatPoint = 0;
  };

  static PartyChangeHeroDialog* DoModal(Action onClickHero, Action onCancel);

  void Build(theme::Kit& ui);
  void OnShowTweenEnd();
  void OnClickSkillTab(int32_t index);
  void OnClickHeroItem(PartyChangeHeroDialogItem& clickedItem);

  const std::vector<HeroCollectionData>& entries() const { return heroCollectionDataList; }
  const std::vector<Ref<PartyChangeHeroDialogItem>>& items() const { return partyChangeHeroItems; }

 private:
  void Initialize();
  void OnClickBackground();
  void OnHide() override { selectHeroCloseTimer.Stop(); }
  Routine CorCloseAfterPick();

  std::vector<Ref<PartyChangeHeroDialogItem>> partyChangeHeroItems;
  std::vector<Ref<ui::Toggle>> tabButtons;
  Ref<ui::Label> tabSkillDescText;
  Ref<Node> contentTm;
  Ref<ui::ScrollView> scrollRect;
  std::vector<HeroCollectionData> heroCollectionDataList;
  Action onClickHeroItem;
  Action onClickBackground;
  Ref<PartyChangeHeroDialogItem> selectedItem;
  RoutineHandle selectHeroCloseTimer;
  float selectHeroCloseTime = 0.4f;
};

/// A member's place in the waiting room of a party.
class PartyStandbyDialogItem final : public Component {
 public:
  static constexpr float kSize = 220;

  void Build(theme::Kit& ui);
  void SetItem(uint32_t skinId, const std::string& nickName);
  void SetHeroImage(uint32_t skinId);
  void SetEmpty();
  void FillSlot(bool isFill);
  void SetNameColor(Color color);
  void SetActiveChangeHero(bool setActive);
  bool isFilled() const { return m_isFilled; }
  const std::string& nickname() const;

  Action onClickHeroPortrait;

 private:
  Ref<ui::Image> heroImage;
  Ref<ui::Button> heroPortraitButton;
  Ref<ui::Label> playerNickText;
  Ref<Node> emptySlotBundle;
  Ref<Node> filledSlotBundle;
  Ref<Node> changeHeroIcon;
  bool m_isFilled = false;
};

/// The waiting room of a party for an event mode: the members, the host's start once there are two, and the time
/// after which the party is given up.
class PartyStandbyDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "UI/PartyStandbyDialog";
  static constexpr int32_t kSlotCount = 4;

  using Member = protocol::GuildPartyMember;

  /// The caller finishes the set-up, and shows it.
  static PartyStandbyDialog* DoModal(Action onCancel);

  void Build(theme::Kit& ui);
  bool BackKeyAction() override { return true; }
  void InitHost(Action onStart, uint32_t skinId, const std::string& nickName);
  void SetCanStart(bool canStart);
  /// `partyOpenTime` is in ticks on the server's clock.
  void InitTimer(int64_t partyOpenTime);
  void UpdatePlayers(uint64_t masterId, uint64_t myPlayerCode, const std::vector<Member>& members);
  void UpdateSkins(const std::vector<Member>& members);

  bool canStart() const { return m_canStart; }
  const PartyStandbyDialogItem& slot(size_t index) const { return *partyStandbyPlayerUIItems.at(index); }

 private:
  void Initialize(Action cancel);
  void OnEnabled() override;
  void OnDisabled() override;
  void OnHide() override;
  void OnPressedStartMatchButton();
  void OnPressedCancelButton();
  void OnClickGuildChatDialog();
  void GuildChatBadgeActive(const events::GuildChatBadge& event);
  void PopupChangeHeroDialog();
  Routine CorCountdown(int64_t partyOpenTime);

  std::vector<Ref<PartyStandbyDialogItem>> partyStandbyPlayerUIItems;
  Ref<Node> startButtonCG;
  Ref<Node> timerBundle;
  Ref<ui::Label> timeText;
  Ref<Node> ChatBadgeActive;
  bool isHost = false;
  bool m_canStart = false;
  Action onStart;
  Action onCancel;
  RoutineHandle timerCoroutine;
  Ref<PartyChangeHeroDialog> partyChangeHeroDialog;
};

}  // namespace orvane::lobby
