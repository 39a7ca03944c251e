#pragma once

#include <array>

#include "client/widgets/resource_manager.h"
#include "engine/animation/tween.h"
#include "engine/ui/label.h"

namespace orvane::match {

/// A damage number of the event modes. It is free again when the longest of its tweens has played.
class DamageFontUI : public Component {
 public:
  static constexpr const char* kPath = "UI/DamageFontUI";
  static constexpr const char* kRaidPlayerPath = "Prefabs/UI/GuildBossRaid/GuildBossRaidDamageFont_Player";

  Ref<ui::Label> damageText;
  std::vector<Tween> tweenAnims;
  /// How far `ShowInRange` may put it from its home.
  float rangeX = 60;
  float rangeY = 150;
  std::array<float, 3> fontScale{0.6f, 0.8f, 1.1f};

  bool IsShow() const { return m_isShow; }
  float LastFontScale() const { return m_lastFontScale; }

  void InitTweens();
  void InitSize(int sizeIdx);
  void AddHeight(float height) { node()->SetLocalPosition(node()->localPosition() + kUp * height); }
  /// A loss is negative.
  void Show(int64_t damage);
  void ShowInRange(int64_t damage);

 private:
  void OnCompleteTween();

  Vec3 m_oriPosition = kZero3;
  float m_lastFontScale = 1;
  bool m_isShow = false;
};

/// A number that climbs, and that later ones stack on where it would lie on another.
class DamageFontUI_Rise final : public DamageFontUI {
 public:
  static constexpr const char* kPath = "Prefabs/UI/GuildBossRaid/GuildBossRaidDamageFont_Boss";

  float riseSpeed = 50;
  float sizeHeightHalf = 0;
  /// It was put at the bottom of the stack.
  bool IsLowest = false;

  float HeightSpacing() const { return sizeHeightHalf * LastFontScale(); }

 private:
  void OnFrame() override;
};

/// The numbers of one kind on a screen; it grows when all are shown.
class DamageFontPool {
 public:
  static DamageFontPool Create(std::string damageFontPath, ResourceTag rscTag, NodeArg parent, int poolCount);

  // Both answer null when the template is missing.
  DamageFontUI* Get(NodeArg parent, int sizeIdx);
  DamageFontUI_Rise* GetRise(NodeArg parent, int sizeIdx);
  /// Raises a number just shown above every other number of the pool that it would lie on, on the screen. Plain
  /// numbers of neighbours hit at once stood side by side, where two read as one ("-16" and "-23" as "-1623").
  void KeepApart(DamageFontUI& number) const;
  /// Forgets the numbers; they go with their screen.
  void Release() { m_damageFontUIs.clear(); }

 private:
  DamageFontUI* FindFree() const;
  DamageFontUI* AddNumber(NodeArg parent);
  float FreeHeight(float halfHeight) const;

  std::vector<Ref<DamageFontUI>> m_damageFontUIs;
  std::string m_resourcePath;
  ResourceTag m_resourceTag = RSCTAG_COMMON;
};

/// Registers the templates that the two classes name.
void AddDamageFontTemplates();

}  // namespace orvane::match
