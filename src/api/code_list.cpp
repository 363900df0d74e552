#include "api/code_list.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

namespace OMBRELAPI {
namespace {

constexpr std::size_t kLongestItem = 127;
constexpr std::size_t kLongestList = 15344;  ///< With a separator counted behind the last item too.
constexpr int kThresholdDecimals = 4;

}  // namespace

bool WriteCodeList(std::span<char* const> codes, char exchange, const double* threshold,
                   CPelxaRawContentDataField& list) {
    // What follows each code. `to_chars` knows no locale, so the threshold always has a decimal point.
    char suffix[kLongestItem] = {'_', exchange == 0 ? '0' : exchange};
    char* suffixEnd = suffix + 2;
    if (threshold != nullptr) {
        *suffixEnd++ = '_';
        // A number too long for the array makes it count as full, which leaves no room for any code.
        suffixEnd =
            std::to_chars(suffixEnd, std::end(suffix), *threshold, std::chars_format::fixed, kThresholdDecimals).ptr;
    }
    const std::size_t suffixLength = suffixEnd - suffix;

    std::size_t length = 0;
    for (const char* code : codes) {
        if (code == nullptr || *code == '\0') {
            continue;
        }
        const std::size_t codeLength = strnlen(code, kLongestItem);
        const std::size_t itemLength = codeLength + suffixLength;
        if (itemLength > kLongestItem || length + itemLength + 1 > kLongestList) {
            return false;
        }
        std::copy(suffix, suffixEnd, std::copy_n(code, codeLength, list.Content + length));
        length += itemLength;
        list.Content[length++] = ';';
    }
    if (length > 0) {
        list.Content[--length] = '\0';
    }
    list.ContentLength = static_cast<std::int32_t>(length);
    return true;
}

}  // namespace OMBRELAPI
