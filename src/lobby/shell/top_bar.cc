/*
 * Builds the bar with the profile, the wallet and the money counters, and fills it from the
 * account. Refresh redraws it all at once, whereas the hooks change single parts while rewards are
 * played. Gold and gems each remember the amount drawn, so a flying reward can raise it apart from
 * the balance, and ShowMoney brings both back to the account's figures.
 */
#include "lobby/shell/top_bar.h"

#include "client/account/account_sprites.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "lobby/profile/profile_ui.h"
#include "lobby/rewards/flourishes.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/player_info_table.h"

namespace orvane::lobby {
namespace {

constexpr float kExpSparkReach = 70;
constexpr float kExpFlashScale = 1.12f;

// An item that the table lacks gives an empty sprite.
Sprite CurrencyIcon(tables::ItemType type) {
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(type);
  return item ? SpriteOf(item->atlasName, item->atlasImageName) : Sprite();
}

}  // namespace

void TopBar::Build(theme::Kit& ui, Action onOptions) {
  ui.Root().Name("TopBar").Anchor(ui::kTop).FillWidth().Height(kHeight);
  ui.Row().Padding(theme::kMargin, 0).Gap(theme::kGap).Holds([&] {
    BuildProfile(ui);
    ui.Spacer();
    m_stone = ui.Embed<LobbyStone>();
    m_diamond = ui.Embed<LobbyDiamond>();
    Gold.pill = ui.CurrencyPill(CurrencyIcon(tables::ItemType::Gold)).Name("Gold");
    Gem.pill = ui.CurrencyPill(CurrencyIcon(tables::ItemType::Cash)).Name("Gem");
    ui.IconButton("⚙️", 76).Name("Options")->onClick.Add(onOptions);
  });
}

void TopBar::BuildProfile(theme::Kit& ui) {
  // The player's own profile opens from their picture and name, which stand out by their edge.
  ui::Item plate = ui.Row()
                       .Name("Profile")
                       .Background(theme::Edged(theme::kReadout, theme::kEdgeColor))
                       .Size(440, 98)
                       .Padding(14, 0, 20, 0)
                       .Gap(theme::kGap);
  plate.OnClick(this, [] { ProfileUI::DoModal(MyAccount().playerCode); });
  plate.Holds([&] {
    UserImage = ui.Portrait(72);
    ui.Column().Grow().Gap(8).Holds([&] {
      ui.Row().Gap(10).Holds([&] {
        NickName = ui.Label(theme::Left(theme::kStrong)).Literal().OneLine().Grow();
        Level = ui.Label(theme::kSmall).OneLine();
      });
      ExpSlider = ui.ProgressBar(theme::kOwnColor, 26).Name("Exp").LabelInto(m_expText);
      ui.Within(*ExpSlider->node(),
                [&] { m_expSparks = AddSparks(ui, kExpSparkReach, theme::kOwnColor).Name("ExpSparks"); });
    });
  });
}

// Each hook pairs an owner with its function: the bar itself, or the wallet widget that plays the
// animation. Build must run first, since it makes those widgets.
void TopBar::ConnectHooks(LobbyHooks& hooks) {
  hooks.PlayResourceParticle = {this, [this](tables::ItemType type) { CounterOf(type).pill->Flash(); }};
  hooks.PlayExpParticle = {this, [this] {
                             Replay(m_expSparks);
                             theme::Flash(ExpSlider->node(), kExpFlashScale);
                           }};
  hooks.AddShownMoney = {this, &TopBar::AddShownMoney};
  hooks.ShowExpBar = {this, [this](float fill) { ExpSlider->SetValue(fill); }};
  hooks.ShowLevelText = {this, [this](const std::string& text) { Level->SetText(text); }};
  hooks.ShowStoneGain = {m_stone, &LobbyStone::ShowGainAnimation};
  hooks.ShowDiamondGain = {m_diamond, &LobbyDiamond::ShowGainAnimation};
  hooks.ShowStoneExchange = {m_stone, &LobbyStone::ShowExchangeAnimation};
}

void TopBar::Refresh() {
  const UserAccountData& account = MyAccount();
  UserImage->Set(GetProfileIconSprite(account.titleIcon));
  NickName->SetText(account.nickName);
  const bool isHighest = account.level == UserAccount::maxLevel();
  Level->SetText(Etc("MainMenuProfileLevelText", isHighest ? Etc("CollectionLabelTextMax") : ToText(account.level)));
  ShowMoney();
  m_diamond->UpdateData();
  m_stone->UpdateData();
  ExpDataUpdate();
}

// Shows the progress inside the current level. The next level's totalExp less its exp is where
// this level begins: with totalExp 300, exp 100 and SaveExp 250, earned is 50 and the bar stands
// half full.
void TopBar::ExpDataUpdate() {
  const tables::PlayerLevel* next = Tables().playerInfoTable().FindPlayerInfo(MyAccount().level + 1);
  // The highest level has no next row, so the bar is emptied and its text cleared.
  if (!next) {
    ExpSlider->SetValue(0);
    m_expText->SetText("");
    return;
  }
  const int32_t earned = std::max(UserData().characterData.SaveExp - next->totalExp + next->exp, 0);
  ExpSlider->SetValue(InverseLerp(0, static_cast<float>(next->exp), static_cast<float>(earned)));
  m_expText->SetText(Etc("MainMenuProfileExpText", earned, next->exp));
}

void TopBar::ShowMoney() {
  Gold.Show(UserData().moneyData.gold);
  Gem.Show(UserData().moneyData.gems);
}

// Adds to the amount drawn, not to the account. Types other than Gold and Gem change nothing.
void TopBar::AddShownMoney(ResourceEffectType type, int32_t amount) {
  if (type == ResourceEffectType::Gold) Gold.Show(Gold.shown + amount);
  if (type == ResourceEffectType::Gem) Gem.Show(Gem.shown + amount);
}

void TopBar::RefreshResourceCount(tables::ItemType type, int64_t amount) {
  StartRoutine(RefreshResourceCounting(type, amount));
}

// The account must hold the gain already, since the count starts at the balance less the amount.
// With a balance of 500 and a gain of 200 it starts at 300 and stands at 400 after half a second.
Routine TopBar::RefreshResourceCounting(tables::ItemType type, int64_t amount) {
  constexpr float kSeconds = 1;
  constexpr float kChimeSeconds = 0.05f;
  ShowMoney();
  float sinceChime = 0;
  for (float elapsed = 0; elapsed < kSeconds; elapsed += DeltaTime()) {
    // Read anew on each frame, so a balance that changes meanwhile moves the count along.
    const int64_t before = UserData().moneyData.GetMoneyAmount(type) - amount;
    CounterOf(type).Show(before + ToInt<int64_t>(static_cast<double>(amount) * elapsed / kSeconds));
    sinceChime += DeltaTime();
    // Limits the sound and the flash to one in a little over 0.05 seconds: with frames of 0.02
    // seconds they come on every third.
    if (sinceChime > kChimeSeconds) {
      sinceChime = 0;
      PlaySFX(type == tables::ItemType::Cash ? "reward_take_gem_01" : "reward_take_coin");
      CounterOf(type).pill->Flash();
    }
    co_await NextFrame();
  }
  // The loop ends without drawing the full second, so the exact balance is set here.
  ShowMoney();
}

}  // namespace orvane::lobby
