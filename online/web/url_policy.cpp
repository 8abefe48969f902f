/*
 * Decides whether an address may be fetched and in what form. Both public checks parse into a
 * CURLU handle, the redirect check by laying the new location over the old address, and then pass
 * it to judge(). The verdict carries either the address as the parser writes it back or a reason
 * for refusal.
 */
#include "online/web/url_policy.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace {

struct UrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlFree>;

// One part of a parsed address; empty when it has none.
std::string part(CURLU* url, CURLUPart which)
{
    // libcurl allocates this string, so it is copied into value and then released with curl_free.
    // A failed query and a missing part both come back as an empty string.
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK || !text)
        return "";
    std::string value = text;
    curl_free(text);
    return value;
}

UrlVerdict refuse(std::string reason)
{
    // allowed stays false and url empty by default, so only the reason has to be set.
    UrlVerdict verdict;
    verdict.reason = std::move(reason);
    return verdict;
}

// The rule itself, on an address already parsed.
UrlVerdict judge(CURLU* url, bool loopbackHttpAllowed)
{
    const std::string scheme = part(url, CURLUPART_SCHEME);
    const std::string host = part(url, CURLUPART_HOST);
    if (host.empty())
        return refuse("the address names no host");
    // Plain http needs both the caller's permission and a literal loopback host; http to the name
    // localhost is refused even with permission.
    if (scheme == "http") {
        if (!loopbackHttpAllowed || !isLoopbackHost(host))
            return refuse("plain http is not fetched, only https");
    } else if (scheme != "https") {
        return refuse("only https addresses are fetched");
    }
    UrlVerdict verdict;
    verdict.url = part(url, CURLUPART_URL);
    // If the parser cannot write the address back, url is empty and the verdict turns into a
    // refusal.
    verdict.allowed = !verdict.url.empty();
    if (!verdict.allowed)
        verdict.reason = "the address cannot be written back";
    return verdict;
}

} // namespace

bool isLoopbackHost(const std::string& host)
{
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    return host == "[::1]" || host == "::1";
}

UrlVerdict checkFetchUrl(const std::string& url, bool loopbackHttpAllowed)
{
    UrlHandle parsed(curl_url());
    if (!parsed)
        return refuse("out of memory");
    // No scheme guessing: an address without one is refused, not completed.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return refuse("not a well-formed address");
    return judge(parsed.get(), loopbackHttpAllowed);
}

UrlVerdict checkRedirectUrl(const std::string& from, const std::string& location, bool loopbackHttpAllowed)
{
    UrlHandle parsed(curl_url());
    if (!parsed)
        return refuse("out of memory");
    // The old address goes in first as the base: with path /x/y, a location of z becomes /x/z.
    // judge() then sees only the resolved result, so a step from https down to plain http meets
    // the usual refusal.
    if (curl_url_set(parsed.get(), CURLUPART_URL, from.c_str(), 0) != CURLUE_OK)
        return refuse("the redirecting address is not well formed");
    // Setting a relative reference over an absolute address resolves it.
    if (curl_url_set(parsed.get(), CURLUPART_URL, location.c_str(), 0) != CURLUE_OK)
        return refuse("the redirect names no well-formed address");
    return judge(parsed.get(), loopbackHttpAllowed);
}
