/*
 * Runs one try at raising the grade cap of a hero's equipment, from the choice of chance to the
 * played result. DoModal stores the hero and the callback and then shows the dialog, which makes
 * Initialize look up the current step and fill the view from the account and the equipment table.
 * The plus and minus buttons change _addChanceCount, from which the chance, the crystal price and
 * the state of the try button are worked out again. The server's reply to a try picks one of two
 * timed sequences, which switch to the result view and call the callback.
 */
#include "lobby/shop/transcendence_dialog.h"

#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "lobby/rewards/flourishes.h"
#include "tables/data_table.h"
#include "tables/match/equipment_table.h"

namespace orvane::lobby {
namespace {

constexpr Color kRaisedChance{0.5073529f, 0.9184584f, 1, 1};
constexpr Color kFailedGrey{0.5882353f, 0.5882353f, 0.5882353f, 1};
// In percent. A step up may reach this value but not pass it.
constexpr int32_t kFullChance = 100;
constexpr float kDimmedAlpha = 0.4f;
constexpr float kAddedChanceWidth = 110;  // "+100%"
// The two waits of a success add up to the single wait of a failure, 1.25 + 0.15 = 1.4 seconds, so
// both results appear equally long after the reply. Change them together.
constexpr float kSuccessTrySeconds = 1.25f;
constexpr float kSuccessShowSeconds = 0.15f;
constexpr float kFailureTrySeconds = 1.4f;

}  // namespace

// The coloured icon and its grey twin lie on top of each other in one stack, and SetData and
// SetFailed show one or the other.
void TranscendenceDialogEquip::Build(theme::Kit& ui) {
  ui.Root().Name("TranscendenceDialogEquip");
  ui.Column().Width(190).Gap(8).AlignItems(ui::Align::Center).Holds([&] {
    ui.Stack().Size(170).Background(theme::kWell).Holds([&] {
      m_shine = AddHalo(ui, 190);
      m_icon = ui.Icon(140);
      m_greyIcon = ui.Icon(140).Hidden();
    });
    m_name = ui.Label(theme::kSmall).OneLine().Width(190).Hidden();
  });
}

// Also undoes SetFailed and ShowName, so a cell can be filled again after a result. Only a pointer
// to the table row is kept, so the row has to outlive its use here.
void TranscendenceDialogEquip::SetData(const tables::EquipmentInfo& equipment) {
  EquipmentInfo = &equipment;
  const Sprite picture = SpriteOf(equipment.collectionAtlasName, equipment.collectionImageNameAtlas);
  m_icon->SetSprite(picture);
  m_greyIcon->SetSprite(picture);
  m_name->SetText(EquipText(equipment.nameAlias));
  m_name->SetActive(false);
  m_icon->SetActive(true);
  m_greyIcon->SetActive(false);
  m_shine->SetActive(true);
}

// The grey twin already carries the picture from SetData, which must have run before.
void TranscendenceDialogEquip::SetFailed() {
  m_shine->SetActive(false);
  m_icon->SetActive(false);
  m_greyIcon->SetActive(true);
  m_greyIcon->SetColor(kFailedGrey);
  m_greyIcon->SetGrey(1);
}

// SetData has to come before Show, because showing runs Initialize, which reads the hero's id. The
// callback is called once a result has played, with true for a success; closing without a try does
// not call it.
TranscendenceDialog* TranscendenceDialog::DoModal(uint32_t characterID, Callback<void(bool)> callback) {
  auto& dialog = Create<TranscendenceDialog>();
  dialog.SetData(characterID, std::move(callback));
  dialog.Show();
  return &dialog;
}

void TranscendenceDialog::SetData(uint32_t characterID, Callback<void(bool)> callback) {
  _characterID = characterID;
  _resultCallback = std::move(callback);
}

// Builds the try view and the result view into one dialog; Initialize, the two sequences and
// ShowResult then switch between them by hiding and showing the areas.
void TranscendenceDialog::Build(theme::Kit& ui) {
  // The corner button does what the back key does: nothing while a result plays.
  ui.Dialog("",
            {this,
             [this] {
               if (!_playingResult) Close();
             }},
            [&] {
              m_topArea = ui.Row().Gap(theme::kGap).Justify(ui::Align::Center).Name("LimitBreakMoney").Holds([&] {
                m_crystals = ui.CurrencyPill(SpriteOf("Daily", "DailyItemCrystal"));
                m_gold = ui.CurrencyPill(SpriteOf("Reward", "icon_gold"));
              });
              m_explanation = ui.Stack().Holds(
                  [&] { ui.Localized(theme::Colored(theme::kBody, theme::kMutedColor), "EquipmentLimitBreakDesc"); });
              ui.Stack().Height(230).Holds([&] {
                ui.Row().Gap(theme::kGap).Justify(ui::Align::Center).Holds([&] {
                  // The order of the cells matters: UpdateEquips gives cell 0 the piece of type 1
                  // and cell 3 the piece of type 4.
                  for (int32_t piece = 0; piece < kPieces; ++piece) ui.Embed<TranscendenceDialogEquip>().Into(_equips);
                });
                m_successEffect = AddSparks(ui, 400);
                m_failureEffect = AddSparks(ui, 300, theme::kMutedColor);
              });
              m_tryArea = ui.Row().Gap(theme::kGap).Justify(ui::Align::Center).Holds([&] {
                ui.IconButton("➖").Name("ChanceDown").OnClick(this, &TranscendenceDialog::OnClickRateDown);
                ui.Stack().Width(260).Holds([&] {
                  m_chanceEffect = AddHalo(ui, 200, theme::kOwnColor);
                  m_chanceText = ui.Label(theme::kTitle).OneLine();
                });
                // As wide as its widest text, so that the plus button stays under the pointer.
                m_addChanceText =
                    ui.Label(theme::Colored(theme::kStrong, kRaisedChance)).OneLine().Width(kAddedChanceWidth);
                ui.IconButton("➕").Name("ChanceUp").OnClick(this, &TranscendenceDialog::OnClickRateUp);
              });
              m_resultArea = ui.Column().Gap(theme::kGap).Hidden().Holds([&] {
                m_successPart = ui.Row().Gap(theme::kGap).Justify(ui::Align::Center).Holds([&] {
                  m_level = ui.Label(theme::kHeading).OneLine();
                  ui.Label(theme::kHeading, "➜");
                  m_nextLevel = ui.Label(theme::Colored(theme::kHeading, theme::kActionColor)).OneLine();
                });
                m_failedPart = ui.Stack().Holds([&] {
                  ui.Localized(theme::Colored(theme::kHeading, theme::kOtherColor), "EquipmentLimitBreakFailedDesc");
                });
              });
              m_priceArea = ui.Row().Gap(theme::kGap).Justify(ui::Align::Center).Holds([&] {
                m_crystalPrice = ui.Amount(SpriteOf("Daily", "DailyItemCrystal"));
                m_goldPrice = ui.Amount(SpriteOf("Reward", "icon_gold"));
              });
              ui.Buttons([&] {
                ui::Item tryButton = ui.Button(Etc("EquipmentLimitBreakButton")).Name("LimitBreak");
                tryButton.Into(m_tryButton).OnClick(this, &TranscendenceDialog::OnClickTranscendence).Holds([&] {
                  m_tryShine = AddSparks(ui, 120);
                });
                // Closes without asking _playingResult. The button stays hidden until ShowResult,
                // when the waits are over.
                m_confirmButton =
                    ui.Button(Etc("ButtonInfoConfirm"), theme::kQuiet).Name("Confirm").Hidden().OnClick(this, [this] {
                      Close();
                    });
              });
            })
      .LabelInto(m_title)
      .MinWidth(1100);
}

// Brings back what the sequences and ShowResult hide, then fills the try view. The step is read
// first, since the limit break row and the choice of pieces depend on it. If there is no row for
// the step, _limitBreak is null: the chance and the prices are left alone and the try button is
// locked.
void TranscendenceDialog::Initialize() {
  const tables::EquipmentTable& equipment = Tables().equipmentTable();
  _transcendenceStep = MyCollection().GetEquipTranscendenseStep(_characterID);
  _limitBreak = equipment.GetLimitBreak(_characterID, _transcendenceStep);
  for (const Ref<Node>& shown : {m_topArea, m_explanation, m_tryArea, m_priceArea, Ref<Node>(m_tryButton->node())}) {
    shown->SetActive(true);
  }
  for (const Ref<Node>& hidden : {m_resultArea, m_confirmButton, m_successEffect, m_failureEffect, m_chanceEffect}) {
    hidden->SetActive(false);
  }
  m_title->SetText(Etc("EquipmentLimitBreakTitle"));
  m_crystals->Set(MyCollection().GetCraftCrystalCount());
  m_gold->Set(UserData().moneyData.gold);
  UpdateEquips();
  UpdateRate();
  UpdateTranscendenceButton();
}

void TranscendenceDialog::UpdateEquips() {
  const tables::EquipmentTable& table = Tables().equipmentTable();
  for (size_t cell = 0; cell < _equips.size(); ++cell) {
    // Hidden first, so that a cell passed over by the test below does not go on showing an earlier
    // piece.
    _equips[cell]->SetActive(false);
    const tables::EquipmentInfo* piece = table.FindEquipInfo(_characterID, static_cast<uint32_t>(cell + 1));
    const UserEquipPtr owned = piece ? MyCollection().FindEquipItemWithType(piece->id) : nullptr;
    // Passes over a piece that the player does not own or whose cap stands on another step. With
    // the hero on step 1, a piece whose maxGrade belongs to step 2 stays hidden.
    if (!owned || table.GetLimitBreakStep(_characterID, owned->maxGrade) != _transcendenceStep) continue;
    _equips[cell]->SetActive(true);
    _equips[cell]->SetData(*piece);
  }
}

// Rewrites the texts that depend on _addChanceCount. The crystal price is looked up by the count,
// while the gold price is one value for the whole row.
void TranscendenceDialog::UpdateRate() {
  if (!_limitBreak) return;
  m_chanceText->SetText(std::to_string(_limitBreak->GetChance(_addChanceCount)) + "%");
  m_chanceText->SetColor(_addChanceCount > 0 ? kRaisedChance : kWhite);
  m_addChanceText->SetText("+" + std::to_string(_limitBreak->GetAddChance(_addChanceCount)) + "%");
  m_crystalPrice->Set(_limitBreak->GetPiece(_addChanceCount));
  m_goldPrice->Set(_limitBreak->value);
}

void TranscendenceDialog::UpdateTranscendenceButton() {
  // The null test comes first, so the comparisons do not read a missing row. Owning exactly the
  // price is enough: at 30 crystals, 30 pass and 29 do not.
  const bool affordable = _limitBreak &&
                          MyCollection().GetCraftCrystalCount() >= _limitBreak->GetPiece(_addChanceCount) &&
                          UserData().moneyData.gold >= _limitBreak->value;
  m_tryButton->SetInteractable(affordable);
  m_tryButton->node()->GetOrAdd<ui::Group>()->SetAlpha(affordable ? 1 : kDimmedAlpha);
  m_tryShine->SetActive(affordable);
}

void TranscendenceDialog::OnClickRateUp() {
  // Looks at the chance one step ahead. If the next two steps gave 100 and 110, the first would be
  // taken and the second refused. The price is not tested here; a count the player cannot pay for
  // only locks the try button.
  if (!_limitBreak || _limitBreak->GetChance(_addChanceCount + 1) > kFullChance) return;
  ++_addChanceCount;
  Replay(m_chanceEffect);
  UpdateRate();
  UpdateTranscendenceButton();
}

void TranscendenceDialog::OnClickRateDown() {
  // Zero is the floor. The count is sent as an unsigned byte, in which -1 would become 255.
  if (_addChanceCount == 0) return;
  --_addChanceCount;
  Replay(m_chanceEffect);
  UpdateRate();
  UpdateTranscendenceButton();
}

// The hero's id travels in the field called itemId. The loading cover put up here is taken down by
// OnTranscendence.
void TranscendenceDialog::OnClickTranscendence() {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestEquipTranscendence(
      {.itemId = _characterID, .plusChanceCount = static_cast<uint8_t>(_addChanceCount)},
      {this, &TranscendenceDialog::OnTranscendence});
}

void TranscendenceDialog::OnTranscendence(const Response<protocol::SC_EQUIP_LIMIT_UNLOCK>& response) {
  // Comes before the check, so that an error takes the loading cover down too.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::EQUIP_INFO& updated = response.reply.updatedEquip;
  // An itemId of 0 means that the try failed. The account is updated before the dialog is tested,
  // so a success that arrives after closing still counts.
  if (updated.itemId != 0) UserData().ApplyProtocol(updated);
  if (!active()) return;
  // The numbers are passed by value, because the routine goes on after this method has returned
  // and must not lean on the response.
  StartRoutine(updated.itemId != 0 ? SuccessSequence(updated.itemId, updated.grade, updated.maxGrade)
                                   : FailureSequence());
}

Routine TranscendenceDialog::SuccessSequence(uint32_t itemId, int32_t grade, int32_t maxGrade) {
  m_topArea->SetActive(false);
  // The try button goes at once, so that it cannot send a second try while this result plays.
  m_tryButton->SetActive(false);
  Replay(m_successEffect);
  // From here until the routine clears it, the corner button does not close the dialog.
  _playingResult = true;
  PlaySFX("EquipmentEnhance_Try");
  co_await Seconds(kSuccessTrySeconds);
  PlaySFX("EquipmentEnhance_Success");
  co_await Seconds(kSuccessShowSeconds);
  ShowResult(true);
  m_title->SetText(Etc("EquipmentLimitBreakSuccesTitle"));
  for (const Ref<TranscendenceDialogEquip>& cell : _equips) {
    // Cells that UpdateEquips left hidden stay so. Of the others only the raised piece remains,
    // now with its name.
    if (!cell->activeSelf()) continue;
    if (cell->equipment() && cell->equipment()->id == itemId) {
      cell->ShowName();
    } else {
      cell->SetActive(false);
    }
  }
  // A piece of grade 10 whose new cap is 20 reads Lv.10 ➜ Lv.20.
  m_level->SetText("Lv." + std::to_string(grade));
  m_nextLevel->SetText("Lv." + std::to_string(maxGrade));
  // Called through a local copy, so that a callback which replaces _resultCallback does not
  // destroy the function it is running in.
  Callback<void(bool)> callback = _resultCallback;
  if (callback) callback(true);
  _playingResult = false;
}

// Follows the course of SuccessSequence with a single wait. No piece was raised, so the shown ones
// all stay and turn grey.
Routine TranscendenceDialog::FailureSequence() {
  m_topArea->SetActive(false);
  m_tryButton->SetActive(false);
  Replay(m_failureEffect);
  _playingResult = true;
  PlaySFX("EquipmentEnhance_Try");
  co_await Seconds(kFailureTrySeconds);
  ShowResult(false);
  m_title->SetText(Etc("EquipmentLimitBreakFailedTitle"));
  for (const Ref<TranscendenceDialogEquip>& cell : _equips) {
    if (cell->activeSelf()) cell->SetFailed();
  }
  Callback<void(bool)> callback = _resultCallback;
  if (callback) callback(false);
  _playingResult = false;
}

// Leaves the balances and the try button alone, since both sequences have hidden them at their
// start.
void TranscendenceDialog::ShowResult(bool success) {
  m_explanation->SetActive(false);
  m_tryArea->SetActive(false);
  m_priceArea->SetActive(false);
  m_resultArea->SetActive(true);
  m_successPart->SetActive(success);
  m_failedPart->SetActive(!success);
  m_confirmButton->SetActive(true);
}

}  // namespace orvane::lobby
