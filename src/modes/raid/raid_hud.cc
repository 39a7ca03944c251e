/*
 * Builds the raid's battle HUD and its load screen in code, and drives them with numbers that the
 * battle pushes in. InitMonsterHp has to come before any other call of SetBossHp, since it sets
 * how much health one line of the bar stands for; each hit then moves the bar, its trail and the
 * running total. At the end SetResultData stores the figures, and ShowResult opens the panel and
 * counts the points up, either straight away or from the button under the victory banner. The load
 * screen fills its hero rows and its tip once, from the selected heroes and the tables.
 */
#include "modes/raid/raid_hud.h"

#include <cmath>

#include "client/account/account_sprites.h"
#include "client/account/social/guild_boss_raid_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "client/toolbox/timed_calls.h"
#include "core/lists.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween_player.h"
#include "engine/scene/chance.h"
#include "engine/scene/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "match/hud/widgets/counters.h"
#include "match/view/followers.h"
#include "modes/raid/raid_fighter.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/text_table.h"

namespace orvane::modes {
namespace {

constexpr float kRaidExitDelay = 0.1f;
constexpr float kRaidHpBarWidth = 760;
constexpr float kRaidHpBarHeight = 34;
constexpr float kHudPercent = 0.01f;
constexpr Vec2 kRaidBossPanelOffset{0, 60};
/// The boss's numbers stack up from its head and fade out where the bar begins, rather than cross the boss's name.
constexpr float kBossNumbersMargin = 124;
// Has to stay above 0.6: the banner holds full opacity from 0.25 s until 0.35 s before this end,
// and the keys must keep their order.
constexpr float kIntroBannerSeconds = 1.5f;
constexpr float kWinSeconds = 0.5f;
// Also the wait before the points count up, as CorStackRankingPoint reads it back from the
// particle system.
constexpr float kResultBurstSeconds = 0.6f;

// Colours the filled part alone. The rest of the bar is built clear, so the layer behind shows
// through where health is gone.
void TintRaidBar(ui::Slider& slider, Color color) {
  if (ui::Box* fill = slider.fill()) {
    if (auto* image = fill->node()->Get<ui::Image>()) image->SetColor(color);
  }
}

// "1,234", and nothing at all for 0.
std::string RaidThousands(int32_t value) {
  if (value == 0) return {};
  // Widened before the sign is dropped, because the lowest int32_t has no positive counterpart of
  // its own width.
  std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
  // Commas go in from the right, so the positions still to come stay valid: 1234567 gets one at 4,
  // then one at 1, and reads 1,234,567. Stopping above 0 keeps 123 from starting with a comma.
  for (int position = static_cast<int>(digits.size()) - 3; position > 0; position -= 3) {
    digits.insert(static_cast<size_t>(position), ",");
  }
  return value < 0 ? "-" + digits : digits;
}

// A line of the result panel: what was earned on the left, how much on the right.
Node* ResultRow(theme::Kit& ui, std::string key, Ref<ui::Label>& value, ui::TextStyle style = theme::kStrong) {
  // Hands the amount's label back through `value` and returns the whole row, so that a caller can
  // hide the caption together with its number.
  return ui.Row()
      .AlignSelf(ui::Align::Stretch)
      .Gap(10)
      .AlignItems(ui::Align::Center)
      .Holds([&] {
        ui.Localized(theme::Left(style), std::move(key)).Grow();
        value = ui.Label(style).OneLine();
      })
      .node();
}

// The HUD's two moments: the raid's name as the battle starts, and the victory with the way to the reward.
AnimatorController HudAnimations() {
  // The clips find their nodes by name, so "IntroBanner" and "WinBanner" must match the names
  // given in GuildBossRaidUI::Build. The intro hides its banner again at 1.45 s of its 1.5 s.
  AnimatorController states;
  states.State("Idle", Clip(1));
  states
      .State("Intro",
             Clip(kIntroBannerSeconds)
                 .Show(0, "IntroBanner")
                 .Grow("IntroBanner", {{0, 0.6f}, {0.3f, 1, Ease::kOutBack}})
                 .Fade("IntroBanner",
                       {{0, 0}, {0.25f, 1}, {kIntroBannerSeconds - 0.35f, 1}, {kIntroBannerSeconds - 0.05f, 0}})
                 .Hide(kIntroBannerSeconds - 0.05f, "IntroBanner"))
      .OnTrigger()
      .Then("Idle");
  // Unlike the intro, this clip leaves its banner showing, since the reward button sits on it;
  // ShowResult takes it away.
  states
      .State("Win",
             Clip(kWinSeconds).Show(0, "WinBanner").Grow("WinBanner", {{0, 0.4f}, {kWinSeconds, 1, Ease::kOutBack}}))
      .OnTrigger()
      .Then("Idle");
  return states;
}

// The sparks live for up to 0.9 s against a duration of 0.6 s, so the last of them are still
// flying when the points begin to count.
ParticleStyle ResultBurst() {
  return {.sprite = Sprite::Sparkle(),
          .duration = kResultBurstSeconds,
          .burst = 28,
          .lifetime = {0.5f, 0.9f},
          .speed = {500, 1100},
          .drag = 4,
          .size = {24, 56},
          .endScale = 0.3f,
          .spin = {-180, 180},
          .color = theme::kActionColor};
}

}  // namespace

void GuildBossRaidUI::Build(theme::Kit& ui) {
  ui.Root().Name("GuildBossRaidUI").Fill();
  // SetBossHp indexes these by the number of full lines left: the first is the last line of
  // health, and after six lines the colours start over.
  bossHpSliderColors = {theme::kOtherColor,  Color::Hex(0xf2994a), theme::kActionColor,
                        theme::kHealthColor, theme::kOwnColor,     Color::Hex(0x9b6ef3)};
  bossHpSliderBackColorEnd = theme::kGroundColor;
  playerInfo3DParentTm = ui.Stack().Fill().Name("PlayerInfos").node();
  // The clipped area cuts off whatever leaves it at the top or bottom. Inside it sits a node
  // without size that InitBossInfo3D ties to the boss, and the damage numbers are its children.
  ui.Area().Fill({0, kBossNumbersMargin, 0, kBossNumbersMargin}).Clip().Name("BossNumbers").Holds([&] {
    bossInfo3DParentTm = ui.Area().At(0, 0).Size(0).Name("BossInfo").With<match::FollowTransform2D>();
  });
  bossInfo3DParentTm->localOffset = kRaidBossPanelOffset;

  ui.Column().Anchor(ui::kTop, 0, -24).Gap(8).Centered().Holds([&] {
    bossNameText = ui.Label(theme::kHeading).Name("BossName").OneLine();
    // The order of these children matters: the colour of the next line at the back, then the
    // trail, then the bar, then the text. SetBossHp swaps the trail and the bar for a while when a
    // line runs out.
    ui.Stack().Size(kRaidHpBarWidth, kRaidHpBarHeight).Holds([&] {
      bossHpSliderFillBack = ui.Image().Fill();
      bossHpSliderFillBack->panel = theme::Solid(bossHpSliderBackColorEnd, theme::kFullyRound);
      ui::Item trail =
          ui.Bar(theme::Solid(kClear, theme::kFullyRound), theme::Solid(theme::kTextColor, theme::kFullyRound)).Fill();
      followBossHpSlider = trail.node()->Add<match::FollowSlider>();
      bossHpSlider = ui.Bar(theme::Solid(kClear, theme::kFullyRound), theme::Solid(kWhite, theme::kFullyRound))
                         .Fill()
                         .Name("BossHpBar");
      followBossHpSlider->targetSlider = bossHpSlider;
      bossHpText = ui.Label(theme::kOutlined).Name("BossHp").OneLine();
    });
  });
  // Beside the bar rather than under it, where the boss's numbers rise.
  totalDamageBundle = ui.Row()
                          .Anchor(ui::kTopRight, -36, -96)
                          .Gap(8)
                          .Holds([&] {
                            ui.Emoji("💥", 40);
                            totalDamageText = ui.Label(theme::kTitle).Name("TotalDamage").OneLine();
                          })
                          .Hidden()
                          .node();
  // A punch in size and a flash of colour. Neither plays by itself; SetTotalDamage restarts both.
  totalDamageTween = {
      totalDamageBundle->Add<TweenPlayer>(ScaleTo(totalDamageBundle.Get(), 1, 0.2f).From(1.2f).SetEase(Ease::kOutBack),
                                          AutoPlay::kNever),
      totalDamageBundle->Add<TweenPlayer>(
          ColorTo(totalDamageText.Get(), theme::kTextColor, 0.35f).From(theme::kActionColor), AutoPlay::kNever)};
  // No reference is kept, since only the "Intro" clip shows and hides it, by name.
  ui.Panel([&] { ui.Localized(theme::kTitle, "GuildBossRaidUiIntro"); })
      .Name("IntroBanner")
      .Anchor(ui::kCenter, 0, 120)
      .Hidden();
  winBanner = ui.Column()
                  .Name("WinBanner")
                  .Anchor(ui::kCenter)
                  .Gap(theme::kGap)
                  .Centered()
                  .Holds([&] {
                    ui.Localized(theme::kTitle, "GuildBossRaidUiVictory");
                    rewardButton = ui.BigButton(Etc("GuildBossRaidUiReward"))
                                       .Name("RaidReward")
                                       .OnClick(this, &GuildBossRaidUI::OnClickRewardButton)
                                       .node();
                  })
                  .Hidden()
                  .node();
  battleResult =
      ui.Scrim()
          .Holds([&] {
            ui.Panel([&] {
                ui.Localized(theme::kTitle, "GuildBossRaidUiResult");
                ResultRow(ui, "GuildBossRaidUiTotalDamage", resultTotalDamageText, theme::kHeading);
                ResultRow(ui, "GuildBossRaidUiRankPoint", resultRankPointText, theme::kHeading);
                ui.Divider();
                // The rows for the kill and the bonus are kept as nodes, because SetResultData
                // hides them when they have nothing to show.
                bossGPRows = ui.Column()
                                 .AlignSelf(ui::Align::Stretch)
                                 .Gap(6)
                                 .Holds([&] {
                                   ResultRow(ui, "GuildBossRaidUiBattleGP", battleGPText);
                                   bossKillGP = ResultRow(ui, "GuildBossRaidUiKillGP", bossKillGPText);
                                   bonusGP = ResultRow(ui, "GuildBossRaidUiBonusGP", bonusGPText);
                                   ResultRow(ui, "GuildBossRaidUiGuildCoin", guildCoinText);
                                 })
                                 .node();
                totalGuildPointText =
                    ui.Label(theme::Colored(theme::kTitle, theme::kActionColor)).Name("TotalGP").OneLine();
                ui.Buttons([&] {
                  ui.Button(Etc("ButtonInfoConfirm"))
                      .Name("RaidConfirm")
                      .OnClick(this, &GuildBossRaidUI::OnClickConfirmButton);
                });
              })
                .Width(560)
                .Anchor(ui::kCenter);
            resultParticleSys =
                ui.Area().Name("ResultBurst").Anchor(ui::kCenter).Size(0).With<ParticleSystem>(ResultBurst());
          })
          .Hidden()
          .node();
  // Sits on the root, above both banners that its clips name.
  uiAnimator = ui.Root().With<Animator>(HudAnimations());
}

void GuildBossRaidUI::StartGameAnim() {
  totalDamageBundle->SetActive(false);
  battleResult->SetActive(false);
  if (uiAnimator) uiAnimator->SetTrigger("Intro");
}

// The new panel lands in the layer that fills the HUD. The caller still has to give its followers
// a camera and a target.
GuildBossRaidPlayerInfo3D* GuildBossRaidUI::CreatePlayerInfo3D() {
  return Instantiate<GuildBossRaidPlayerInfo3D>(GuildBossRaidPlayerInfo3D::kPath, playerInfo3DParentTm.Get());
}

void GuildBossRaidUI::InitBossInfo3D(Node* bossTm, Camera* mapCam) {
  bossInfo3DParentTm->target = bossTm;
  bossInfo3DParentTm->ChangeWorldCam(mapCam);
}

void GuildBossRaidUI::SetBossName(std::string_view bossName) { bossNameText->SetText(std::string(bossName)); }

// `hp` is what the boss has left, while `worldHpMax` only decides how long a line is. Line length
// and sibling index must both be set before SetBossHp, which divides by the one and reorders by
// the other.
void GuildBossRaidUI::InitMonsterHp(int32_t hp, int32_t worldHpMax) {
  const GuildBossRaidSetting* setting = GuildBossRaidSetting::Options();
  // A percentage of the full health: 5 percent of 200000 makes lines of 10000. Without a setting
  // this is 0 and the minimum below takes over.
  const float line = (setting ? setting->bossHpSliderLinePercent : 0) * static_cast<float>(worldHpMax) * kHudPercent;
  bossHpSliderLineValue = std::max(RoundHalfEven(line), GuildBossRaidConsts::BOSS_HPBAR_MIN);
  // The bar's normal place, in front of its trail; later reordering is counted from here.
  bossHpSliderSiblingIndex = bossHpSlider->node()->siblingIndex();
  SetBossHp(hp);
  followBossHpSlider->onReverseFollow = {this, &GuildBossRaidUI::OnChangeBossHpBar};
}

// Each line of the bar stands for the same health; the line below shows behind the one being emptied.
void GuildBossRaidUI::SetBossHp(int32_t hp) {
  const int32_t lineValue = bossHpSliderLineValue;
  // With lines of 1000 and six colours, 5300 health gives 5 full lines, colour 5 in front, colour
  // 4 behind and a bar filled to 0.3.
  const int32_t lines = hp / lineValue;
  const auto colorCount = static_cast<int32_t>(bossHpSliderColors.size());
  const int32_t colorIndex = lines % colorCount;
  const auto colorAt = [this](int32_t index) { return bossHpSliderColors[static_cast<size_t>(index)]; };
  TintRaidBar(*bossHpSlider, colorAt(colorIndex));
  // The colour of the line below, wrapping from the first colour to the last. On the last line
  // there is none below, so the ground colour shows instead.
  const int32_t backIndex = colorIndex - 1 < 0 ? colorCount - 1 : colorIndex - 1;
  bossHpSliderFillBack->SetColor(lines == 0 ? bossHpSliderBackColorEnd : colorAt(backIndex));
  const float value = static_cast<float>(hp % lineValue) / static_cast<float>(lineValue);
  Node& slider = *bossHpSlider->node();
  // Health only falls in a battle, so a fill above the one on show means that a line has run out:
  // from 5100 to 4800 the bar jumps from 0.1 to 0.8. The bar then goes behind the trail, which
  // still has the old line's end to run down.
  if (bossHpSlider->value() < value) {
    slider.SetSiblingIndex(bossHpSliderSiblingIndex - 1);
    isBossFolowSliderNextLine = true;
    // A trail longer than the new fill would cover the bar completely, so the bar comes back to
    // the front at once.
    if (followBossHpSlider->FollowSliderValue() > value) slider.SetSiblingIndex(bossHpSliderSiblingIndex);
  } else if (isBossFolowSliderNextLine && followBossHpSlider->FollowSliderValue() > value) {
    // The same check for later hits on the new line, while the bar is still behind its trail.
    slider.SetSiblingIndex(bossHpSliderSiblingIndex);
  }
  bossHpSlider->SetValue(value, ui::Notify::No);
  bossHpText->SetText(RaidThousands(hp));
  followBossHpSlider->AddFollowAccel(2);
}

// Called by the trail through onReverseFollow; puts the bar back in front and ends the swap that
// SetBossHp began.
void GuildBossRaidUI::OnChangeBossHpBar() {
  bossHpSlider->node()->SetSiblingIndex(bossHpSliderSiblingIndex);
  isBossFolowSliderNextLine = false;
}

// Written directly, as RaidThousands would leave the label empty for 0. The counter stays hidden
// until the first hit.
void GuildBossRaidUI::InitTotalDamage() {
  totalDamageText->SetText("0");
  totalDamageBundle->SetActive(false);
}

// Takes the running total, not the damage of one hit.
void GuildBossRaidUI::SetTotalDamage(int32_t damage) {
  totalDamageBundle->SetActive(true);
  totalDamageText->SetText(RaidThousands(damage));
  for (const Ref<TweenPlayer>& tween : totalDamageTween) tween->Restart();
}

// Must run before ShowResult. The plain amounts are written at once, while the rank points and the
// guild point total start at 0 and are only stored, for CorStackRankingPoint to count up to.
void GuildBossRaidUI::SetResultData(int32_t guildPoint, int32_t bonusGuildPoint, int32_t guildCoin,
                                    int32_t killGuildPoint, int32_t totalDamage, int32_t battlePoint) {
  battleGPText->SetText(std::to_string(guildPoint));
  guildCoinText->SetText(std::to_string(guildCoin));
  bossKillGPText->SetText(std::to_string(killGuildPoint));
  bossKillGP->SetActive(killGuildPoint > 0);
  bonusGPText->SetText(std::to_string(bonusGuildPoint));
  bonusGP->SetActive(bonusGuildPoint > 0);
  resultTotalDamageText->SetText(std::to_string(totalDamage));
  resultRankingPoint = battlePoint;
  resultRankPointText->SetText("0");
  // 120 from the battle, 50 for the kill and 30 as a bonus make a total of 200.
  totalGuildPoint = guildPoint + killGuildPoint + bonusGuildPoint;
  totalGuildPointText->SetText(Format("GP {0}", 0));
}

// Reached from the reward button after a victory and directly from the battle after a defeat. The
// victory banner is hidden in both cases.
void GuildBossRaidUI::ShowResult() {
  winBanner->SetActive(false);
  battleResult->SetActive(true);
  resultParticleSys->Play();
  // A count still running is stopped first, so that two of them never write to the same labels.
  m_countUp.Stop();
  m_countUp = StartRoutine(CorStackRankingPoint(), "CountUp");
}

void GuildBossRaidUI::ShowWin() {
  if (uiAnimator) uiAnimator->SetTrigger("Win");
}

// Lets the burst play out, then raises both numbers together in step with the time passed.
Routine GuildBossRaidUI::CorStackRankingPoint() {
  co_await Seconds(resultParticleSys->duration());
  // At a quarter of the time, 500 rank points show as 125. A time of 0 skips the loop, and with it
  // the division.
  for (float elapsed = 0; elapsed < stackRankingPointTime; elapsed += DeltaTime()) {
    const float t = Clamp(elapsed / stackRankingPointTime, 0.0f, 1.0f);
    resultRankPointText->SetText(std::to_string(ToInt(t * static_cast<float>(resultRankingPoint))));
    totalGuildPointText->SetText(Format("GP {0}", ToInt(t * static_cast<float>(totalGuildPoint))));
    co_await NextFrame();
  }
  // The loop ends before it shows the full share, so the exact totals are written from the
  // integers.
  resultRankPointText->SetText(std::to_string(resultRankingPoint));
  totalGuildPointText->SetText(Format("GP {0}", totalGuildPoint));
}

// The scene changes after a short delay, and the lobby is told through its open type that the
// player comes from the raid.
void GuildBossRaidUI::ExitToLobby() {
  CallFuncAfterTime(this, kRaidExitDelay, {this, [] {
                                             OrvaneSceneManager::Instance().ChangeScene(
                                                 SceneType::Lobby, std::make_shared<OrvaneLobbySceneOpenType>(
                                                                       LobbySceneOpenType::GuildBossRaid));
                                           }});
}

void GuildBossRaidLoadUIItem::Build(theme::Kit& ui) {
  ui.Root().Name("GuildBossRaidLoadUIItem");
  ui.Well([&] {
      heroImage = ui.Icon(84);
      ui.Column().Grow().Holds([&] {
        heroNameText = ui.Label(theme::Left(theme::kStrong)).OneLine();
        ui.Row().Gap(12).Holds([&] {
          apText = ui.Label(theme::kSmall).OneLine();
          hpText = ui.Label(theme::Colored(theme::kSmall, theme::kHealthColor)).OneLine();
          skinCountText = ui.Label(theme::kSmall).OneLine();
        });
      });
    }).Width(440);
}

void GuildBossRaidLoadUI::Build(theme::Kit& ui) {
  IsFullScreen = true;
  ui.Root().Name("GuildBossRaidLoadUI").Fill();
  ui.Backdrop();
  ui.Column().Fill().Centered().Gap(theme::kGap).Holds([&] {
    ui.Localized(theme::kTitle, "GuildBossRaidUiLoading");
    // Two heroes to a line: two cells of 450 and a gap of 10 take 910 of the 920, and a third
    // would not fit. The rows are 440 wide to stay within a cell.
    heroRows = ui.Grid({450, 110}).Width(920).Gap(10);
    tipText = ui.Label(theme::kBody).Name("RaidTip").Width(1000);
    readyOn = ui.Localized(theme::kHeading, "GuildBossRaidUiReady").Name("Ready").Hidden().node();
  });
}

// Both SetData and OnShow lead here, in whichever order; the flag lets only the first build the
// rows, as a second pass would add every hero again.
void GuildBossRaidLoadUI::Initialize() {
  if (std::exchange(isInit, true)) return;
  for (const HeroCollectionDataPtr& hero : UserData().GuildBossRaidUserData.SelectedHeroDatas) {
    // A kit opened on the grid's own node, so that the embedded row becomes one of its cells.
    theme::Kit ui(*heroRows->node());
    GuildBossRaidLoadUIItem& row = *ui.Embed<GuildBossRaidLoadUIItem>().operator->();
    const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(hero->skinId);
    if (skin) row.heroImage->SetSprite(SpriteOf(skin->atlasName, skin->portraitNameInAtlas));
    const tables::CharacterInfo* info = Tables().characterInfoTable().FindPlayerCharacterInfo(hero->charId);
    row.heroNameText->SetText(info ? HeroText(info->nameAlias) : "");
    row.apText->SetText(Etc("StatAp", hero->apSum));
    row.hpText->SetText(Etc("StatHp", hero->hpSum));
    // A hero without a collection entry counts as having 0 skins.
    const UserCharacterItemPtr owned = MyCollection().FindCharacterItemWithID(hero->charId);
    row.skinCountText->SetText("👗 " + std::to_string(owned ? Count(owned->skinID) : 0));
  }
  const auto& tips = Tables().textTable().records_GuildBossTip;
  if (!tips.empty()) {
    // The upper bound is exclusive, so the pick is always a valid index; an empty table would
    // leave nothing to pick from.
    tipText->SetText(Tables().GetText(tables::TextTable::TextDataType::GuildBossTip, RandomInt(0, Count(tips))));
  }
}

void GuildBossRaidLoadUI::SetReady() { readyOn->SetActive(true); }

}  // namespace orvane::modes
