/*
 * Carries one request from address check to finished answer, following redirects itself. The
 * constructor checks the address, sets up an easy handle and attaches it to the session; libcurl
 * then calls onHeader and onBody while the session performs. These callbacks never close the
 * handle: they note a redirect or an abort reason and return a short count, which makes libcurl
 * end the transfer. Then onTransferEnded reads those notes and either attaches the same handle
 * again for the next hop, fails, or finishes.
 */
#include "online/web/http_helper.h"

#include "backend/kptk.h"
#include "online/web/curl_session.h"
#include "online/web/loopback_http.h"
#include "online/web/url_policy.h"

#include <strings.h>

#include <utility>

namespace OGUI {

namespace {

constexpr long kStatusOk = 200;

bool isInterimStatus(long status)
{
    return status >= 100 && status < 200;
}

// Other 3xx codes, such as 304, are not followed and end as a failure with their status.
bool isRedirectStatus(long status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool startsWithNoCase(const std::string& text, const char* prefix)
{
    const size_t length = std::char_traits<char>::length(prefix);
    return text.size() >= length && strncasecmp(text.c_str(), prefix, length) == 0;
}

// A header line of just "\r\n" becomes empty, which is how headerLine recognises the end of the
// headers.
std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

HttpHelper::HttpHelper(CurlSession& session, std::string url, std::string body, bool binary, size_t maxBytes)
    : session_(&session), requestedUrl_(std::move(url)), postBody_(std::move(body)), body_(binary, maxBytes)
{
    // A refused address leaves a finished, Failed object without an easy handle; nothing is
    // thrown, so the caller has to look at the state.
    const UrlVerdict verdict = checkFetchUrl(requestedUrl_, loopbackHttpAllowed());
    if (!verdict.allowed) {
        fail(verdict.reason);
        return;
    }
    currentUrl_ = verdict.url;
    if (openTransfer(session))
        rise(Sent);
}

HttpHelper::~HttpHelper()
{
    // Uses the session if the handle is still open, so the session must outlive any open transfer.
    closeTransfer();
}

void HttpHelper::poll(double delta)
{
    if (isFinished())
        return;
    // Both callbacks set this back to zero, so the limit is on silence, not on total time: a slow
    // answer that keeps arriving can take far longer than 12 seconds.
    inactivity_ += delta;
    if (inactivity_ > kInactivityLimit)
        fail("nothing heard for 12 seconds");
}

void HttpHelper::onTransferEnded(CURLcode result)
{
    if (isFinished())
        return;
    // Tested before the result, because stopping at a redirect's headers makes libcurl report a
    // write error that is no failure here.
    if (redirectStatus_ != 0) {
        followRedirect();
        return;
    }
    const std::string failure = failureOf(result);
    if (!failure.empty()) {
        fail(failure);
        return;
    }
    closeTransfer();
    rise(Done);
}

// Empty when the transfer brought a whole 200 answer.
std::string HttpHelper::failureOf(CURLcode result) const
{
    // Comes first because libcurl knows a callback's stop only as a general write error, while
    // this holds the real cause.
    if (!abortReason_.empty())
        return abortReason_;
    if (result == CURLE_FILESIZE_EXCEEDED)
        return "the answer is larger than " + std::to_string(body_.maxBytes()) + " bytes";
    // libcurl refuses an over-long header line as if memory had run out, without a word.
    if (result == CURLE_OUT_OF_MEMORY && !curlError_[0])
        return "the answer could not be held (an over-long header line, or out of memory)";
    if (result != CURLE_OK)
        return curlError_[0] ? curlError_ : curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return status == kStatusOk ? "" : "answered with status " + std::to_string(status);
}

void HttpHelper::detach()
{
    fail("the game is closing");
    closeTransfer();
}

size_t HttpHelper::onHeader(char* data, size_t size, size_t count, void* self)
{
    // The line is not null-terminated, so its length must come from size * count.
    return static_cast<HttpHelper*>(self)->headerLine(std::string(data, size * count));
}

size_t HttpHelper::onBody(char* data, size_t size, size_t count, void* self)
{
    auto* request = static_cast<HttpHelper*>(self);
    const size_t length = size * count;
    request->inactivity_ = 0.0;
    if (!request->body_.append(data, length)) {
        // Catches an answer that grows past the limit without having announced its length.
        request->abortReason_ = "the answer is larger than " + std::to_string(request->body_.maxBytes()) + " bytes";
        return 0;
    }
    return length;
}

// Returning less than the line's length stops the transfer.
size_t HttpHelper::headerLine(const std::string& line)
{
    inactivity_ = 0.0;
    // Counts all header lines of one hop, interim answers included: 65536 bytes pass, 65537 do
    // not.
    headerBytes_ += line.size();
    if (headerBytes_ > kMaxHeaderBytes) {
        abortReason_ = "the answer's headers are too long";
        return 0;
    }
    // A status line starts a new answer, so a location from an interim answer must not carry over.
    if (startsWithNoCase(line, "HTTP/")) {
        location_.clear();
        rise(Receiving);
    } else if (trimmed(line).empty()) {
        // Returning 0 at the blank line stops the transfer before the body of a redirect or an
        // error is read.
        return headersEnded() ? line.size() : 0;
    } else if (startsWithNoCase(line, "location:") && location_.empty()) {
        location_ = trimmed(line.substr(std::char_traits<char>::length("location:")));
    }
    return line.size();
}

// Only a 200 answer's body is read; a redirect is followed once its headers are in.
bool HttpHelper::headersEnded()
{
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // The final answer's headers still follow on the same transfer, so it must go on.
    if (isInterimStatus(status))
        return true;
    if (status == kStatusOk) {
        rise(Reading);
        return true;
    }
    // A redirect without a location has nowhere to go and fails with its status.
    if (isRedirectStatus(status) && !location_.empty())
        redirectStatus_ = status;
    else
        abortReason_ = "answered with status " + std::to_string(status);
    return false;
}

bool HttpHelper::openTransfer(CurlSession& session)
{
    if (!session.isReady()) {
        fail("web requests are unavailable");
        return false;
    }
    easy_ = curl_easy_init();
    if (!easy_) {
        fail("no transfer could be made");
        return false;
    }
    // Lets the object be found again from the easy handle that the session reports.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, curlError_);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Giving up on a request never waits for a name lookup that hangs.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, "Glomworld3/1.0");
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, loopbackHttpAllowed() ? "http,https" : "https");
    // Redirects are followed here, one checked hop at a time, never by libcurl.
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy_, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    // A loopback address never goes through a proxy; a proxy's own answers are not ours.
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, "127.0.0.0/8,::1");
    curl_easy_setopt(easy_, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(body_.maxBytes()));
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpHelper::onHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpHelper::onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    if (!postBody_.empty()) {
        // The explicit size lets the body hold zero bytes. libcurl does not copy the body, so
        // postBody_ must stay unchanged while the handle can send it.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody_.size()));
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, postBody_.data());
    }
    if (!setTarget(currentUrl_))
        return false;
    if (!session.attach(easy_)) {
        fail("the transfer could not be started");
        return false;
    }
    return true;
}

bool HttpHelper::setTarget(const std::string& url)
{
    if (curl_easy_setopt(easy_, CURLOPT_URL, url.c_str()) == CURLE_OK)
        return true;
    fail("the address was refused");
    return false;
}

void HttpHelper::followRedirect()
{
    // Cleared at once, or the end of the next hop would be taken for another redirect.
    const long status = std::exchange(redirectStatus_, 0);
    // Three redirects are followed; the fourth makes this 4 and fails.
    if (++redirects_ > kMaxRedirects) {
        fail("more than " + std::to_string(kMaxRedirects) + " redirects");
        return;
    }
    const UrlVerdict verdict = checkRedirectUrl(currentUrl_, location_, loopbackHttpAllowed());
    if (!verdict.allowed) {
        fail("redirect refused: " + verdict.reason);
        return;
    }
    // A handle must leave the session before it can be attached again. The counters and texts
    // below belong to one answer and restart with each hop, but redirects_ does not.
    session_->detach(easy_);
    currentUrl_ = verdict.url;
    body_.clear();
    headerBytes_ = 0;
    location_.clear();
    curlError_[0] = '\0';
    // Only 307 and 308 repeat a post at the new address; the others fetch it.
    if (!postBody_.empty() && status != 307 && status != 308)
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    // When setTarget fails it has already closed the handle, so attach must not be reached with a
    // null easy_.
    if (setTarget(currentUrl_) && !session_->attach(easy_))
        fail("the redirected transfer could not be started");
}

void HttpHelper::rise(State state)
{
    // Later steps cannot move the state back: after a redirect, Sent or Receiving is simply kept
    // until a higher state is due.
    if (!isFinished() && state > state_)
        state_ = state;
}

void HttpHelper::fail(const std::string& reason)
{
    if (isFinished())
        return;
    // Set directly, since Failed is 1, below Sent, and rise would ignore it. The early return
    // above keeps the first reason as the only one logged.
    state_ = Failed;
    KPTK::logText("Web request failed: %s: %s", requestedUrl_.c_str(), reason.c_str());
    closeTransfer();
}

void HttpHelper::closeTransfer()
{
    // Makes repeated calls harmless: detach and the destructor may both come after fail has closed
    // the handle.
    if (!easy_)
        return;
    // Taken off the multi handle before it is freed, as libcurl requires.
    session_->detach(easy_);
    curl_easy_cleanup(easy_);
    easy_ = nullptr;
}

} // namespace OGUI
