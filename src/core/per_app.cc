/*
 * Tracks which set of slots is current on each thread and manages the values in a set. Two members
 * describe the same values: a list in creation order owns them, and a table by index gives quick
 * look-up. Storing and erasing must keep both in step.
 */
#include "core/per_app.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace orvane::inline core {
namespace {

thread_local AppSlots* t_currentSlots = nullptr;

}  // namespace

AppSlots::Scope::Scope(AppSlots& slots) : m_previous(std::exchange(t_currentSlots, &slots)) {}

// Scopes nest, so they must end in the reverse order of their start.
AppSlots::Scope::~Scope() { t_currentSlots = m_previous; }

AppSlots& AppSlots::Current() {
  if (!t_currentSlots) throw std::logic_error("no App is running on this thread");
  return *t_currentSlots;
}

AppSlots* AppSlots::CurrentOrNull() { return t_currentSlots; }

void AppSlots::Clear() {
  // Destructors may reach other per-App values, which are looked up through the current slots.
  const Scope scope(*this);
  while (!m_inCreationOrder.empty()) Erase(m_inCreationOrder.back().first);
}

size_t AppSlots::NewIndex() {
  static std::atomic<size_t> lastIndex = 0;
  // The first index is 1, because `PerApp` takes 0 to mean that it has none yet.
  return ++lastIndex;
}

void* AppSlots::Store(size_t index, Value value) {
  if (Find(index)) throw std::logic_error("a per-App value was used by its own constructor");
  if (index >= m_byIndex.size()) m_byIndex.resize(index + 1);
  m_byIndex[index] = value.get();
  m_inCreationOrder.emplace_back(index, std::move(value));
  return m_byIndex[index];
}

void AppSlots::Erase(size_t index) {
  if (!Find(index)) return;
  const auto entry = std::ranges::find(m_inCreationOrder, index, &std::pair<size_t, Value>::first);
  Value value = std::move(entry->second);
  // The entry leaves the list before its value is destroyed, since that destructor may itself add
  // or erase entries.
  m_inCreationOrder.erase(entry);
  // The value stays findable while it is destroyed: what it owns may still call back into it.
  value.reset();
  m_byIndex[index] = nullptr;
}

}  // namespace orvane::inline core
