#pragma once
/// Facts about the device.

#include <string>

namespace engine {

class SystemInfo {
  public:
    /// 32 lowercase hex digits that stay the same for this device across runs: made on the
    /// first run and kept in the file `device_id` of Device::DataDir(). A missing or invalid
    /// file gets a new id (logged). Without a data dir the id lasts for this run only.
    static std::string deviceUniqueIdentifier();
};

}  // namespace engine
