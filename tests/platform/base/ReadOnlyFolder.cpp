/*
 * Takes write access to a folder away from the running test and gives it back on destruction. The
 * write bits go first, then the effective capabilities that would let root pass over them; the
 * destructor undoes this in reverse order.
 */
#include "platform/base/ReadOnlyFolder.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace dusk::test {

namespace {

// Version 3 of the interface passes 64 capability bits as two 32-bit words, hence the array of
// two. The 0 in the header means the calling thread.
bool readCaps(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool writeCaps(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                              std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    __user_cap_data_struct data[2];
    if (!readCaps(data)) return;
    savedEffective_[0] = data[0].effective;
    savedEffective_[1] = data[1].effective;
    // The word is cap / 32 and the bit cap % 32: CAP_FOWNER is 3, so bit 3 of word 0 is cleared.
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) data[cap / 32].effective &= ~(1u << (cap % 32));
    capsLowered_ = writeCaps(data);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (capsLowered_) {
        __user_cap_data_struct data[2];
        // Read afresh so that the permitted and inheritable sets are written back as they are now.
        if (readCaps(data)) {
            data[0].effective = savedEffective_[0];
            data[1].effective = savedEffective_[1];
            writeCaps(data);
        }
    }
    // Comes after the capabilities are raised, since changing the mode of another user's folder
    // needs CAP_FOWNER.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

} // namespace dusk::test
