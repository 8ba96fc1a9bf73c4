#pragma once

#include <string>

namespace tally::atomic {

// Why a file was not replaced, as a value: each user words it in its own language. The file
// is left as it was in every case.
struct SwapFailure {
    enum class Kind {
        Unreadable,       // its state cannot be read (`error`)
        NotRegular,       // a folder, a device, a FIFO or another process's descriptor
        NotWritable,      // its permissions do not let the user write it (`error`)
        HardLinks,        // it has other names, which would keep the old text (`count`)
        NoTemporary,      // no new file can be made beside it (`error`)
        OwnerNotKept,     // the new file cannot take its owner or group (`error`)
        ModeNotKept,      // (`error`)
        AttributeNotKept, // an extended attribute or ACL cannot be copied (`name`, `error`)
        WriteFailed,      // (`error`)
        Changed,          // another program changed, replaced or removed it meanwhile
        ReplaceFailed,    // the rename failed (`error`)
    };

    Kind kind = Kind::WriteFailed;
    int error = 0;
    bool isFolder = false;   // NotRegular
    unsigned long count = 0; // HardLinks: its names in all
    std::string name;        // AttributeNotKept
};

} // namespace tally::atomic
