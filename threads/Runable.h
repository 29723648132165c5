#pragma once
// Thread and UI-thread bodies. A body is owned by whoever holds it last (a worker slot, the
// dispatcher) and is destroyed through release().
#include <functional>
#include <utility>

class Runable {
public:
    virtual void release() { delete this; }
    virtual ~Runable() = default;
    virtual void run() = 0;

    // Releases body if there is one.
    static void release(Runable* body) {
        if (body) body->release();
    }
};

// Calls a member function of an object it does not own.
template <typename T>
class MemberFuncRunable : public Runable {
public:
    using Method = void (T::*)();
    MemberFuncRunable(T* object, Method method) : object_(object), method_(method) {}
    void run() override { (object_->*method_)(); }

private:
    T* object_;
    Method method_;
};

// Owns a function object; the function must not be empty.
class FunctionRunable : public Runable {
public:
    explicit FunctionRunable(std::function<void()> function) : function_(std::move(function)) {}
    void run() override { function_(); }

private:
    std::function<void()> function_;
};
