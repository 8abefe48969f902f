#pragma once
// One web request over libcurl: started by its constructor, moved on by the program's
// one transfer handle (CurlSession) each time HttpRequests updates, and failed by
// poll when nothing has been heard for twelve seconds of frame time. Every callback
// of libcurl runs inside CurlSession::perform on the main thread, so nothing here is
// shared with another thread.
//
// The state only rises through New, Sent, Receiving, Reading and Done, may become
// Failed from any state but Done, and never leaves Failed or Done.
#include "online/web/response_body.h"

#include <curl/curl.h>

#include <cstddef>
#include <string>
#include <vector>

class CurlSession;

namespace OGUI {

class HttpHelper {
public:
    enum State { New = 0, Failed = 1, Sent = 2, Receiving = 3, Reading = 4, Done = 5 };

    static constexpr double kInactivityLimit = 12.0; // seconds of frame time
    static constexpr int kMaxRedirects = 3;
    // More header text than any real answer carries.
    static constexpr size_t kMaxHeaderBytes = 64 * 1024;

    // An empty body asks with GET, any other posts it. The answer is collected as
    // text, or as bytes when binary is set, and refused beyond maxBytes.
    HttpHelper(CurlSession& session, std::string url, std::string body, bool binary, size_t maxBytes);
    ~HttpHelper();
    HttpHelper(const HttpHelper&) = delete;
    HttpHelper& operator=(const HttpHelper&) = delete;

    // Once per fixed step, with the step's frame time.
    void poll(double delta);
    // The session reports that the transfer ended, with libcurl's result.
    void onTransferEnded(CURLcode result);
    // Takes the transfer off the session and frees it; a request still running fails.
    void detach();

    int getState() const { return state_; }
    bool isFinished() const { return state_ == Failed || state_ == Done; }
    // True while libcurl still holds the transfer.
    bool isHandleOpen() const { return easy_ != nullptr; }
    size_t receivedBytes() const { return body_.receivedBytes(); }
    const std::string& getText() const { return body_.text(); }
    // The bytes received; the request no longer holds them.
    std::vector<unsigned char> takeData() { return body_.takeBytes(); }

private:
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    size_t headerLine(const std::string& line);
    bool headersEnded();
    std::string failureOf(CURLcode result) const;

    bool openTransfer(CurlSession& session);
    bool setTarget(const std::string& url);
    void followRedirect();
    void rise(State state);
    void fail(const std::string& reason);
    void closeTransfer();

    CurlSession* session_;
    CURL* easy_ = nullptr;
    std::string requestedUrl_; // as the caller gave it, for the log
    std::string currentUrl_;   // the address being fetched now
    std::string postBody_;
    ResponseBody body_;
    int state_ = New;
    double inactivity_ = 0.0;
    int redirects_ = 0;
    size_t headerBytes_ = 0;
    std::string location_;    // of the answer being read
    long redirectStatus_ = 0; // set when the answer being read redirects
    std::string abortReason_; // why a callback stopped the transfer
    char curlError_[CURL_ERROR_SIZE] = {};
};

} // namespace OGUI
