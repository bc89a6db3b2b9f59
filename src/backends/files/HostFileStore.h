#pragma once

#include "services/FileStore.h"

namespace il {

// The host file system: paths as the name mapping gives them.
class HostFileStore final : public FileStore {
  public:
    std::unique_ptr<StoredFile> open(const std::string& path) override;
    bool canRead(const std::string& path) override;
    void remove(const std::string& path) override;
    void replace(const std::string& path, const std::string& bytes) override;
};

} // namespace il
