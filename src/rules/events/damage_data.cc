#include "rules/events/damage_data.h"

#include <algorithm>

namespace orvane::rules {

void DamageData::Add(const DamageData& other) {
  normalDamage += other.normalDamage;
  skillDamage += other.skillDamage;
  trapDamage += other.trapDamage;
}

void DamageData::SubtractDamage(int amount) {
  for (int* part : {&normalDamage, &skillDamage, &trapDamage}) {
    if (*part <= 0) continue;
    const int taken = std::min(*part, amount);
    *part -= taken;
    amount -= taken;
  }
}

void StatusResData::Combine(const StatusResData& other) {
  HP += other.HP;
  AP += other.AP;
  MP += other.MP;
}

bool SkillCalcData::IsEmpty() const { return *this == SkillCalcData{.changedLVUP = changedLVUP, .prison = prison}; }

void SkillCalcData::CombineResult(const SkillCalcData& other) {
  damage.Add(other.damage);
  returnDamage += other.returnDamage;
  changedAP += other.changedAP;
  changedHP += other.changedHP;
  changedMP += other.changedMP;
  changedAPPercent = other.changedAPPercent;
}

SkillCalcData operator+(const SkillCalcData& lhs, const SkillCalcData& rhs) {
  SkillCalcData sum;
  sum.CombineResult(lhs);
  sum.CombineResult(rhs);
  sum.changedAPPercent = lhs.changedAPPercent + rhs.changedAPPercent;
  return sum;
}

}  // namespace orvane::rules
