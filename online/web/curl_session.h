#pragma once
// libcurl for the whole program: its global set-up and one multi handle that runs
// every transfer. Made on the main thread when the first request starts and freed on
// it at shutdown, after every transfer has been taken off the handle.
#include <curl/curl.h>

#include <functional>

class CurlSession {
public:
    CurlSession();
    ~CurlSession();
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    // False when libcurl could not be set up; every request then fails at its start.
    bool isReady() const { return multi_ != nullptr; }

    bool attach(CURL* easy);
    void detach(CURL* easy);

    // Moves every transfer on as far as it can go without waiting, then hands each one
    // that ended to `ended` with its result.
    void perform(const std::function<void(CURL*, CURLcode)>& ended);

private:
    bool globalReady_ = false;
    CURLM* multi_ = nullptr;
};
