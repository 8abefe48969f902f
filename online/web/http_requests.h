#pragma once
// Temporary stand-in for the list of web requests: there are none.
#include "framework/core/singleton.h"

class HttpRequests : public Singleton<HttpRequests> {
public:
    void update() {}
};
