/*
 * Keeps the one card row that the Jack rules find by its action, does the whole-number sums of the
 * event modes and holds the hero-skill flags. The row is looked up once by InitActionCardDataRefs
 * and only read afterwards, so VoodooDollCard is null until that has run.
 */
#include "modes/jack/vadoruv_define.h"

#include "core/numbers.h"
#include "core/per_app.h"
#include "tables/data_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace VadoruvDefine {
namespace {

// The flag is separate from the pointer because null is also a finished result, for tables without
// such a card.
struct ActionCardRefs {
  bool isInit = false;
  const tables::ActionCardData* voodooDollCard = nullptr;
};

PerApp<ActionCardRefs> s_actionCardRefs;

}  // namespace

void VadoruvActionCards::InitActionCardDataRefs(const tables::DataTable& tables) {
  if (s_actionCardRefs->isInit) return;
  for (const tables::ActionCardData& card : tables.actionCardDataTable().records_ActionCardData) {
    if (card.category != tables::CardCategory::Passive || card.action != tables::CardAction::ReturnDamage) continue;
    s_actionCardRefs->voodooDollCard = &card;
    break;
  }
  s_actionCardRefs->isInit = true;
}

bool VadoruvActionCards::IsInit() { return s_actionCardRefs->isInit; }

const tables::ActionCardData* VadoruvActionCards::VoodooDollCard() { return s_actionCardRefs->voodooDollCard; }

namespace Functions {

int32_t MathPowInt(int32_t x, int32_t n) {
  // Unsigned, so that a power too large wraps as the 32-bit product of the rules does, without undefined behaviour.
  uint32_t result = 1;
  for (int32_t i = 0; i < n; ++i) result *= static_cast<uint32_t>(x);
  return static_cast<int32_t>(result);
}

// Multiplied in 64 bits, so a large product does not overflow: 15 percent of 250 is 3750 / 100 =
// 37.5, which gives 38.
int32_t CalcPercentCeiling(int32_t src, int32_t apply) {
  return CeilToInt(static_cast<double>(static_cast<int64_t>(src) * apply) / 100.0);
}

int64_t NonNegativeRemainder(int64_t x, int64_t m) {
  if (m == 0) return x;
  const int64_t divisor = m < 0 ? -m : m;
  // C++ gives the remainder the sign of x: -7 % 3 is -1, and adding 3 makes it 2.
  const int64_t remainder = x % divisor;
  return remainder < 0 ? remainder + divisor : remainder;
}

int32_t ModOrSelf(int32_t x, int32_t m) {
  if (m == 0) return x;
  // Answered without dividing, because the lowest int32_t % -1 is undefined; for other values the
  // remainder is 0 anyway.
  if (m == -1) return 0;
  return x % m;
}

}  // namespace Functions
}  // namespace VadoruvDefine

void MobjackSkill::InitSkill() {
  for (int32_t kind = 0; kind < VadoruvDefine::MobjackConsts::SKILL_MAX; ++kind) {
    mobjackSkillFlag[static_cast<SkillType>(kind)] = false;
  }
}

bool MobjackSkill::HasSkill(SkillType skillType) const {
  // Looked up with find, so asking adds no entry and a kind never set counts as inactive.
  const auto found = mobjackSkillFlag.find(skillType);
  return found != mobjackSkillFlag.end() && found->second;
}

void MobjackSkill::SetSkillActive(SkillType skillType, bool isActive) { mobjackSkillFlag[skillType] = isActive; }

}  // namespace orvane::modes
