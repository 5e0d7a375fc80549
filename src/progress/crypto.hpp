#pragma once

#include <string>
#include <string_view>

/// Two-key triple DES in ECB mode, keyed by the MD5 digest of the setting pass_phrase. It keeps casual eyes
/// off the counters and is no protection for secrets; stored games depend on every detail.
namespace dizava::Crypto {

/// Gives Base64.
std::string Encrypt(std::string_view value);
/// Throws for text that is not Base64 or was not encrypted with this pass phrase.
std::string Decrypt(std::string_view value);

}  // namespace dizava::Crypto
