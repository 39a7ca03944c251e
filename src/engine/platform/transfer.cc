/*
 * Runs a single libcurl transfer without blocking, on an easy handle inside a multi handle of its
 * own. The owner sets its options after construction and then calls Poll until it answers true;
 * the first Poll starts the transfer. The outcome stays in m_result, from which Error makes its
 * text.
 */
#include "engine/platform/transfer.h"

#include <csignal>
#include <stdexcept>
#include <utility>

#include "core/numbers.h"

namespace orvane::inline engine {

Transfer::Transfer(const std::string& url, const char* protocols, float timeoutSeconds)
    : m_multi(nullptr, &curl_multi_cleanup), m_easy(nullptr, &curl_easy_cleanup) {
  static const CURLcode initialised = [] {
    // With CURLOPT_NOSIGNAL libcurl leaves SIGPIPE alone, and a TLS write to a peer that has hung up would end the
    // whole game. A closed connection is an error of one transfer, which it reports.
    std::signal(SIGPIPE, SIG_IGN);
    return curl_global_init(CURL_GLOBAL_DEFAULT);
  }();
  // The static keeps the code, so a failed global set-up makes each later construction throw too.
  Check(initialised);
  m_multi.reset(curl_multi_init());
  m_easy.reset(curl_easy_init());

  // libcurl keeps this pointer and writes through it during the transfer.
  Set(CURLOPT_ERRORBUFFER, m_errorText.data());
  Set(CURLOPT_URL, url.c_str());
  Set(CURLOPT_PROTOCOLS_STR, protocols);
  Set(CURLOPT_TIMEOUT_MS, ToInt<long>(timeoutSeconds * 1000));
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
}

// An easy handle must leave its multi handle before either is cleaned up.
Transfer::~Transfer() { curl_multi_remove_handle(m_multi.get(), m_easy.get()); }

void Transfer::Check(CURLcode code) {
  if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
}

void Transfer::SetList(CURLoption option, const std::vector<std::string>& lines) {
  curl_slist* list = nullptr;
  for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
  // libcurl does not copy lists, so they are kept here for the transfer.
  m_lists.emplace_back(list, &curl_slist_free_all);
  Set(option, list);
}

bool Transfer::Poll() {
  if (m_result) return true;
  if (!std::exchange(m_started, true)) curl_multi_add_handle(m_multi.get(), m_easy.get());

  int count = 0;
  if (curl_multi_perform(m_multi.get(), &count) != CURLM_OK) m_result = CURLE_FAILED_INIT;
  if (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &count)) m_result = message->data.result;
  return m_result.has_value();
}

std::string Transfer::Error() const {
  // Also empty while the transfer is still running.
  if (m_result.value_or(CURLE_OK) == CURLE_OK) return {};
  return m_errorText[0] ? m_errorText.data() : curl_easy_strerror(*m_result);
}

}  // namespace orvane::inline engine
