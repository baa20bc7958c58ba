#pragma once
/// The developer panel's Report button: saves a bug report folder (the recording so far, the
/// log, a screenshot) under the data dir; a toast says where.

#include "engine/core/component.h"

class SaveReport : public engine::Component {
  public:
    static constexpr const char* kTypeName = "SaveReport";

    void Save();
};
