#pragma once

#include <type_traits>

#include "engine/scene/routine.h"

namespace orvane::match {

/// Hands a record of the rules to the first of the presenters that takes its class, and answers what is left to await.
/// A presenter is a function `(Context&, const SomeRecord&)`: a routine, or a plain function if it takes no time.
/// The context and the record must outlive the answer.
template <class Context, class Record, class Member, class Result, class... Others>
Routine Present(Context& context, const Record& record, Result (*presenter)(Context&, const Member&),
                Others... others) {
  if (const auto* member = dynamic_cast<const Member*>(&record)) {
    if constexpr (std::is_void_v<Result>) {
      presenter(context, *member);
    } else {
      return presenter(context, *member);
    }
  } else if constexpr (sizeof...(others) > 0) {
    return Present(context, record, others...);
  }
  return {};
}

}  // namespace orvane::match
