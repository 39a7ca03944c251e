/*
 * Keeps an object's shared life record truthful after the object expires or is deleted, and lets
 * the last pin free what was disposed of while pinned.
 */
#include "core/tracked.h"

namespace orvane::inline core {

void detail::DeleteLife(Life* life) noexcept { delete life; }

Tracked::~Tracked() {
  if (m_watch.IsEmpty()) return;
  m_watch.m_life->alive = false;
  m_watch.m_life->inMemory = false;
}

void Dispose(std::unique_ptr<Tracked> object) {
  if (!object) return;
  object->Expire();
  detail::Life& life = *object->m_watch.m_life;
  // Without pins, the object goes with `object` itself.
  if (life.pins > 0) life.awaitingDelete = object.release();
}

Pin::Pin(LifeWatch watch) : m_watch(std::move(watch)) {
  if (m_watch.m_life) ++m_watch.m_life->pins;
}

Pin::~Pin() {
  detail::Life* life = m_watch.m_life;
  if (life && --life->pins == 0) delete std::exchange(life->awaitingDelete, nullptr);
}

}  // namespace orvane::inline core
