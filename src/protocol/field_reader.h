#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace OMBRELAPI {

/// Tells the field reader where one member lies and how wide it is.
struct FieldDescriptor {
    char TypeCode;
    void* Destination;
    int Size;  ///< In bytes; for an array of integers, in elements.

    /// The bytes that the field takes on the wire.
    [[nodiscard]] std::int64_t Width() const {
        switch (TypeCode) {
            case '6':
            case '7': return 1;
            case '2':
            case '4': return 2;
            case '3':
            case '5':
            case '8': return 4;
            case '9':
            case 'a':
            case 'b': return 8;
            case 'c': return std::int64_t{4} * std::max(Size, 0);
            default: return std::max(Size, 0);
        }
    }

    /// A field of an unknown type is stepped over.
    [[nodiscard]] bool HasKnownType() const {
        return (TypeCode >= '1' && TypeCode <= '9') || (TypeCode >= 'a' && TypeCode <= 'c');
    }
};

// The six kinds of member that a record may have.
template <int N>
FieldDescriptor Describe(char (&text)[N]) {
    return {'1', text, N};
}
template <int N>
FieldDescriptor Describe(std::int32_t (&numbers)[N]) {
    return {'c', numbers, N};
}
inline FieldDescriptor Describe(char& character) { return {'6', &character, sizeof character}; }
inline FieldDescriptor Describe(std::int32_t& number) { return {'3', &number, sizeof number}; }
inline FieldDescriptor Describe(std::int64_t& number) { return {'b', &number, sizeof number}; }
inline FieldDescriptor Describe(double& number) { return {'9', &number, sizeof number}; }

/// Fills the fields in order for as long as they fit whole into `len` bytes, and counts the bytes used in `pos`.
/// Succeeds when it got anywhere at all.
inline bool g_stream_to_struct(std::span<const FieldDescriptor> list, const char* data, int len, int& pos) {
    pos = 0;
    if (data == nullptr || len <= 0) {
        return false;
    }
    for (const FieldDescriptor& field : list) {
        const std::int64_t width = field.Width();
        if (width > len - pos) {
            break;
        }
        if (width > 0 && field.HasKnownType()) {
            std::memcpy(field.Destination, data + pos, static_cast<std::size_t>(width));
        }
        pos += static_cast<int>(width);
    }
    return pos > 0;
}

}  // namespace OMBRELAPI
