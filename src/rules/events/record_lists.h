#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <vector>

/// Searches over lists of shared records. The test is given the record, not the pointer.
namespace orvane::rules {

template <class Record>
std::shared_ptr<Record> FindFirst(const std::vector<std::shared_ptr<Record>>& records, const auto& matches) {
  for (const auto& record : records) {
    if (matches(*record)) return record;
  }
  return nullptr;
}

template <class Record>
std::shared_ptr<Record> FindLast(const std::vector<std::shared_ptr<Record>>& records, const auto& matches) {
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    if (matches(**it)) return *it;
  }
  return nullptr;
}

template <class Record>
std::vector<std::shared_ptr<Record>> FindAll(const std::vector<std::shared_ptr<Record>>& records, const auto& matches) {
  std::vector<std::shared_ptr<Record>> found;
  for (const auto& record : records) {
    if (matches(*record)) found.push_back(record);
  }
  return found;
}

/// Merges a part of another result into this one, which is created when it first has something to take.
template <class Result>
void MergeInto(std::shared_ptr<Result>& result, const std::shared_ptr<Result>& other) {
  if (!other) return;
  if (!result) result = std::make_shared<Result>();
  result->CombineResult(other);
}

}  // namespace orvane::rules
