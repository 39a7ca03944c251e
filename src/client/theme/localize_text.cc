/*
 * Keeps a label's text and font in step with the current language. The component listens for the
 * refresh event while it is enabled; a refresh notes the language, finds its font, then writes the
 * text that the subclass reads and applies the font's corrections.
 */
#include "client/theme/localize_text.h"

#include "client/app/events.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"

namespace orvane::inline client {
namespace {

void ChangeFontStyle(ui::Label& label, FontManager::FontStyle style) {
  using enum FontManager::FontStyle;
  // None leaves the label's font as it is, while Normal sets it to medium and upright.
  if (style == None) return;
  const bool bold = style == Bold || style == BoldItalic;
  label.EditStyle().font = {bold ? FontWeight::Bold : FontWeight::Medium, style == Italic || style == BoldItalic};
}

}  // namespace

void LocalizedLabel::OnEnabled() {
  EventAggregator::Subscribe<events::RefreshLocalizeText>(this, [this](const auto& /*event*/) { RefreshText(); });
  // Catches a change of language missed while disabled. `m_langue` starts empty, which equals no
  // language, so the first enabling always refreshes.
  if (m_langue != Tables().language()) RefreshText();
}

void LocalizedLabel::OnDisabled() { EventAggregator::Unsubscribe<events::RefreshLocalizeText>(this); }

void LocalizedLabel::RefreshText() {
  m_langue = Tables().language();
  ui::Label* label = Get<ui::Label>();
  const std::optional<FontManager::FontInfo> font = FontManager::Instance().FindFontInfo(*m_langue, fontName, true);
  if (!label || !font) return;
  if (!keyString.empty()) label->SetText(ReadText());
  if (changeFont) ApplyFont(*label, *font);
}

void LocalizedLabel::ApplyFont(ui::Label& label, const FontManager::FontInfo& font) {
  // Only the difference from the last correction is added, so refreshing twice does not count it
  // twice: going from 4 to 1 takes 3 off, and the same again adds 0. The offset below works alike.
  label.EditStyle().size += static_cast<float>(font.addSize - std::exchange(m_appliedSize, font.addSize));
  const Vec2 shift = font.addPos - std::exchange(m_appliedOffset, font.addPos);
  node()->SetLocalPosition(node()->localPosition() + Vec3(shift, 0));
  ChangeFontStyle(label, font.fontStyle);
}

tables::TextDataType LocalizeText::ConvertTextDataType(TextDataType srcType) {
  switch (srcType) {
    case TextDataType::Hero: return tables::TextDataType::Hero;
    case TextDataType::Base: return tables::TextDataType::Base;
    // The one kind that goes by another name in the table.
    case TextDataType::Quest: return tables::TextDataType::Achievement;
    case TextDataType::Etc: return tables::TextDataType::Etc;
    case TextDataType::Equip: return tables::TextDataType::Equip;
    case TextDataType::None: break;
  }
  return tables::TextDataType::None;
}

std::string LocalizeText::ReadText() const { return TextOf(ConvertTextDataType(textDataType), keyString); }

std::string PreloadLocalizeText::ReadText() const { return PreloadText(keyString); }

void UpdateText(const Ref<ui::Label>& label, LocalizeText::TextDataType textDataType, std::string key) {
  LocalizeText* text = label ? label->Get<LocalizeText>() : nullptr;
  if (!text || key.empty()) return;
  text->textDataType = textDataType;
  text->keyString = std::move(key);
  text->RefreshText();
}

}  // namespace orvane::inline client
