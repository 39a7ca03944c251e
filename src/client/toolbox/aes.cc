/*
 * Encrypts and decrypts bytes with OpenSSL's AES-128-CBC, both ways through RunCipher.
 * EncryptAES128 puts a random vector before the ciphertext, and DecryptAES128 cuts it off again to
 * start the cipher with it. The text versions add Base64 and turn failure into an empty string,
 * which a caller can't tell from an empty plaintext.
 */
#include "client/toolbox/aes.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace orvane::inline client {
namespace {

constexpr size_t kAesBlock = 16;

// The order matters: OpenSSL takes 0 for decrypting and 1 for encrypting.
enum class CipherWay { Decrypt, Encrypt };

const unsigned char* BytesIn(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* BytesOut(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int ByteCount(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::optional<std::string> RunCipher(CipherWay way, std::string_view input, std::string_view key, std::string_view iv) {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes become 32.
  std::string output(input.size() + kAesBlock, '\0');
  int body = 0;
  int tail = 0;
  // The sizes are checked first because OpenSSL reads 16 bytes from each pointer without knowing
  // its length. The final step writes behind the body, and when decrypting it fails on bad
  // padding.
  const bool done =
      cipher && key.size() == kAesBlock && iv.size() == kAesBlock &&
      EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, BytesIn(key), BytesIn(iv), static_cast<int>(way)) &&
      EVP_CipherUpdate(cipher.get(), BytesOut(output), &body, BytesIn(input), ByteCount(input)) &&
      EVP_CipherFinal_ex(cipher.get(), BytesOut(output) + body, &tail);
  return done ? std::optional(output.substr(0, body + tail)) : std::nullopt;
}

}  // namespace

std::optional<std::string> EncryptAES128(std::string_view plainBytes, std::string_view key) {
  std::string iv(kAesBlock, '\0');
  if (RAND_bytes(BytesOut(iv), ByteCount(iv)) != 1) return std::nullopt;
  const std::optional<std::string> cipherBytes = RunCipher(CipherWay::Encrypt, plainBytes, key, iv);
  return cipherBytes ? std::optional(iv + *cipherBytes) : std::nullopt;
}

std::optional<std::string> DecryptAES128(std::string_view cipherBytes, std::string_view key) {
  if (cipherBytes.size() < kAesBlock) return std::nullopt;
  return RunCipher(CipherWay::Decrypt, cipherBytes.substr(kAesBlock), key, cipherBytes.substr(0, kAesBlock));
}

std::string EncryptAES128ToText(std::string_view plainText, std::string_view key) {
  const std::string bytes = EncryptAES128(plainText, key).value_or("");
  // Three bytes become four characters, and the encoder also writes a closing zero: 32 bytes need
  // 45, cut to 44 below.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(BytesOut(text), BytesIn(bytes), ByteCount(bytes)));
  return text;
}

std::string DecryptAES128FromText(std::string_view base64Text, std::string_view key) {
  std::string bytes(base64Text.size(), '\0');
  const int length = EVP_DecodeBlock(BytesOut(bytes), BytesIn(base64Text), ByteCount(base64Text));
  if (length < 0) return {};
  // The decoder counts the padding as bytes; what was encoded is whole blocks.
  bytes.resize(length / kAesBlock * kAesBlock);
  return DecryptAES128(bytes, key).value_or("");
}

}  // namespace orvane::inline client
