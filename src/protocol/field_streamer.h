#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <span>

#include "protocol/field_reader.h"
#include "protocol/record_layout.h"

namespace OMBRELAPI {

/// The encoder and decoder of every wire record. Both report the bytes they handled in `pos`, which is 0 on failure.
class CPelxaDataFieldStreamer {
public:
    CPelxaDataFieldStreamer() = delete;

    /// Fails, with nothing written, unless `buf` has room for the whole record.
    template <class Record>
    static bool To_Stream(char* buf, int len, const Record* rec, int& pos) {
        pos = 0;
        if (buf == nullptr || len < kWireSize<Record>) {
            return false;
        }
        ForEachWireMember(*rec, MemberWriter{buf});
        pos = kWireSize<Record>;
        return true;
    }

    /// Ignores bytes behind the record. A short body fills the members that fit whole and leaves the others as they
    /// were; it fails when not even the first one fits.
    template <class Record>
    static bool From_Stream(const char* data, int len, Record* rec, int& pos) {
        pos = 0;
        if (data == nullptr || len < kWireSize<Record>) {
            return !kDecodesAllOrNothing<Record> && ReadShortBody(data, len, *rec, pos);
        }
        ForEachWireMember(*rec, MemberReader{data});
        pos = kWireSize<Record>;
        return true;
    }

private:
    struct MemberWriter {
        char* Next;

        template <class Member>
        void operator()(const Member& member) {
            std::memcpy(Next, &member, sizeof member);
            Next += sizeof member;
        }
    };

    struct MemberReader {
        const char* Next;

        template <class Member>
        void operator()(Member& member) {
            std::memcpy(&member, Next, sizeof member);
            Next += sizeof member;
        }
    };

    struct MemberDescriber {
        FieldDescriptor* Next;

        template <class Member>
        void operator()(Member& member) {
            *Next++ = Describe(member);
        }
    };

    template <class Record>
    [[gnu::cold, gnu::noinline]] static bool ReadShortBody(const char* data, int len, Record& record, int& pos) {
        std::array<FieldDescriptor, kMemberCount<Record>> list;
        MemberDescriber describer{list.data()};
        ForEachWireMember(record, describer);
        return g_stream_to_struct({list.data(), describer.Next}, data, len, pos);
    }
};

}  // namespace OMBRELAPI
