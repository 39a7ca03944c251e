#pragma once

#include "client/theme/font_manager.h"
#include "engine/ui/item.h"
#include "engine/ui/label.h"
#include "tables/text_table.h"

namespace orvane::inline client {

/// Keeps the label on its node in the player's language, and in that language's font.
class LocalizedLabel : public Component {
 public:
  /// Empty leaves the text alone.
  std::string keyString;
  bool changeFont = true;
  std::string fontName;

  void RefreshText();

 private:
  virtual std::string ReadText() const = 0;

  void OnEnabled() override;
  void OnDisabled() override;
  void ApplyFont(ui::Label& label, const FontManager::FontInfo& font);

  std::optional<tables::DeviceLanguage> m_langue;
  int m_appliedSize = 0;
  Vec2 m_appliedOffset{0};
};

/// Reads the text table.
class LocalizeText final : public LocalizedLabel {
 public:
  enum class TextDataType { None, Hero, Base, Quest, Etc, Equip };

  static tables::TextDataType ConvertTextDataType(TextDataType srcType);

  TextDataType textDataType = TextDataType::Etc;

 private:
  std::string ReadText() const override;
};

/// Reads the built-in texts, which are there before anything is downloaded.
class PreloadLocalizeText final : public LocalizedLabel {
  std::string ReadText() const override;
};

/// Gives another key to a label that has a `LocalizeText`.
void UpdateText(const Ref<ui::Label>& label, LocalizeText::TextDataType textDataType, std::string key);

namespace theme {

/// Gives the caption of a button, a tab or a heading an Etc text that follows a change of language.
template <class T>
ui::Item<T> Localize(ui::Item<T> item, std::string key) {
  Ref<ui::Label> caption;
  item.LabelInto(caption);
  caption->node()->Add<LocalizeText>()->keyString = std::move(key);
  return item;
}

}  // namespace theme
}  // namespace orvane::inline client
