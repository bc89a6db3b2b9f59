/*
 * Folds many host errno values into fewer classic numbers, so the errno cannot be recovered from
 * the result.
 */
#include "services/Errors.h"

#include <cerrno>

namespace il {

int errorNumberFromErrno(int e) {
    switch (e) {
    case ENOENT:
        return err::FileNotFound;
    case ENOTDIR:
        return err::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return err::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
        return err::DiskFull;
    case ENAMETOOLONG:
    case EINVAL:
        return err::BadFileName;
    case ENXIO:
    case ENODEV:
        return err::DeviceUnavailable;
    case ETIMEDOUT:
        return err::DeviceTimeout;
    case EIO:
        return err::DeviceIo;
    case EISDIR:
        return err::PathFileAccess;
    default:
        // Whatever is not listed, 0 included, becomes 57, the same number as EIO.
        return err::DeviceIo;
    }
}

} // namespace il
