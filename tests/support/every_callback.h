#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ombrel/ombrelapi.h"
#include "support/layout.h"

namespace standin {

/// A copy of all that one callback was given.
struct Call {
    std::string Name;
    Bytes Record;  ///< As in memory, padding included; empty for null.
    const Layout* RecordLayout = nullptr;
    Error Failure;  ///< With all 81 bytes of the text.
    int RequestId = 0;
    std::vector<bool> Flags;
    char TickType = 0;
    std::string TickPointers;  ///< For each record pointer of a tick answer, 'x' if it is set and '-' if not.
};

/// A callback object that passes each of the 329 callbacks on to `onCall`. The reason of a loss is given as
/// `RequestId`.
std::shared_ptr<OMBRELAPI::COmbrelSpi> ListenToEveryCallback(std::function<void(Call)> onCall);

}  // namespace standin
