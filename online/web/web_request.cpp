/*
 * Passes calls on to a shared helper obtained from HttpRequests; before start() or after release()
 * there is none, so the status is failed and results are empty.
 */
#include "online/web/web_request.h"

void WebRequest::start(const std::string& url, int kind, size_t maxBytes)
{
    kind_ = kind;
    // Starting again drops only this object's share of the old request, which HttpRequests keeps
    // until it is over.
    helper_ = HttpRequests::instance()->add(url, "", kind == Binary, maxBytes);
    started_ = true;
}

WebRequestStatus WebRequest::status() const
{
    if (!helper_)
        return WebRequestStatus::Failed;
    switch (helper_->getState()) {
    case OGUI::HttpHelper::Failed:
        return WebRequestStatus::Failed;
    case OGUI::HttpHelper::Done:
        return WebRequestStatus::Done;
    // Every state other than failed or done counts as pending.
    default:
        return WebRequestStatus::Pending;
    }
}

std::string WebRequest::getText() const
{
    return helper_ ? helper_->getText() : std::string();
}

std::vector<unsigned char> WebRequest::takeData()
{
    return helper_ ? helper_->takeData() : std::vector<unsigned char>();
}
