#pragma once
// One RAII template for every kind of owned resource: a traits type names the resource's type,
// its "none" value and how it is released. Platform-free, so that code built natively owns its
// resources the same way; the Win32 handle kinds get their aliases in UniqueHandle.h.
#include <cstdio>
#include <utility>

namespace utility {

// Traits: the resource type, its "none" value and how it is released.
template <typename Traits>
class UniqueAny {
public:
    using Type = typename Traits::Type;

    UniqueAny() = default;
    explicit UniqueAny(Type value) : value_(value) {}
    UniqueAny(const UniqueAny&) = delete;
    UniqueAny& operator=(const UniqueAny&) = delete;
    UniqueAny(UniqueAny&& other) noexcept : value_(other.release()) {}
    UniqueAny& operator=(UniqueAny&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    ~UniqueAny() { reset(); }

    Type get() const { return value_; }
    bool valid() const { return value_ != Traits::invalid(); }
    explicit operator bool() const { return valid(); }

    Type release() {
        Type v = value_;
        value_ = Traits::invalid();
        return v;
    }

    void reset(Type value = Traits::invalid()) {
        if (valid()) Traits::close(value_);
        value_ = value;
    }

    // For APIs that fill a resource through an out pointer.
    Type* put() {
        reset();
        return &value_;
    }

private:
    Type value_ = Traits::invalid();
};

// Resources whose "none" is a null pointer.
template <typename T, void (*Close)(T)>
struct NullTraits {
    using Type = T;
    static T invalid() { return nullptr; }
    static void close(T value) { Close(value); }
};

namespace detail {
inline void closeCFile(std::FILE* file) { std::fclose(file); }
}  // namespace detail

// A C runtime stream from fopen and its kin.
using UniqueCFile = UniqueAny<NullTraits<std::FILE*, detail::closeCFile>>;

}  // namespace utility
