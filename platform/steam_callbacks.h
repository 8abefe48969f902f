#pragma once
// Typed callbacks and call results bound to a member function of their owner. Both
// register and unregister themselves, so an owner that holds them as members is never
// called after it is gone.
#include "platform/steam_api.h"

// Hears every Event for as long as it lives.
template <class Owner, class Event> class StoreCallback final : public StoreCallbackBase {
public:
    using Handler = void (Owner::*)(const Event&);

    StoreCallback(Owner* owner, Handler handler)
        : StoreCallbackBase(Event::callbackId), owner_(owner), handler_(handler)
    {
        SteamAPI_RegisterCallback(this);
    }
    ~StoreCallback() { SteamAPI_UnregisterCallback(this); }

    StoreCallback(const StoreCallback&) = delete;
    StoreCallback& operator=(const StoreCallback&) = delete;

    void run(const void* data, bool) override { (owner_->*handler_)(*static_cast<const Event*>(data)); }

private:
    Owner* owner_;
    Handler handler_;
};

// Waits for the Result of one API call at a time.
template <class Owner, class Result> class StoreCallResult final : public StoreCallbackBase {
public:
    using Handler = void (Owner::*)(const Result&, bool ioFailure);

    StoreCallResult() : StoreCallbackBase(Result::callbackId) {}
    ~StoreCallResult() { cancel(); }

    StoreCallResult(const StoreCallResult&) = delete;
    StoreCallResult& operator=(const StoreCallResult&) = delete;

    // The answer to call goes to the handler; the answer to the call waited for before
    // is no longer heard. A call of 0 has no answer, so nothing is waited for.
    void set(StoreApiCall call, Owner* owner, Handler handler)
    {
        cancel();
        if (call == 0)
            return;
        call_ = call;
        owner_ = owner;
        handler_ = handler;
        SteamAPI_RegisterCallResult(this, call);
    }

    void cancel()
    {
        if (call_ == 0)
            return;
        SteamAPI_UnregisterCallResult(this, call_);
        call_ = 0;
    }

    bool isWaiting() const { return call_ != 0; }

    // The client has already dropped the registration when it delivers.
    void run(const void* data, bool ioFailure) override
    {
        call_ = 0;
        (owner_->*handler_)(*static_cast<const Result*>(data), ioFailure);
    }

private:
    StoreApiCall call_ = 0;
    Owner* owner_ = nullptr;
    Handler handler_ = nullptr;
};
