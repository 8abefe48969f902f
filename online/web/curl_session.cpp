/*
 * Owns libcurl's global state and the multi handle, and reports ended transfers from perform,
 * which must be called repeatedly for anything to move.
 */
#include "online/web/curl_session.h"

#include "backend/kptk.h"

CurlSession::CurlSession()
{
    const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (init != CURLE_OK) {
        KPTK::logText("Web requests unavailable: %s", curl_easy_strerror(init));
        return;
    }
    // Kept apart from multi_, because the global set-up must be undone even when no multi handle
    // could be made.
    globalReady_ = true;
    multi_ = curl_multi_init();
    if (!multi_)
        KPTK::logText("Web requests unavailable: no transfer handle");
}

CurlSession::~CurlSession()
{
    if (multi_)
        curl_multi_cleanup(multi_);
    if (globalReady_)
        curl_global_cleanup();
}

bool CurlSession::attach(CURL* easy)
{
    return multi_ && curl_multi_add_handle(multi_, easy) == CURLM_OK;
}

void CurlSession::detach(CURL* easy)
{
    if (multi_)
        curl_multi_remove_handle(multi_, easy);
}

void CurlSession::perform(const std::function<void(CURL*, CURLcode)>& ended)
{
    if (!multi_)
        return;
    int running = 0;
    const CURLMcode result = curl_multi_perform(multi_, &running);
    if (result != CURLM_OK)
        KPTK::logText("Web requests stalled: %s", curl_multi_strerror(result));
    int queued = 0;
    // The callback may detach the handle, which invalidates the message, so nothing reads the
    // message after the call. A handle attached again there moves on at the next perform.
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg == CURLMSG_DONE)
            ended(message->easy_handle, message->data.result);
    }
}
