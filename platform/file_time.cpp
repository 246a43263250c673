// The file clock's reading of a time the system gives from the Unix epoch, the same on every
// platform.
#include "platform/file_time.h"

namespace velmora {

namespace {

// The file clock counts from an epoch of its own, a whole number of seconds away from the
// system clock's (the Unix epoch, which the platforms' file times are turned into); read once
// from the two clocks, the distance is exact however far apart the two readings fall within a
// second.
std::chrono::seconds File_clock_offset() {
    using namespace std::chrono;
    static const seconds offset = round<seconds>(DbTime::clock::now().time_since_epoch() -
                                                 system_clock::now().time_since_epoch());
    return offset;
}

}  // namespace

DbTime Db_time_since_unix_epoch(std::chrono::nanoseconds since_unix_epoch) {
    return DbTime(std::chrono::duration_cast<DbTime::duration>(since_unix_epoch) +
                  File_clock_offset());
}

}  // namespace velmora
