#pragma once

#include "rules/fwd.h"

namespace orvane::rules {

/// A fort's answer to an event of the match.
struct BaseEventData {
  enum class EventType {
    PoliceOffice_GameStart,
    PoliceOffice_OwnerArrive,
    PoliceOffice_OwnerLeave,
    PoliceOffice_OwnerDirectHit
  };

  BaseEventData(EventType eventType, BaseSkillElement* element) : eventType(eventType), element(element) {}
  virtual ~BaseEventData() = default;

  EventType eventType;
  BaseSkillElement* element = nullptr;
};

/// The guard takes its post.
struct BaseEventData_PoliceOfficeGameStart : BaseEventData {
  explicit BaseEventData_PoliceOfficeGameStart(BaseSkillElement* element)
      : BaseEventData(EventType::PoliceOffice_GameStart, element) {}
};

/// The owner is home.
struct BaseEventData_PoliceOfficeOwnerArrive : BaseEventData {
  explicit BaseEventData_PoliceOfficeOwnerArrive(BaseSkillElement* element)
      : BaseEventData(EventType::PoliceOffice_OwnerArrive, element) {}
};

/// The owner is away.
struct BaseEventData_PoliceOfficeOwnerLeave : BaseEventData {
  explicit BaseEventData_PoliceOfficeOwnerLeave(BaseSkillElement* element)
      : BaseEventData(EventType::PoliceOffice_OwnerLeave, element) {}
};

/// The guard stopped an attack on the owner.
struct BaseEventData_PoliceOfficeOwnerDirectHit : BaseEventData {
  BaseEventData_PoliceOfficeOwnerDirectHit(BaseSkillElement* element, Player* attacker)
      : BaseEventData(EventType::PoliceOffice_OwnerDirectHit, element), attacker(attacker) {}

  Player* attacker = nullptr;
};

}  // namespace orvane::rules
