#include "support/layout.h"

namespace standin {

Bytes Layout::Packed(const void* record) const {
    Bytes body;
    for (const Member& member : Members) {
        body.append(static_cast<const char*>(record) + member.Offset, member.Width);
    }
    return body;
}

Bytes Layout::Unpacked(const Bytes& body, char filler) const {
    Bytes record(Size, filler);
    std::size_t position = 0;
    for (const Member& member : Members) {
        if (position + member.Width > body.size()) {
            break;
        }
        position += body.copy(&record[member.Offset], member.Width, position);
    }
    return record;
}

Bytes Layout::WithTextsCut(Bytes body) const {
    std::size_t position = 0;
    for (const Member& member : Members) {
        if (member.IsText) {
            const Bytes text = body.substr(position, member.Width - 1);
            body.replace(position, member.Width, Text(text.substr(0, text.find('\0')), member.Width));
        }
        position += member.Width;
    }
    return body;
}

}  // namespace standin
