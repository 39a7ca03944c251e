#pragma once

#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"

namespace orvane::protocol {
struct SC_GUILDSHOP_BUY_BUFFPACK;
}

namespace orvane::lobby {

class GuildBuffDialog;
class GuildMainDialog;

/// One buff of a list: offered, in the running pack, or in the catalogue.
class GuildBuffDialogItem final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/GuildBuffDialogItem";

  void Build(theme::Kit& ui);
  void SetData(uint32_t buffShopId, GuildBuffDialog* dialog, bool info, bool buyPower, bool buyPack);
  void OnClickBuffItemCheck(const std::vector<uint32_t>& selection, bool fullSlot);
  void OnClickGuildBuff();
  uint32_t buffId = 0;

 private:
  Ref<ui::Image> IconImage;
  Ref<ui::Label> BuffTitle;
  Ref<ui::Label> BuffContent;
  Ref<ui::Label> BuffPrice;
  Ref<Node> On;
  Ref<Node> Dimd;
  Ref<ui::Button> m_buttonUI;
  bool m_info = false;
  bool m_buy = false;
  bool m_buyPower = false;
  Ref<GuildBuffDialog> _guildBuffDialog;
};

/// What the buff dialog and the catalogue share: sections of buff rows under one parent.
class GuildBuffListScroll : public DialogBase {
 protected:
  void GuildBuffList(bool info, GuildBuffDialog* dialog, const std::vector<uint32_t>& buyBuffList, bool buyPower);
  void GuildBuffListReset();
  /// A section with a title, or none when the title is empty.
  Ref<ui::Layout> AddSection(const std::string& title);
  void AddBuffRow(Ref<ui::Layout> section, uint32_t shopId, GuildBuffDialog* dialog, bool info, bool buyPower,
                  bool buyPack);
  void AddGroupRows(Ref<ui::Layout> section, uint32_t groupId, GuildBuffDialog* dialog, bool info, bool buyPower,
                    bool buyPack);

  Ref<ui::Layout> BuffParentContent;
  Ref<ui::ScrollView> Scroll;
  bool m_setList = false;
  std::vector<Ref<GuildBuffDialogItem>> m_loadGuildBuffItem;
};

/// The guild's buff packs: the leaders choose up to the rank's slots, one of a category, and buy them together.
class GuildBuffDialog final : public GuildBuffListScroll {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/GuildBuffDialog";
  static constexpr int kSlots = 4;

  static GuildBuffDialog* DoModal(GuildMainDialog* dialog);
  void Build(theme::Kit& ui);
  void onclickDialogBuffListEvent(uint32_t buffId);
  void OnClickGuildBuffBuy();
  void OnClickGuildBuffListRemove(int slot);
  void OnClickBuffInfo();

 private:
  struct GuildBuffIcon {
    Ref<Node> Lock;
    Ref<Node> Active;
    Ref<Node> BuffSlotIn;
    Ref<ui::Image> BuffImage;
  };

  void SetData(GuildMainDialog* dialog);
  void GuildBuffDialogInit();
  void GuildBuffIconActive(uint32_t selectedId);
  void GuildBuffBuyButton();
  Routine BuffTime();
  /// Holds a list that was built anew at its top while its rows settle.
  Routine ScrollReset();
  void OnGuildBuffBuy(const Response<protocol::SC_GUILDSHOP_BUY_BUFFPACK>& response);

  Ref<ui::Label> GuildCoin;
  std::vector<GuildBuffIcon> GuildBuffIconAddList;
  Ref<Node> BuyActive;
  Ref<Node> ConditionActive;
  Ref<ui::Label> BuffLimitText;
  Ref<ui::Label> BuffLimitDescText;
  Ref<ui::Label> BuffSelectCost;
  Ref<ui::Button> m_buyButton;
  int m_unLockSlot = 0;
  int64_t m_guildPoint = 0;
  int64_t m_buyBuffTime = 0;
  bool m_buffBuyPower = false;
  bool m_buyBuff = false;
  RoutineHandle m_timeCoroutine;
  RoutineHandle m_scrollReset;
  std::vector<uint32_t> m_buyBuffIdList;
  Ref<GuildMainDialog> m_guildMainDialog;
};

/// What the buffs do, and the catalogue of those that each band of guild ranks is offered.
class GuildBuffInfoDialog final : public GuildBuffListScroll {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/GuildBuffInfoDialog";
  enum class TabType { INFO, BUFFLIST };

  static GuildBuffInfoDialog* DoModal(TabType tab);
  void Build(theme::Kit& ui);
  void OnClickTab(int tab);

 private:
  void SetData(TabType tab);

  std::vector<Ref<ui::Toggle>> m_tabs;
  Ref<Node> m_infoPage;
};

/// Says how a locked slot of the buff dialog is opened.
class GuildBuffUnlockSlotDescDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/GuildBuffUnlockSlotDescDialog";

  static GuildBuffUnlockSlotDescDialog* DoModal(int slot);
  void Build(theme::Kit& ui);

 private:
  Ref<ui::Label> m_text;
};

}  // namespace orvane::lobby
