/*
 * Guards the one rule of the calendar, that its lead over the source is never negative and never
 * shrinks; a span of zero passes.
 */
#include "server/calendar.h"

#include <stdexcept>
#include <utility>

namespace orvane::server {

Calendar::Calendar(UtcClock source, TimeSpan ahead) : m_source(std::move(source)), m_ahead(ahead) {
  if (ahead < TimeSpan{}) throw std::invalid_argument("The calendar cannot start behind the time");
}

void Calendar::Advance(TimeSpan span) {
  if (span < TimeSpan{}) throw std::invalid_argument("The calendar cannot go back");
  m_ahead += span;
}

}  // namespace orvane::server
