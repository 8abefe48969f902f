/*
 * Owns one CurlSession, created by the first add(), and the list of requests that use it. Each
 * update() moves the transfers on, hands ended ones to their request, polls the whole list and
 * then drops what is over.
 */
#include "online/web/http_requests.h"

#include "framework/core/frame_timer.h"
#include "online/web/curl_session.h"

#include <algorithm>

HttpRequests::HttpRequests() = default;

HttpRequests::~HttpRequests()
{
    // Detaching has to come before session_.reset(): each request was built on *session_, and a
    // WebRequest may keep one alive after this list is gone.
    for (const auto& request : requests_)
        request->detach();
    requests_.clear();
    session_.reset();
}

std::shared_ptr<OGUI::HttpHelper> HttpRequests::add(const std::string& url, const std::string& body, bool binary,
                                                    size_t maxBytes)
{
    if (!session_)
        session_ = std::make_unique<CurlSession>();
    auto request = std::make_shared<OGUI::HttpHelper>(*session_, url, body, binary, maxBytes);
    requests_.push_back(request);
    return request;
}

void HttpRequests::update()
{
    if (session_) {
        session_->perform([](CURL* easy, CURLcode result) {
            OGUI::HttpHelper* request = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &request);
            if (request)
                request->onTransferEnded(result);
        });
    }
    const double delta = FrameTimer::instance()->delta();
    for (const auto& request : requests_)
        request->poll(delta);
    // Finished alone is not enough: a request whose handle is still open stays listed for a later
    // step.
    const auto over = [](const auto& request) { return request->isFinished() && !request->isHandleOpen(); };
    requests_.erase(std::remove_if(requests_.begin(), requests_.end(), over), requests_.end());
}
