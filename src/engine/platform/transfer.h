#pragma once

#include <curl/curl.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane::inline engine {

/// One libcurl transfer that is moved on by polling and never blocks. For the web and mail clients only.
class Transfer {
 public:
  Transfer(const std::string& url, const char* protocols, float timeoutSeconds);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  /// Throws when libcurl refuses the option: a check that was asked for must not be silently off.
  template <class T>
  void Set(CURLoption option, T value) {
    Check(curl_easy_setopt(m_easy.get(), option, value));
  }
  void SetList(CURLoption option, const std::vector<std::string>& lines);

  /// Does what can be done without waiting, and answers whether the transfer has ended.
  bool Poll();
  /// Empty unless the transfer has ended in failure.
  std::string Error() const;
  CURL* Handle() const { return m_easy.get(); }

 private:
  static void Check(CURLcode code);

  std::array<char, CURL_ERROR_SIZE> m_errorText{};
  std::vector<std::unique_ptr<curl_slist, void (*)(curl_slist*)>> m_lists;
  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> m_multi;
  std::unique_ptr<CURL, void (*)(CURL*)> m_easy;
  bool m_started = false;
  std::optional<CURLcode> m_result;
};

}  // namespace orvane::inline engine
