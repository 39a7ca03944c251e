#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane::inline engine {

/// A mono sound. Its samples are made when it is first heard, so a silent App knows the length and pays for nothing.
class SoundClip {
 public:
  static constexpr int32_t kSampleRate = 22'050;

  /// Answers about `length * kSampleRate` samples from -1 to 1.
  using Maker = std::function<std::vector<float>()>;

  SoundClip(std::string name, float length, Maker maker)
      : m_name(std::move(name)), m_length(length), m_maker(std::move(maker)) {}

  const std::string& name() const { return m_name; }
  /// In seconds, at pitch 1.
  float length() const { return m_length; }
  std::vector<float> MakeSamples() const { return m_maker(); }

 private:
  std::string m_name;
  float m_length;
  Maker m_maker;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

}  // namespace orvane::inline engine
