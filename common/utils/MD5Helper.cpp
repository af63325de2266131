/*
 * Hashes a text with OpenSSL's one-shot digest call and spells the result out as hexadecimal text.
 */
#include "common/utils/MD5Helper.h"

#include "engine/core/Log.h"

#include <openssl/evp.h>

namespace Korvanel::Common::Utils {

std::string MD5Helper::MD5Sum(std::string_view strToEncrypt)
{
    // Sized for the largest digest OpenSSL supports; length then says how many of these bytes were
    // filled.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A library built without MD5 (a FIPS-only one) refuses.
    if (EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        Engine::Log::Error("MD5Helper: the digest could not be computed");
        return {};
    }
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // A byte 0x3A gives '3', then 'a'.
        text.push_back(Digits[digest[i] >> 4]);
        text.push_back(Digits[digest[i] & 0x0F]);
    }
    return text;
}

} // namespace Korvanel::Common::Utils
