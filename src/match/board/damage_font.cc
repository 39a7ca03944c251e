#include "match/board/damage_font.h"

#include "client/theme/kit.h"
#include "core/lists.h"
#include "engine/scene/chance.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas.h"

namespace orvane::match {
namespace {

constexpr float kDamageFontSize = 72;
/// Air between two numbers of a stack.
constexpr float kRiseGap = 6;
/// Enough to clear every number of a pool.
constexpr int kMostRaises = 8;

/// Where a number will stand on the screen once it has popped up to its full size.
Rect ShownRect(const DamageFontUI& number) {
  const ui::Label& text = *number.damageText;
  const Vec2 half = text.Measure(ui::kUnlimited) / 2.0f;
  const Vec2 middle = text.node()->localPosition();
  const Vec2 a = ui::LocalToScreen(*number.node(), middle - half);
  const Vec2 b = ui::LocalToScreen(*number.node(), middle + half);
  return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

/// It pops up, stays a moment and fades.
void BuildDamageFont(Node& root, DamageFontUI& number) {
  theme::Kit ui(root);
  number.damageText = ui.Label(theme::Colored(theme::Sized(theme::kBanner, kDamageFontSize), theme::kActionColor));
  number.tweenAnims = {ScaleTo(number.damageText, 1, 0.25f).From(0.3f).SetEase(Ease::kOutBack),
                       FadeTo(number.damageText, 0, 1).From(1.0f).SetEase(Ease::kInQuart)};
}

}  // namespace

void AddDamageFontTemplates() {
  for (const char* path : {DamageFontUI::kPath, DamageFontUI::kRaidPlayerPath}) {
    AddTemplate(path, [](Node& root) { BuildDamageFont(root, *root.Add<DamageFontUI>()); });
  }
  AddTemplate(DamageFontUI_Rise::kPath, [](Node& root) {
    auto* number = root.Add<DamageFontUI_Rise>();
    BuildDamageFont(root, *number);
    // A line is taller than the size of its type: spaced by the type alone, each number lay on the next one's top.
    number->sizeHeightHalf = number->damageText->PreferredHeight() / 2 + kRiseGap;
  });
}

void DamageFontUI::InitTweens() {
  m_oriPosition = node()->localPosition();
  for (const Tween& tween : tweenAnims) tween.OnComplete(nullptr).Pause();
  const auto longest =
      std::ranges::max_element(tweenAnims, {}, [](const Tween& tween) { return tween.delay() + tween.duration(); });
  if (longest != tweenAnims.end()) longest->OnComplete({this, &DamageFontUI::OnCompleteTween});
}

void DamageFontUI::InitSize(int sizeIdx) {
  m_lastFontScale = ValueAt(fontScale, sizeIdx, 1);
  node()->SetLocalScale(m_lastFontScale);
}

void DamageFontUI::Show(int64_t damage) {
  damageText->SetText(std::to_string(damage));
  m_isShow = true;
  for (const Tween& tween : tweenAnims) tween.Restart();
}

void DamageFontUI::ShowInRange(int64_t damage) {
  node()->SetLocalPosition(
      {m_oriPosition.x + RandomFloat(-rangeX, rangeX), m_oriPosition.y + RandomFloat(-rangeY, rangeY), 0});
  Show(damage);
}

void DamageFontUI::OnCompleteTween() {
  m_isShow = false;
  node()->SetLocalPosition(kZero3);
}

void DamageFontUI_Rise::OnFrame() {
  if (IsShow()) AddHeight(riseSpeed * DeltaTime());
}

DamageFontPool DamageFontPool::Create(std::string damageFontPath, ResourceTag rscTag, NodeArg parent, int poolCount) {
  DamageFontPool pool;
  pool.m_resourcePath = std::move(damageFontPath);
  pool.m_resourceTag = rscTag;
  for (int i = 0; i < poolCount; ++i) pool.AddNumber(parent);
  return pool;
}

DamageFontUI* DamageFontPool::AddNumber(NodeArg parent) {
  const Node* object = ResourceManager::CreateGameObject(m_resourcePath, parent, m_resourceTag);
  auto* number = object ? object->Get<DamageFontUI>() : nullptr;
  if (!number) return nullptr;
  number->InitTweens();
  m_damageFontUIs.emplace_back(number);
  return number;
}

DamageFontUI* DamageFontPool::FindFree() const {
  return FirstOrDefault(m_damageFontUIs, [](const Ref<DamageFontUI>& number) { return number && !number->IsShow(); })
      .Get();
}

DamageFontUI* DamageFontPool::Get(NodeArg parent, int sizeIdx) {
  DamageFontUI* number = FindFree();
  if (!number) number = AddNumber(parent);
  if (!number) return nullptr;
  number->node()->SetParent(parent);
  number->InitSize(sizeIdx);
  return number;
}

void DamageFontPool::KeepApart(DamageFontUI& number) const {
  const float unitsPerPixel =
      1 / glm::length(ui::LocalToScreen(*number.node(), kRight) - ui::LocalToScreen(*number.node()));
  if (!std::isfinite(unitsPerPixel)) return;
  for (int raise = 0; raise < kMostRaises; ++raise) {
    const Rect mine = ShownRect(number);
    const auto under = std::ranges::find_if(m_damageFontUIs, [&](const Ref<DamageFontUI>& other) {
      return other && other.Get() != &number && other->IsShow() && ShownRect(*other).Grown(kRiseGap).Overlaps(mine);
    });
    if (under == m_damageFontUIs.end()) return;
    const float above = ShownRect(**under).max().y + kRiseGap - mine.min().y;
    number.AddHeight(above * unitsPerPixel);
  }
}

// The lowest place clear of every rising number still shown: on the ground, or on top of one of them. Stacking on the
// last one handed out only while the lowest is shown let a larger number at the ground reach into the one above it.
float DamageFontPool::FreeHeight(float halfHeight) const {
  std::vector<std::pair<float, float>> taken;
  std::vector<float> places = {0};
  for (const Ref<DamageFontUI>& each : m_damageFontUIs) {
    const auto rising = each.As<DamageFontUI_Rise>();
    if (!rising || !rising->IsShow()) continue;
    const float y = rising->node()->localPosition().y;
    taken.emplace_back(y - rising->HeightSpacing(), y + rising->HeightSpacing());
    places.push_back(y + rising->HeightSpacing() + halfHeight);
  }
  std::ranges::sort(places);
  const auto isClear = [&](float place) {
    return std::ranges::none_of(
        taken, [&](const auto& span) { return place - halfHeight < span.second && place + halfHeight > span.first; });
  };
  const auto clear = std::ranges::find_if(places, isClear);
  return clear == places.end() ? places.back() : *clear;
}

DamageFontUI_Rise* DamageFontPool::GetRise(NodeArg parent, int sizeIdx) {
  DamageFontUI* free = FindFree();
  auto* number = dynamic_cast<DamageFontUI_Rise*>(free ? free : AddNumber(parent));
  if (!number) return nullptr;
  number->InitSize(sizeIdx);
  const float height = FreeHeight(number->HeightSpacing());
  number->IsLowest = height <= 0;
  number->AddHeight(height);
  return number;
}

}  // namespace orvane::match
