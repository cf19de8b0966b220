#include <gmock/gmock.h>

#include "platform/sandbox/Secrets.h"

namespace zovu::sandbox {
namespace {

TEST(SecretsTest, Base64UrlDecodesOnlyTheTextThatItsEncodingWrites) {
    for (const std::string bytes : {"", "a", "ab", "abc", "\xfb\xff", "\x00\x10\x83"}) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(Base64UrlDecode(Base64UrlEncode(bytes)), bytes);
    }
    EXPECT_EQ(Base64UrlEncode("\xfb\xff"), "-_8");
    // The same bytes in other clothes: padding, the other alphabet, and stray bits in the last character.
    for (const char* other : {"YQ==", "YQ=", "+/8", "-_9", "YR", "Y Q", "Y"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(Base64UrlDecode(other), "");
    }
}

}  // namespace
}  // namespace zovu::sandbox
