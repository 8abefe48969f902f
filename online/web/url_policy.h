#pragma once
// Which addresses a web request may fetch. Everything fetched comes from the network,
// so an address is taken apart by libcurl's own parser (the one that will use it) and
// allowed only when it is https, or plain http to a loopback address when the program
// allows that (loopback_http.h). What is fetched is the parser's normalised address.
#include <string>

struct UrlVerdict {
    bool allowed = false;
    std::string url;    // normalised; what is fetched when allowed
    std::string reason; // why not, for the log
};

UrlVerdict checkFetchUrl(const std::string& url, bool loopbackHttpAllowed);

// The target of a redirect, resolved against the address that answered with it and
// then held to the same rule.
UrlVerdict checkRedirectUrl(const std::string& from, const std::string& location, bool loopbackHttpAllowed);

// 127.0.0.0/8 or ::1 written as a literal address; names are never trusted to be local.
bool isLoopbackHost(const std::string& host);
