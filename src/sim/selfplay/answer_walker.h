#pragma once

#include "rules/events/responses.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/skill_data_table.h"

namespace orvane::selfplay {

/// Visits the effects reported anywhere in an answer. A record that the answer holds twice is visited twice.
class AnswerWalker {
 public:
  virtual ~AnswerWalker() = default;

  /// `answer` is the response that goes with `type`.
  void Walk(rules::RuleEventType type, const rules::EventProtocol& answer);

 protected:
  virtual void OnCardAction(tables::CardAction action) = 0;
  virtual void OnHeldCardAct(const rules::CardOwnFuncApplyResult& act) = 0;
  virtual void OnSkillStep(const rules::AppliedSkill& step) = 0;
  virtual void OnStatusEffect(const rules::ProcessStatusEffect& effect) = 0;
  virtual void OnMagic(const rules::MagicSpecialArg& magic) = 0;
  virtual void OnFortSkill(const rules::BaseSkillElement& fort) = 0;
  virtual void OnBlockStuff(const rules::BlockStuffElement& stuff) = 0;
  /// The answers of a move keep these objects without the skill steps that laid them.
  virtual void OnLaidWhileMoving(const rules::BlockStuffElement& stuff, tables::SkillTiming timing) = 0;

 private:
  void EachLaidWhileMoving(const rules::BlockStuffInstallResultList& installs, tables::SkillTiming timing);

  /// Visits each of the parts: a pointer that may be null, or a list of them.
  template <class... Parts>
  void Each(const Parts&... parts) {
    (One(parts), ...);
  }

  template <class Record>
  void One(const std::shared_ptr<Record>& record) {
    if (record) Visit(*record);
  }

  template <class Record>
  void One(const std::vector<Record>& records) {
    for (const Record& record : records) One(record);
  }

  /// Specialised for every record that holds others.
  template <class Record>
  void Visit(const Record&);
};

}  // namespace orvane::selfplay
