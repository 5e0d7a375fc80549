/*
 * Turns text into the Base64 form of its triple DES encryption, and back. Both directions run
 * Transform with a new cipher context keyed from the pass_phrase setting, and report failure as
 * std::runtime_error.
 */
#include "progress/crypto.hpp"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "base/encoding.hpp"
#include "platform/services.hpp"
#include "platform/settings.hpp"

namespace dizava::Crypto {
namespace {

// The values are the ones EVP_CipherInit_ex takes as its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

Cipher GetTripleDESCryptoServiceProvider(Direction direction) {
    // MD5 gives 16 bytes whatever the length of the phrase, which is the key size of this two-key
    // cipher.
    const std::string key = Md5(Service<Settings>().Get("pass_phrase"));
    Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!cipher || !EVP_CipherInit_ex(cipher.get(), EVP_des_ede_ecb(), nullptr, Bytes(key), nullptr,
                                      static_cast<int>(direction))) {
        throw std::runtime_error("triple DES is not available");
    }
    return cipher;
}

std::string Transform(std::string_view input, Direction direction) {
    const Cipher cipher = GetTripleDESCryptoServiceProvider(direction);
    // Padding adds up to one whole block: 8 bytes of input encrypt to 16. The spare room allows
    // for that, and the resize below cuts the rest off.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0, tail = 0;
    if (!EVP_CipherUpdate(cipher.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), out + body, &tail)) {
        throw std::runtime_error("bad padding: the text is damaged or was written under another pass phrase");
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Encrypt(std::string_view value) {
    return ToBase64(Transform(value, Direction::Encrypt));
}

std::string Decrypt(std::string_view value) {
    const auto bytes = FromBase64(value);
    if (!bytes) throw std::runtime_error("the encrypted text is not Base64");
    return Transform(*bytes, Direction::Decrypt);
}

}  // namespace dizava::Crypto
