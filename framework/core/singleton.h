#pragma once
// Program-wide services are made on first use and destroyed explicitly at shutdown.
// A class derives from Singleton<Itself> and so gets instance(), destroy() and exists().
#include <memory>

template <class T> class Singleton {
public:
    static T* instance()
    {
        if (!slot())
            slot().reset(new T);
        return slot().get();
    }
    static void destroy() { slot().reset(); }
    static bool exists() { return slot() != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static std::unique_ptr<T>& slot()
    {
        static std::unique_ptr<T> object;
        return object;
    }
};
