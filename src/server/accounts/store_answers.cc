#include <stdexcept>
#include <string>

#include "protocol/transport/frame.h"
#include "server/accounts/store.h"

// A request and its answer are kept as their frames on the wire, in hexadecimal, since a row's text ends at a zero.

namespace orvane::server {
namespace {

constexpr std::string_view kDigits = "0123456789abcdef";
constexpr int kBitsPerDigit = 4;
constexpr uint8_t kLowDigit = 0x0f;

int64_t AnswerKeyOf(uint64_t code) { return static_cast<int64_t>(code); }

void AppendFrame(std::string& text, const protocol::Packet& packet) {
  const auto frame = protocol::EncodeFrame(packet);
  // It has been sent, or has just come, in this frame.
  if (!frame) throw std::length_error("A packet too large for a frame cannot be kept");
  for (const uint8_t byte : *frame) {
    text.push_back(kDigits[byte >> kBitsPerDigit]);
    text.push_back(kDigits[byte & kLowDigit]);
  }
}

std::string TextOf(const std::vector<protocol::Packet>& packets) {
  std::string text;
  for (const protocol::Packet& packet : packets) AppendFrame(text, packet);
  return text;
}

uint8_t DigitValue(char digit) {
  const size_t value = kDigits.find(digit);
  if (value == std::string_view::npos) throw protocol::FramingError("a kept answer holds a stray character");
  return static_cast<uint8_t>(value);
}

// Throws FramingError if the text is not a row of whole packets.
std::vector<protocol::Packet> PacketsOf(std::string_view text) {
  if (text.size() % 2 != 0) throw protocol::FramingError("a kept answer is cut short");
  protocol::Bytes bytes;
  for (size_t at = 0; at < text.size(); at += 2) {
    bytes.push_back(static_cast<uint8_t>(DigitValue(text[at]) << kBitsPerDigit | DigitValue(text[at + 1])));
  }
  protocol::FrameReader reader;
  reader.Feed(bytes);
  std::vector<protocol::Packet> packets;
  while (const auto frame = reader.Next()) {
    const auto* packet = std::get_if<protocol::Packet>(&*frame);
    if (!packet) throw protocol::FramingError("a kept answer holds something other than packets");
    packets.push_back(*packet);
  }
  return packets;
}

LastAnswer AnswerOf(const Database::Row& row) {
  const std::vector<protocol::Packet> request = PacketsOf(row.at(0));
  if (request.size() != 1) throw protocol::FramingError("a kept answer names no single request");
  return {.request = request.front(), .events = PacketsOf(row.at(1))};
}

}  // namespace

// The last column is no longer read: no event but the answer to a player's own request comes under a listed op, so a
// request is sent again with the id of its first sending. It stays, written as 0, for the files that have it.
void Store::CreateAnswerSchema() {
  m_database.Run(R"(CREATE TABLE IF NOT EXISTS last_answers (
                      code INTEGER PRIMARY KEY,
                      request TEXT NOT NULL,
                      events TEXT NOT NULL,
                      may_have_new_id INTEGER NOT NULL))");
  // Apart, so that a file from before the carriers keeps its answers; an answer without one counts as not yet had.
  m_database.Run(R"(CREATE TABLE IF NOT EXISTS answer_carriers (
                      code INTEGER PRIMARY KEY,
                      connection INTEGER NOT NULL,
                      sent INTEGER NOT NULL))");
}

void Store::CheckAnswerSchema() try {
  for (const Database::Row& row : m_database.Run("SELECT request, events FROM last_answers")) {
    AnswerOf(row);
  }
} catch (const protocol::FramingError&) {
  throw std::runtime_error("it is damaged");
}

void Store::SaveAnswered(std::span<const Account* const> accounts, uint64_t playerCode, const LastAnswer& answer) {
  const std::string request = TextOf({answer.request});
  const std::string events = TextOf(answer.events);
  Together([&] {
    for (const Account* account : accounts) Save(*account);
    m_database.Run("INSERT OR REPLACE INTO last_answers (code, request, events, may_have_new_id) VALUES (?, ?, ?, 0)",
                   {AnswerKeyOf(playerCode), request, events});
    if (answer.carrier) {
      MoveLastAnswer(playerCode, *answer.carrier);
    } else {
      m_database.Run("DELETE FROM answer_carriers WHERE code = ?", {AnswerKeyOf(playerCode)});
    }
  });
}

void Store::MoveLastAnswer(uint64_t playerCode, const protocol::Receipt& carrier) {
  m_database.Run("INSERT OR REPLACE INTO answer_carriers (code, connection, sent) VALUES (?, ?, ?)",
                 {AnswerKeyOf(playerCode), static_cast<int64_t>(carrier.connection), int64_t{carrier.taken}});
}

std::optional<LastAnswer> Store::FindLastAnswer(uint64_t playerCode) {
  const auto rows =
      m_database.Run("SELECT request, events FROM last_answers WHERE code = ?", {AnswerKeyOf(playerCode)});
  if (rows.empty()) return std::nullopt;
  LastAnswer answer = AnswerOf(rows.front());
  const auto carriers =
      m_database.Run("SELECT connection, sent FROM answer_carriers WHERE code = ?", {AnswerKeyOf(playerCode)});
  if (!carriers.empty()) {
    answer.carrier = protocol::Receipt{.connection = static_cast<uint64_t>(std::stoll(carriers.front().at(0))),
                                       .taken = static_cast<uint32_t>(std::stoll(carriers.front().at(1)))};
  }
  return answer;
}

void Store::ForgetLastAnswer(uint64_t playerCode) {
  Together([&] {
    m_database.Run("DELETE FROM last_answers WHERE code = ?", {AnswerKeyOf(playerCode)});
    m_database.Run("DELETE FROM answer_carriers WHERE code = ?", {AnswerKeyOf(playerCode)});
  });
}

}  // namespace orvane::server
