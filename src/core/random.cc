/*
 * Produces a repeatable sequence of 32-bit draws from sixteen words of state, and narrows them to
 * a range by remainder. The state, the position and the count advance together with each draw.
 */
#include "core/random.h"

namespace orvane::inline core {

void Well512Random::ResetSeed(uint32_t seed) {
  m_seed = seed;
  for (uint32_t& word : m_state) {
    word = seed;
    // Wraps at 32 bits; seed 1 fills the words with 1, 75, 223 and so on.
    seed = seed * 2 + 73;
  }
}

uint32_t Well512Random::Next() {
  uint32_t a = m_state[m_index];
  uint32_t c = m_state[(m_index + 13) & 15];
  const uint32_t b = a ^ c ^ (a << 16) ^ (c << 15);
  c = m_state[(m_index + 9) & 15];
  c ^= c >> 11;
  a = m_state[m_index] = b ^ c;
  const uint32_t d = a ^ ((a << 5) & 0xDA442D20);
  // Adding 15 modulo 16 steps back by one, from 0 to 15.
  m_index = (m_index + 15) & 15;
  a = m_state[m_index];
  m_state[m_index] = a ^ b ^ d ^ (a << 2) ^ (b << 18) ^ (c << 28);
  ++m_randomCount;
  return m_state[m_index];
}

int32_t Well512Random::Next(int32_t minValue, int32_t maxValue) {
  const int64_t draw = Next();
  // Wide ranges overflow 32 bits, so the bounds are subtracted in 64.
  const int64_t range = int64_t{maxValue} - minValue;
  // With bounds 10 and 15, a draw of 23 gives 10 + 23 % 5 = 13.
  return static_cast<int32_t>(minValue + (range == 0 ? draw : draw % range));
}

uint32_t Well512Random::Next(uint32_t maxValue) {
  const uint32_t draw = Next();
  return maxValue == 0 ? draw : draw % maxValue;
}

void Well512Random::SetCountForce(uint32_t count) {
  ResetSeed(m_seed);
  for (uint32_t i = 0; i < count; ++i) Next();
  // The replayed draws were added to the old count, so it is overwritten.
  m_randomCount = count;
}

bool CheckPercentPassed(int32_t percentValue, IRandomNumbers& random) {
  if (percentValue < 1) return false;
  if (percentValue >= 100) return true;
  // For 30 percent, the numbers 0 to 29 pass.
  return random.GetRandomNumber(0, 100) < percentValue;
}

}  // namespace orvane::inline core
