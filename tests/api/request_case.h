#pragma once

#include <cstdint>
#include <type_traits>

#include "ombrel/ombrelapi.h"
#include "support/layout.h"
#include "support/position.h"

namespace standin {

using OMBRELAPI::COmbrelApi;
using OMBRELAPI::COmbrelExtendedApi;

/// One request, with its type taken away.
struct RequestCase {
    std::uint16_t Id;
    std::size_t BodySize;
    int Position;
    /// Null for a request that takes no record.
    Layout (*RecordLayout)();
    /// The list text that `Invoke` must produce; null for a request that takes no codes.
    const char* ListText;
    int (*Invoke)(COmbrelExtendedApi* api, void* record, int requestId);
};

namespace detail {

template <auto Operation, class Api, class Record>
RequestCase Describe(int (Api::*)(Record*, int)) requires std::is_class_v<Record> {
    return {0, 0, 0, LayoutOf<Record>, nullptr, [](COmbrelExtendedApi* api, void* record, int requestId) {
                return (api->*Operation)(static_cast<Record*>(record), requestId);
            }};
}

template <auto Operation, class Api>
RequestCase Describe(int (Api::*)(int)) {
    return {0,       0,
            0,       nullptr,
            nullptr, [](COmbrelExtendedApi* api, void*, int requestId) { return (api->*Operation)(requestId); }};
}

inline char g_firstCode[] = "AB";
inline char g_secondCode[] = "CD";
inline char* g_codes[] = {g_firstCode, g_secondCode};

template <auto Operation, auto... Arguments>
RequestCase ListCase(const char* text) {
    return {0,       0,    0,
            nullptr, text, [](COmbrelExtendedApi* api, void*, int) { return (api->*Operation)(Arguments...); }};
}

template <auto Operation, class Api>
RequestCase Describe(int (Api::*)(char**, int, char)) {
    return ListCase<Operation, g_codes, 2, '1'>("AB_1;CD_1");
}

template <auto Operation, class Api>
RequestCase Describe(int (Api::*)(char**, int)) {
    return ListCase<Operation, g_codes, 2>("AB_0;CD_0");
}

template <auto Operation, class Api>
RequestCase Describe(int (Api::*)(char, char*)) {
    return ListCase<Operation, '2', g_firstCode>("AB_2");
}

template <auto Operation, class Api>
RequestCase Describe(int (Api::*)(char, char*, double)) {
    return ListCase<Operation, '2', g_firstCode, 3>("AB_2_3.0000");
}

}  // namespace detail

/// The operation's signature decides how it is called.
template <auto Operation>
RequestCase Case(std::uint16_t id, std::size_t bodySize) {
    RequestCase request = detail::Describe<Operation>(Operation);
    request.Id = id;
    request.BodySize = bodySize;
    request.Position = PositionOf(Operation);
    return request;
}

}  // namespace standin
