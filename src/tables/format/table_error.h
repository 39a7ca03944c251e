#pragma once

#include <stdexcept>

namespace orvane::tables {

/// A table file or a CSV that is cut, corrupt or at odds with the records that it should fill.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orvane::tables
