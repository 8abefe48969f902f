#pragma once
// Every web request that has been started, kept alive until libcurl has finished with
// it and moved on once per fixed step from the main loop, never waiting. libcurl
// itself is set up when the first request starts, so a run that fetches nothing never
// touches the network library at all.
#include "framework/core/singleton.h"
#include "online/web/http_helper.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CurlSession;

class HttpRequests : public Singleton<HttpRequests> {
public:
    // What a caller that names no limit may receive.
    static constexpr size_t kDefaultMaxBytes = 8 * 1024 * 1024;

    HttpRequests();
    // Takes every transfer off libcurl before libcurl goes; requests still held by a
    // WebRequest then read as failed.
    ~HttpRequests();

    // Starts the request at once; the list keeps a handle of its own until it is over.
    std::shared_ptr<OGUI::HttpHelper> add(const std::string& url, const std::string& body, bool binary,
                                          size_t maxBytes = kDefaultMaxBytes);
    // Once per fixed step, after the input manager.
    void update();

    int getCount() const { return static_cast<int>(requests_.size()); }
    bool isNetworkStarted() const { return session_ != nullptr; }

private:
    std::unique_ptr<CurlSession> session_;
    std::vector<std::shared_ptr<OGUI::HttpHelper>> requests_;
};
