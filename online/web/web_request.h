#pragma once
// A client's handle on one web request: start it, ask how it stands, take its result.
// The request itself is shared with HttpRequests; whichever lets go last frees it.
#include "online/web/http_requests.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

enum class WebRequestStatus { Pending = 1, Done = 2, Failed = 3 };

class WebRequest {
public:
    enum Kind { Text = 0, Binary = 1 };

    // Replaces any request held before. The answer is refused beyond maxBytes.
    void start(const std::string& url, int kind, size_t maxBytes = HttpRequests::kDefaultMaxBytes);
    // Failed when nothing was started.
    WebRequestStatus status() const;
    bool isStarted() const { return started_; }
    int getKind() const { return kind_; }

    // What arrived as text (a Text request).
    std::string getText() const;
    // The bytes that arrived (a Binary request); the request no longer holds them.
    std::vector<unsigned char> takeData();
    void release() { helper_.reset(); }

private:
    std::shared_ptr<OGUI::HttpHelper> helper_;
    bool started_ = false;
    int kind_ = Text;
};
