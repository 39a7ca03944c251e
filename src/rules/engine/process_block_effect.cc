/*
 * Resolves what happens to a player on the block where he stands. Run settles captures first, then
 * a possible counter-jail, then the block's own effect, and last turns the block basic unless a
 * monster rematch is due. The steps share m_block: a counter-jail can move the player and point it
 * at another block, and what follows works on that one. The Apply methods write straight into the
 * response that Process creates and returns.
 */
#include <cstdlib>
#include <optional>

#include "core/numbers.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/effect_registry.h"
#include "rules/effects/effect_steps.h"
#include "rules/effects/shared_rules.h"
#include "rules/engine/processors.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/block_effect_args.h"
#include "rules/events/card_use_data.h"
#include "rules/player/player.h"
#include "tables/data_table.h"
#include "tables/match/item_data_table.h"
#include "tables/match/magic_data_table.h"

namespace orvane::rules {
namespace {

/// Settles the captures on a block, then lets the block act.
class BlockEffectProcessor {
 public:
  // The player must stand on a block of the board, since Run dereferences m_block. Request and
  // response are kept by reference and have to outlive the processor.
  BlockEffectProcessor(const BlockEffectRequestEvent& request, BlockEffectResponseEvent& response, Player& player,
                       RuleManager& game)
      : m_request(request),
        m_response(response),
        m_game(game),
        m_player(player),
        m_block(game.FindBlock(player.BlockNumber)) {}

  void Run() {
    auto capture = std::make_shared<ProcessBlockEffectPrison>();
    capture->statusEffectResult = std::make_shared<StatusEffectResult>();
    capture->moveToPrisonData = Capture(*capture->statusEffectResult);
    m_response.prisonProcessBeforeBlockEffect = capture;
    // A plain pointer is enough here, because capture stays alive until Run returns and owns the
    // data.
    const MoveToPrisonData* jailing = capture->moveToPrisonData.get();
    if (jailing && jailing->IsEnterPrison()) m_response.prisonCounterProcess = CounterJail(*jailing);

    // Read after CounterJail, which may have switched m_block, and before SetToBasicBlock, so the
    // response names the owners as they were when the block acted.
    m_response.blessedPlayerNumber = m_block->blessedPlayerNumber;
    m_response.capturePlayerNumber = m_block->capturePlayerNumber;
    // A player who was caught gets nothing from the block, while one who caught the other still
    // does. A request that carries PortalBlockUsed skips the block too, so the exit of a portal
    // does not send its visitor on again.
    const bool wasCaught = jailing && jailing->playerNumberMoveToPrison == m_player.PlayerNumber;
    m_response.didProcessedBlockEffect =
        !wasCaught && !m_player.IsInPrison() && !Follows(PrevStateOption::PortalBlockUsed);
    if (m_response.didProcessedBlockEffect) ApplyBlock();
    m_response.gameEnd = m_game.DidGameEnd();

    // The reset also happens when the effect was skipped above; a battle marked as a rematch is
    // what keeps the block as it is.
    const auto battle = As<PlayerBlockEffectSpecialArg_Monster>(m_response.specialArg);
    if (!battle || !battle->isRematchMonster) SetToBasicBlock(BlockNumber(), m_game);
  }

 private:
  using ItemType = tables::ItemDataTable::ItemDataType;

  uint32_t BlockNumber() const { return m_block->firstBlockNum(); }
  bool IsForced() const { return m_request.forceMoveType != ForceMoveType::NoForceMove; }
  bool IsTurnPlayer() const { return &m_player == m_game.currentPlayer(); }
  bool Follows(PrevStateOption option) const { return HasFlag(m_request.prevStateOption, option); }

  MoveToPrisonDataPtr Capture(StatusEffectResult& result) {
    // The enemy's fort is looked at first and settles the matter if it takes the player in. When
    // the fort is blocked, or the player has just broken out, the code goes on to ask who else
    // stands on the block. Null means that nobody was captured.
    Player* fortOwner = m_game.GetBaseCampOwnerIfEnemyPlayerIn(m_player);
    if (fortOwner && !fortOwner->BlockBaseStatus.IsOn && !Follows(PrevStateOption::PrisonBreaked)) {
      const tables::ActionCardData* usedCard = m_player.inBehaviourStatus.usedCardData;
      const bool cameWillingly = IsTurnPlayer() && usedCard && usedCard->action == tables::CardAction::SelfJail;
      // A turn player whose used card is SelfJail does not rest a turn. One thrown into the fort
      // during the enemy's turn does, because IsTurnPlayer is false and the card is not
      // considered, unless the request carries DoNotRestTurnInPrison.
      const bool restsATurn = !cameWillingly && !Follows(PrevStateOption::DoNotRestTurnInPrison);
      return MoveToPrison(m_player, *fortOwner, /*isCaughtByPlayer=*/false, restsATurn, result, m_game);
    }

    Player* other = m_game.GetPlayerInBlock(BlockNumber(), m_player.PlayerNumber);
    if (!other) return nullptr;
    // Who walks in catches; who is thrown in is caught.
    Player& catcher = IsForced() ? *other : m_player;
    Player& caught = IsForced() ? m_player : *other;
    // A prisoner cannot catch anyone, and a player already jailed in the enemy's fort is not
    // caught a second time.
    if (catcher.IsInPrison() || IsJailedInEnemyFort(caught)) return nullptr;
    return MoveToPrison(caught, catcher, /*isCaughtByPlayer=*/true, /*isPlayerRestTurn=*/true, result, m_game);
  }

  // The prisoner may be either player, so the card can come from the hand of the one whom m_player
  // has just caught. Null means that no card was played; a card that was played but failed is
  // still returned, with cardUseData and no teleport.
  ProcessBlockEffectCounterPrisonPtr CounterJail(const MoveToPrisonData& jailing) {
    Player* prisoner = m_game.FindPlayer(jailing.playerNumberMoveToPrison);
    Player* enemy = prisoner ? prisoner->GetEnemyPlayer() : nullptr;
    if (!enemy || IsJailedInEnemyFort(*enemy)) return nullptr;
    const CardUseDataPtr use = prisoner->cardHand.UsePassiveCard(tables::CardAction::CounterJail);
    if (!use) return nullptr;

    auto counter = std::make_shared<ProcessBlockEffectCounterPrison>();
    counter->cardUseData = use;
    if (!use->isUseSuccess()) return counter;
    counter->targetPlayerNumber = enemy->PlayerNumber;
    counter->teleportResult = GenerateTeleportResult(*enemy, prisoner->BasecampBlockId, false);
    // If m_player caught the other and is now sent to that player's camp, he no longer stands
    // where Run began. Without this line the rest of Run would resolve and reset the block he has
    // left.
    if (enemy == &m_player) m_block = m_game.FindBlock(m_player.BlockNumber);
    return counter;
  }

  // Block types without a case have no effect here, though didProcessedBlockEffect is already true
  // for them.
  void ApplyBlock() {
    switch (m_block->blockProp->block) {
      case tables::BlockType::Basic: return ApplyBasic();
      case tables::BlockType::Portal: return ApplyPortal();
      case tables::BlockType::Attack: return ApplyAttack();
      case tables::BlockType::AddHP: return ApplyHeal();
      case tables::BlockType::Trap: return ApplyTrap();
      case tables::BlockType::MagicCircle: return ApplyMagicCircle();
      case tables::BlockType::ItemBox: return ApplyItemBox();
      case tables::BlockType::Dealer: return ApplyDealer();
      case tables::BlockType::MonsterNest:
        m_response.specialArg = FightMonster(m_request, m_player, *m_block, m_game);
        return;
      default: return;
    }
  }

  /// The share that a blessing adds for the player who gave it.
  float BlessedRate() const {
    // A blessedRate of 50 gives 0.5 to the player who blessed the block and 0 to others. Callers
    // add the share on top of the plain value.
    if (m_block->blessedPlayerNumber != m_player.PlayerNumber) return 0;
    return static_cast<float>(m_block->blockProp->blessedRate) / 100.0f;
  }

  // Empty when the map has no entry for this block property, which callers treat differently from
  // an entry of 0 or not, as each needs.
  std::optional<int> MapValue() const {
    const auto* specific = m_game.mapData().mapInfo->FindMapSpecificDataWithID(m_block->blockProp->id);
    return specific ? std::optional(specific->value) : std::nullopt;
  }

  int HitPointsOfBlock() const {
    // An entry of 0 counts as no entry here, so the default points of the block property apply in
    // both cases.
    const int mapValue = MapValue().value_or(0);
    return mapValue != 0 ? mapValue : m_block->blockProp->defaultHPPoint;
  }

  void ApplyBasic() {
    // Objects lying on the block act on a player who came by himself in his own turn. In other
    // cases the results keep their initial state, and the special argument below is still built
    // from them.
    if (!IsForced() && IsTurnPlayer())
      m_response.blockStuffApplyResults = m_game.mapData().EventBSApply_BasicBlockEffect(m_player, BlockNumber());
    m_response.specialArg =
        std::make_shared<PlayerBlockEffectSpecialArg_Basic>(&m_player, m_response.blockStuffApplyResults);
  }

  void ApplyPortal() {
    // Someone thrown onto a portal where another player stands stays there.
    if (IsForced() && m_game.GetPlayerInBlock(BlockNumber(), m_player.PlayerNumber)) return;
    const uint32_t exit = m_game.mapData().GetPortalBlockNumberToMove(BlockNumber());
    // m_block still names the entrance after the trip, so Run resets the entrance and not the
    // exit. A null trip leaves specialArg unset.
    if (TeleportResultPtr trip = GenerateTeleportResult(m_player, exit, true)) {
      m_response.specialArg = std::make_shared<PlayerBlockEffectSpecialArg_Portal>(&m_player, std::move(trip));
    }
  }

  void ApplyAttack() {
    Player* attacker = &m_player;
    Player* target = m_game.FindPlayer(m_request.targetPlayerNumber);
    // On a captured block the capturer strikes his own enemy, and the target named in the request
    // is ignored. Nothing happens while the capturer is in prison or under an effect that ignores
    // moves.
    if (m_block->isCaptured()) {
      attacker = m_game.FindPlayer(m_block->capturePlayerNumber);
      if (!attacker || attacker->IsInPrison() ||
          attacker->playerStatusEffectController.FindStatusEffectElemWithIgnoreMove())
        return;
      target = attacker->GetEnemyPlayer();
    }
    DirectAttackResultPtr attack = DirectAttackToPlayer(*attacker, target, nullptr, 1 + BlessedRate());
    m_response.specialArg = std::make_shared<PlayerBlockEffectSpecialArg_Attack>(attacker, target, std::move(attack));
  }

  void ApplyHeal() {
    const int points = HitPointsOfBlock();
    // With 200 points and a blessedRate of 25 the blesser heals 200 + 50 = 250, another player
    // 200.
    m_response.behaviourResult = m_player.BehaviourHeal(points + ToInt(static_cast<float>(points) * BlessedRate()));
  }

  void ApplyTrap() {
    const int points = HitPointsOfBlock();
    // The absolute value lets the tables hold the points with either sign. With -30 points and a
    // blessedRate of 50 the sum is -30 - 15 = -45, and the damage is 45.
    m_response.behaviourResult =
        m_player.BehaviourTakeBlockDamage(std::abs(points + CeilToInt(static_cast<float>(points) * BlessedRate())));
  }

  void ApplyMagicCircle() {
    const tables::MagicData* magic = m_game.Tables().magicDataTable().FindMagic(m_request.magicID);
    if (!magic) return;
    MagicSpecialArgPtr outcome =
        ApplyMagicBookEffect(*magic, m_player, m_request.targetPlayerNumber, m_request.targetBlockNumber, 0, m_game);
    m_response.specialArg = std::make_shared<PlayerBlockEffectSpecialArg_Magic>(&m_player, std::move(outcome));
  }

  void ApplyItemBox() {
    const tables::ItemDataTable& items = m_game.Tables().itemDataTable();
    const tables::TutorialFlow* script = m_game.curTutorialFlowData();
    // A tutorial script decides the reward if its item id is in the table; without a script, or
    // with an id that is not found, the item is drawn at random by the block's level.
    if (const tables::ItemData* scripted = script ? items.FindItem(script->itemBoxRewardItemID) : nullptr) {
      GiveScriptedItem(*scripted, script->itemBoxRewardValue);
    } else if (const tables::ItemData* drawn = items.GetRandomBlockItem(m_block->blockProp->level, m_game)) {
      GiveItem(*drawn);
    }
  }

  void GiveScriptedItem(const tables::ItemData& item, uint32_t value) {
    m_response.itemID = item.id;
    // The scripted value is the card id itself, unlike the itemValue in GiveItem, which is a usage
    // id that leads to a pile.
    if (item.itemType == ItemType::Card) m_response.playerCardData = m_player.AddPlayerCard(value);
    if (item.itemType == ItemType::Coin) GiveCoins(static_cast<int>(value));
  }

  void GiveItem(const tables::ItemData& item) {
    m_response.itemID = item.id;
    if (item.itemType == ItemType::Card) GiveCardFromPile(static_cast<uint32_t>(item.itemValue));
    if (item.itemType == ItemType::AddAp) m_response.addAp = m_player.AddAp(item.itemValue);
    // A map entry wins over the item's own value even when it is 0, unlike in HitPointsOfBlock.
    if (item.itemType == ItemType::Coin) GiveCoins(MapValue().value_or(item.itemValue));
  }

  void GiveCoins(int amount) {
    m_player.AddCoin(amount);
    m_response.addCoin = amount;
  }

  // The caller must have written itemID beforehand, since a failed draw clears it again.
  void GiveCardFromPile(uint32_t usageID) {
    const uint32_t cardID = m_game.DequeuePublicCard(m_game.Tables().actionCardSetTable().GetUsageTypeByID(usageID));
    m_response.playerCardData = m_player.AddPlayerCard(cardID);
    if (m_response.playerCardData) {
      m_response.bonusCardUseData = m_player.CheckAndAddBonusCard({m_response.playerCardData});
    } else {
      // Takes back the id set by GiveItem, so the response does not announce a card that the
      // player did not receive.
      m_response.itemID = 0;
    }
  }

  void ApplyDealer() {
    if (m_player.accountOwnData.IsTeamBattleBoss) return;
    const auto deal = BuyCardFromShop(m_player, m_request.dealerBuyCardIDs, m_request.dealerSellCardDatas, 0,
                                      DealCardSourceType::BlockEffect);
    // Without a deal the response keeps its empty card lists and no coins are reported.
    if (!deal) return;
    m_response.cardsToAppend = deal->cardsToBuy;
    m_response.cardsToRemove = deal->cardsToSell;
    m_response.bonusCardUseData = deal->bonusCardUseData;
    m_response.addCoin = deal->addCoin;
  }

  const BlockEffectRequestEvent& m_request;
  BlockEffectResponseEvent& m_response;
  RuleManager& m_game;
  Player& m_player;
  // Not fixed for the whole run: CounterJail points it at the new block when m_player is
  // teleported.
  BlockInfo* m_block;
};

}  // namespace

RuleAnswer Process(const BlockEffectRequestEvent& request, Player& player, RuleManager& game) {
  auto response = ResponseTo(request);
  response->forceMoveType = request.forceMoveType;
  response->prevStateOption = request.prevStateOption;
  BlockEffectProcessor(request, *response, player, game).Run();
  return response;
}

}  // namespace orvane::rules
