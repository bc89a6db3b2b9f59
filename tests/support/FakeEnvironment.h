#pragma once

#include <map>
#include <string>

#include "services/Environment.h"

namespace il {

// Test settings: only the variables a test sets exist.
class FakeEnvironment final : public Environment {
  public:
    std::string get(const std::string& name) const override;
    void set(const std::string& name, const std::string& value) { vars_[name] = value; }

  private:
    std::map<std::string, std::string> vars_;
};

} // namespace il
