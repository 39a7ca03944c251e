#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace orvane::inline core {

/// The seeded WELL512a generator of a match. Every value it hands out costs exactly one counted draw, so clients can
/// tell from their counts whether they are still in step.
class Well512Random {
 public:
  explicit Well512Random(uint32_t seed) { ResetSeed(seed); }

  /// Refills the state; the position and the count stay as they are.
  void ResetSeed(uint32_t seed);

  uint32_t Next();
  /// A value in [minValue, maxValue). An empty range still draws, and adds the whole draw to `minValue`.
  int32_t Next(int32_t minValue, int32_t maxValue);
  /// A value in [0, maxValue); the whole draw for 0.
  uint32_t Next(uint32_t maxValue);

  uint32_t count() const { return m_randomCount; }
  /// Reseeds and draws `count` times. The position is kept, so this repeats the sequence only from a multiple of 16.
  void SetCountForce(uint32_t count);

 private:
  std::array<uint32_t, 16> m_state{};
  uint32_t m_index = 0;
  uint32_t m_randomCount = 0;
  uint32_t m_seed = 0;
};

/// A match's source of random numbers, as rules and table look-ups see it.
class IRandomNumbers {
 public:
  virtual ~IRandomNumbers() = default;

  virtual uint32_t GetRandomDiceNumber() = 0;
  virtual int32_t GetRandomNumber(int32_t min, int32_t maxOnExclude) = 0;
  virtual uint32_t GetRandomCount() const = 0;
  virtual void SetRandomCountForce(uint32_t count) = 0;
};

/// `IRandomNumbers` over a generator of its own.
class SeededRandom : public IRandomNumbers {
 public:
  explicit SeededRandom(uint32_t seed, int32_t maxDiceNumber = 6) : m_generator(seed), m_maxDiceNumber(maxDiceNumber) {}

  uint32_t GetRandomDiceNumber() override { return static_cast<uint32_t>(m_generator.Next(0, m_maxDiceNumber)) + 1; }
  int32_t GetRandomNumber(int32_t min, int32_t maxOnExclude) override { return m_generator.Next(min, maxOnExclude); }
  uint32_t GetRandomCount() const override { return m_generator.count(); }
  void SetRandomCountForce(uint32_t count) override { m_generator.SetCountForce(count); }

 private:
  Well512Random m_generator;
  int32_t m_maxDiceNumber;
};

/// Draws once, unless the outcome is certain.
bool CheckPercentPassed(int32_t percentValue, IRandomNumbers& random);

/// Shuffles from the end, with one draw less than the list has items. `random` has a `GetRandomNumber`.
template <class List, class Random>
void Shuffle(List& list, Random& random) {
  for (auto n = static_cast<int32_t>(list.size()); n > 1; --n) {
    std::swap(list[random.GetRandomNumber(0, n)], list[n - 1]);
  }
}

/// Picks up to `count` different items, with one draw for each, in the order they were picked.
template <class T, class Random>
std::vector<T> PickRandom(std::vector<T> list, int32_t count, Random& random) {
  std::vector<T> picked;
  for (; count > 0 && !list.empty(); --count) {
    std::swap(list[random.GetRandomNumber(0, static_cast<int32_t>(list.size()))], list.back());
    picked.push_back(std::move(list.back()));
    list.pop_back();
  }
  return picked;
}

}  // namespace orvane::inline core
