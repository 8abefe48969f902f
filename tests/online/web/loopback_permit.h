#pragma once
// The test programs that serve on 127.0.0.1 define the hook that lets web requests
// use plain http there (online/web/loopback_http.h). It is on unless a test turns it
// off to see what the game itself would do.
void allowLoopbackHttp(bool on);
