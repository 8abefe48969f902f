// The addresses an advertisement list names come from the network: a picture path
// must stay under the splash server's folder, and a link must be a plain web address.
#include "online/ads/splash_addresses.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SplashAddresses, APicturePathHoldsOnlyPathCharacters)
{
    for (const char* path : {"pic.png", "ads/2024/big-picture_v2.jpg", "a~b.bmp", "x.tar.gif"})
        EXPECT_TRUE(isAcceptablePicturePath(path)) << path;
    // Two dots in a row are refused even inside a name, as in "a..b.png", while the single dots of
    // "x.tar.gif" pass. The percent sign is refused as such, so no escape is ever decoded. The
    // entry with a zero byte needs its length of 8, or the string would end after "pic".
    const std::string refused[] = {"",
                                   "../secret.png",
                                   "ads/../../x.png",
                                   "a..b.png",
                                   "pic.png?size=big",
                                   "pic.png#top",
                                   "pic%2e.png",
                                   "pic one.png",
                                   "https://evil.example/x.png",
                                   "pic\n.png",
                                   std::string("pic\0.png", 8),
                                   "pic\x7f.png",
                                   "pic\xc3\xa9.png"};
    for (const std::string& path : refused)
        EXPECT_FALSE(isAcceptablePicturePath(path)) << path;
}

TEST(SplashAddresses, ALinkIsAShortWebAddressWithAHost)
{
    const std::string longest = "https://example.com/" + std::string(kMaxLinkLength - 20, 'a');
    ASSERT_EQ(longest.size(), kMaxLinkLength);
    // The scheme may be in capitals, and a port or a bracketed IPv6 host is allowed.
    for (const std::string& link :
         {std::string("https://example.com"), std::string("http://example.com/page?x=1#y"),
          std::string("HTTPS://Example.com:8080/"), std::string("https://[2001:db8::1]/"), longest})
        EXPECT_TRUE(isAcceptableLink(link)) << link;
    const std::string refused[] = {"",
                                   longest + "a",
                                   "ftp://example.com/",
                                   "javascript:alert(1)",
                                   "file:///etc/passwd",
                                   "example.com/page",
                                   "https://",
                                   "https:///path",
                                   "https://user@/path",
                                   "https://:443/",
                                   "https://[]/",
                                   "https://example.com/a b",
                                   "https://example.com/\tx",
                                   "https://example.com/\r\nx",
                                   "https://example.com/\x7f"};
    for (const std::string& link : refused)
        EXPECT_FALSE(isAcceptableLink(link)) << link;
}

TEST(SplashAddresses, ThePictureTypeComesFromTheExtension)
{
    // The last extension decides, in any letter case: "dir.png/a.tga" gives 2 and "a.png.exe"
    // gives -1. A name without a dot has no type, and "jpeg" is not taken for "jpg".
    const std::pair<const char*, int> cases[] = {{"a.bmp", 0},   {"a.JPG", 1}, {"dir.png/a.tga", 2},
                                                 {"a.Png", 3},   {"a.gif", 4}, {"a.jpeg", -1},
                                                 {"a.webp", -1}, {"png", -1},  {"a.png.exe", -1}};
    for (const auto& [name, type] : cases)
        EXPECT_EQ(pictureTypeFromName(name), type) << name;
}

} // namespace
