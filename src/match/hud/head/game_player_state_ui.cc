#include "match/hud/head/game_player_state_ui.h"

#include <array>

#include "client/assets/sound_manager.h"
#include "client/theme/texts.h"
#include "client/toolbox/conversions.h"
#include "core/enum.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "match/hud/hud_style.h"

namespace orvane::match {

namespace {

constexpr float kPopupTime = 0.8f;
constexpr float kFreezePopupTime = 3;
constexpr float kPopupFadeTime = 0.2f;
constexpr float kPopupRise = 16;
/// Pale enough to be read over a red block.
constexpr Color kDamageColor{1, 0.62f, 0.58f, 1};

struct StateLook {
  const char* emoji = nullptr;
  Color color;
  /// Empty where the scene has a sound of its own.
  const char* sound = nullptr;
};

// By `StateType`.
constexpr std::array<StateLook, ToUnderlying(StateType::Max)> kStateLooks{{
    {"⚔️", theme::kAmberColor, "AddPoint"},
    {"❤️", theme::kHealthColor, ""},
    {"🪙", theme::kActionColor, "Coin"},
    {"💥", kDamageColor, ""},
    {"💭", theme::kTextColor, ""},
    {"🃏", theme::kTextColor, "GetCard"},
    {"🔥", theme::kAmberColor, "Fire"},
    {"❄️", theme::kOwnColor, "Ice"},
    {"💧", theme::kOwnColor, "Pop"},
    {"🫳", theme::kMagicColor, "Whoosh"},
    {"📑", theme::kMagicColor, "CardFlip"},
    {"👀", theme::kTextColor, ""},
    {"🌀", theme::kMagicColor, ""},
}};

}  // namespace

/// An icon with a number or a word beside it.
class PlayerStateItem final : public Component {
 public:
  void Build(theme::Kit& ui, const StateLook* look) {
    m_look = look;
    m_group = ui.Root().Alpha(1).Hidden();
    m_plate = ui.Row().Centered().Gap(8).Background(theme::kReadout).Holds([&] {
      ui.Emoji(look->emoji, 46);
      text = ui.Label(OverBoard(kNumberSize, look->color)).OneLine();
    });
  }

  /// Springs up, rises and fades.
  void ShowNumber(const std::string& number, float seconds) {
    Show(number, kNumberSize, kPopupRise, false);
    if (*m_look->sound) PlaySFX(m_look->sound);
    Node* content = node()->child(0);
    m_motion = Sequence(this)
                   .Append(ScaleTo(content, 1, kPopupFadeTime).From(0.3f).SetEase(Ease::kOutBack))
                   .Join(MoveLocalTo(content, Axis::kY, kPopupRise, seconds).From(-kPopupRise))
                   .Insert(seconds - kPopupFadeTime, m_group->FadeTo(0, kPopupFadeTime));
  }

  void ShowLabel(const std::string& label) { Show(label, kLabelSize, 0, true); }

  Ref<ui::Label> text;

 private:
  static constexpr float kNumberSize = 56;
  static constexpr float kLabelSize = 24;
  static constexpr ui::Insets kPlatePadding{12, 2};

  /// A number rises through room of its own, so that the panel of a hero on the next block, which goes round this
  /// one, is clear of it all the way up. A label stays where it is, close over the name, and like the name stands on a
  /// plate of its own, as the board's pieces behind the hero come under it as the camera turns.
  void Show(const std::string& shown, float size, float room, bool onPlate) {
    m_motion.Complete();
    Get<ui::Layout>()->EditRules().padding = ui::Insets(0, room);
    m_plate->Get<ui::Image>()->SetEnabled(onPlate);
    m_plate->Get<ui::Layout>()->EditRules().padding = onPlate ? kPlatePadding : ui::Insets();
    m_group->SetAlpha(1);
    text->SetText(shown);
    text->EditStyle().size = size;
    SetActive(true);
  }

  const StateLook* m_look = nullptr;
  Ref<ui::Group> m_group;
  Ref<Node> m_plate;
  Tween m_motion;
};

void GamePlayerStateUi::Build(theme::Kit& ui) {
  ui.Column().Centered().Holds([&] {
    for (const StateLook& look : kStateLooks) ui.Embed<PlayerStateItem>(&look).Into(StateList);
  });
}

void GamePlayerStateUi::Initialize(Color sideColor) { ItemOf(StateType::PlayerSelect).text->SetColor(sideColor); }

PlayerStateItem& GamePlayerStateUi::ItemOf(StateType type) const { return *StateList.at(static_cast<size_t>(type)); }

void GamePlayerStateUi::ShowStateUi(StateType uiType, ShowNumberType showNumberType, int addValue, float showTime,
                                    Action onStart, Action onEnd) {
  if (showTime <= 0 || !active()) return onEnd();
  displayData.push_back({uiType, showNumberType, addValue, std::move(onStart), std::move(onEnd)});
}

void GamePlayerStateUi::OnFrame() {
  if (!m_showing.running() && !displayData.empty()) m_showing = StartRoutine(ShowFirst());
}

Routine GamePlayerStateUi::ShowFirst() {
  const DisplayData data = displayData.front();
  const float seconds = data.uiType == StateType::CardFreeze ? kFreezePopupTime : kPopupTime;
  const bool isTotal = data.showNumberType == ShowNumberType::Equal;
  ItemOf(data.uiType)
      .ShowNumber(isTotal ? GetEqualSignNumberString(data.addValue) : GetPlusOrMinusSignNumberString(data.addValue),
                  seconds);
  data.onStart();
  co_await Seconds(seconds);
  HideSelecting(data.uiType);
  displayData.pop_front();
  data.onEnd();
}

void GamePlayerStateUi::ShowSelecting(StateType type, std::string_view textKey) {
  ItemOf(type).ShowLabel(Etc(textKey));
}

void GamePlayerStateUi::HideSelecting(StateType type) { ItemOf(type).SetActive(false); }

void GamePlayerStateUi::HideAll() {
  for (const Ref<PlayerStateItem>& item : StateList) item->SetActive(false);
}

void GamePlayerStateUi::Disable() {
  m_showing.Stop();
  const std::deque<DisplayData> dropped = std::exchange(displayData, {});
  if (dropped.empty() || node()->destroyed()) return;
  HideSelecting(dropped.front().uiType);
  for (const DisplayData& data : dropped) data.onEnd();
}

}  // namespace orvane::match
