#pragma once

#include <string>
#include <vector>

#include "support/layout.h"

namespace standin {

/// The codec of one record, with its type taken away.
struct Codec {
    std::string Name;
    int WireSize;
    Layout Memory;
    bool (*Encode)(char* buf, int len, const void* record, int& pos);
    bool (*Decode)(const char* data, int len, void* record, int& pos);
};

std::vector<Codec> AllCodecs();

}  // namespace standin
