// How a body is collected while it arrives: the same text however it was split, the
// bytes whole, and nothing past the limit.
#include "online/web/response_body.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The body handed over in reads of these sizes, the last one taking the rest.
bool feed(ResponseBody& body, const std::string& data, const std::vector<size_t>& reads)
{
    size_t at = 0;
    for (size_t size : reads) {
        const size_t take = std::min(size, data.size() - at);
        if (!body.append(data.data() + at, take))
            return false;
        at += take;
    }
    return body.append(data.data() + at, data.size() - at);
}

const std::string kWithZero = std::string("<splashes>") + '\0' + "<junk/>" + '\0' + "tail";

TEST(ResponseBody, TextEndsAtTheFirstZeroByteHoweverTheBodyWasSplit)
{
    const std::vector<std::vector<size_t>> splits = {{}, {1, 1, 1}, {10}, {11}, {9, 2, 3}, {15, 1}, {3, 0, 30}};
    for (const auto& reads : splits) {
        ResponseBody body(false, 1024);
        ASSERT_TRUE(feed(body, kWithZero, reads));
        EXPECT_EQ(body.text(), "<splashes>") << "split into " << reads.size() << " reads";
        EXPECT_EQ(body.receivedBytes(), kWithZero.size());
    }
}

TEST(ResponseBody, BytesKeepEveryByteIncludingZeros)
{
    ResponseBody body(true, 1024);
    ASSERT_TRUE(feed(body, kWithZero, {4, 7}));
    const std::vector<unsigned char> bytes = body.takeBytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), kWithZero);
    EXPECT_TRUE(body.takeBytes().empty()) << "taken once";
    EXPECT_TRUE(body.text().empty());
}

TEST(ResponseBody, TheLimitItselfArrivesAndOneByteMoreIsRefused)
{
    for (bool binary : {false, true}) {
        ResponseBody body(binary, 8);
        EXPECT_TRUE(feed(body, "12345678", {3, 3}));
        EXPECT_FALSE(body.append("9", 1));
        EXPECT_EQ(body.receivedBytes(), 8u);

        // One read that would pass the limit keeps nothing of itself.
        ResponseBody big(binary, 8);
        EXPECT_TRUE(big.append("1234", 4));
        EXPECT_FALSE(big.append("56789", 5));
        EXPECT_EQ(big.receivedBytes(), 4u);
    }
}

} // namespace
