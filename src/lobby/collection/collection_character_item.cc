/*
 * Fills one cell of the hero list from the account and the hero table, and opens the hero popup
 * when it is tapped. SetItem turns a list index into a record and a table row, keeps the id and
 * the row for the tap, and draws picture, grade and pieces. UpgradePossible then sets the badge,
 * the lock and the dimming, and a sale may still hide the badge afterwards. Build must have run
 * first, because SetItem writes straight into its widgets.
 */
#include "lobby/collection/collection_character_item.h"

#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/theme/texts.h"
#include "lobby/collection/collection_character_popup.h"
#include "lobby/collection/collection_looks.h"
#include "lobby/selection/picker_parts.h"
#include "lobby/shell/lobby.h"
#include "lobby/shop/shop_common.h"
#include "tables/data_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::lobby {
namespace {

constexpr float kCellWidth = 300;
constexpr float kCellHeight = 400;
constexpr const char* kOwnedPiecesColour = "#fbf295";
/// Room around the badge's word, as the kit's tags have.
constexpr Vec2 kBadgePadding{16, 5};

// These index kGlowColor and kGlowInk, so a new state needs an entry at the same place in both
// arrays.
enum GlowIndex : size_t { kUpgradeGlow, kUnlockGlow, kNoGlow };

}  // namespace

void CollectionCharacterItem::Build(theme::Kit& ui) {
  ui.Root().Name("CollectionCharacterItem").Size(kCellWidth, kCellHeight);
  ui::Item cell = ui.Stack().Fill().OnClick(this, &CollectionCharacterItem::OnClick);
  cell.Holds([&] {
    GlowEffect = ui.Panel(theme::Glowing(theme::kReadout)).Fill().Hidden();
    NullActive = ui.Panel(theme::Edged(theme::kWell, theme::kEdgeColor)).Fill().Hidden();
    CharActive = ui.Panel(theme::kPanel).Fill().Holds([&] {
      ui.Column().Fill({14, 14, 14, 14}).Gap(8).AlignItems(ui::Align::Center).Holds([&] {
        ui.Stack().Size(220, 220).Holds([&] {
          MainImage = ui.Image().Size(200);
          LevelImage = ui.Embed<GradeTag>(24.0f).Anchor(ui::kTopLeft, 4, 4);
          // Shares the top-left corner with the grade tag. UpgradePossible shows one of the two:
          // the lock at grade 0, the tag above it.
          UnlockActive = ui.Emoji("🔒", 56).Anchor(ui::kTopLeft, 0, 0).Hidden();
          _event = ui.Tag(Etc("CollectionLabelTextSale"), theme::kOtherColor).Anchor(ui::kTopRight).Hidden();
        });
        NameText = ui.Label(theme::kHeading).OneLine();
        ui.Row().Gap(6).Holds([&] {
          HeroPieceIcon = ui.Emoji("🧩", 34);
          PieceSlider = ui.ProgressBar(theme::kHealthColor, 34).Grow().LabelInto(PieceCountText);
        });
        UpgradeButtonActive = ui.Panel(theme::Solid(theme::kRaisedColor, theme::kFullyRound))
                                  .Padding(kBadgePadding.x, kBadgePadding.y)
                                  .Hidden()
                                  .Holds([&] {
                                    UpgradeGlow = ui.Current()->node()->Get<ui::Image>();
                                    UpgradeButtonText = ui.Label(theme::kStrong).OneLine();
                                  });
      });
    });
  });
}

void CollectionCharacterItem::SetItem(int index) {
  const auto& heroes = MyCollection().charCollection;
  // An index outside the list gives a null record, which becomes id 0 and a null table row, and so
  // the empty frame.
  const UserCharacterItemPtr record =
      index >= 0 && index < Count(heroes) ? heroes[static_cast<size_t>(index)] : nullptr;
  m_charId = record ? record->id : 0;
  m_characterTable = m_charId != 0 ? Tables().characterInfoTable().FindPlayerCharacterInfo(m_charId) : nullptr;
  CharActive->SetActive(m_characterTable != nullptr);
  NullActive->SetActive(m_characterTable == nullptr);
  // Hidden before the early return, so that a cell reused for an empty place doesn't keep the sale
  // tag of its last hero.
  _event->SetActive(false);
  if (!m_characterTable) return;
  node()->name = "Hero" + std::to_string(m_charId);

  const tables::CharacterInfo& hero = *m_characterTable;
  MainImage->SetSprite(HeroPicture(hero, record.get()));
  NameText->SetText(HeroText(hero.nameAlias));
  // The record can't be null here: a row is looked up only for a nonzero id, and the id is nonzero
  // only with a record.
  const int32_t grade = record->grade;
  const int32_t pieces = record->numPiece;
  const tables::CharacterUpgrade* next = Tables().characterInfoTable().FindUpgradeCost(hero.id, grade + 1);
  const int32_t needed = next ? next->usePiece : 0;
  LevelImage->Show(grade);
  const bool atMax = std::cmp_greater_equal(grade, hero.maxLevel);
  // 30 pieces of 50 fill 0.6 of the bar. A hero at its top grade, or with no price for the next
  // one, gets 0, which also avoids dividing by zero.
  PieceSlider->SetValue(atMax || needed <= 0 ? 0.0f : static_cast<float>(pieces) / static_cast<float>(needed));
  PieceCountText->SetText(PieceText(pieces, needed, atMax, kOwnedPiecesColour));

  const bool locked = grade == 0;
  for (const Ref<ui::Image>& image : {MainImage, HeroPieceIcon}) {
    image->SetGrey(locked ? 1.0f : 0.0f);
    image->SetColor(locked ? kNotOwnedColor : kWhite);
  }
  const bool upgrade = needed <= pieces && !atMax;
  const bool equipment = grade > 0 && MyCollection().CheckEquipUpgrade(hero.id);
  UpgradePossible(grade, upgrade, equipment);
  const bool sale =
      UserData().UserEventDiscount.GetDiscountData(protocol::EventDiscountType::UnitUpgrade, hero.id).has_value();
  _event->SetActive(sale);
  // Has to follow UpgradePossible, which may just have shown the badge; during a sale the tag
  // takes its place.
  if (sale) UpgradeButtonActive->SetActive(false);
  if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
}

// At grade 0 with enough pieces the badge offers the unlock; at a higher grade, pieces or
// equipment make it offer the upgrade. With neither, the badge stays hidden and only grade 0 shows
// the lock.
void CollectionCharacterItem::UpgradePossible(int32_t grade, bool upgrade, bool equipment) {
  node()->GetOrAdd<ui::Group>()->SetAlpha(grade == 0 ? kNotOwnedAlpha : 1.0f);
  LevelImage->SetActive(grade > 0);
  UnlockActive->SetActive(false);
  UpgradeButtonActive->SetActive(false);
  size_t glow = kNoGlow;
  if (upgrade || equipment) {
    UpgradeButtonActive->SetActive(true);
    glow = kUpgradeGlow;
    UpgradeButtonText->SetText(Etc("CollectionLabelTextUpgrade"));
    if (grade == 0 && upgrade) {
      LevelImage->SetActive(false);
      UnlockActive->SetActive(true);
      UpgradeButtonText->SetText(Etc("CollectionButtonTextUnlock"));
      glow = kUnlockGlow;
    }
  } else if (grade == 0) {
    LevelImage->SetActive(false);
    UnlockActive->SetActive(true);
  }
  UpgradeGlow->panel->fill = kGlowColor.at(glow);
  UpgradeButtonText->SetColor(kGlowInk.at(glow));
}

void CollectionCharacterItem::OnClick() { AfterTap(*this, {this, &CollectionCharacterItem::OpenPopup}); }

void CollectionCharacterItem::OpenPopup() const {
  // An empty cell has no table row, so a tap on it ends here.
  if (!m_characterTable || !MyCollection().FindCharacterItemWithID(m_charId)) return;
  if (m_characterTable->careerData == tables::CharacterInfoTable::CareerDataType::None) {
    MessageDialog::DoModal(Etc("popupCharacterNonUpdateUi"), "");
    return;
  }
  CollectionCharacterPopup::DoModal(m_charId);
}

}  // namespace orvane::lobby
