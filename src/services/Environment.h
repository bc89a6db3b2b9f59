#pragma once

#include <string>

namespace il {

class Environment {
  public:
    virtual ~Environment() = default;
    // The variable's value, or empty text when it is not set.
    virtual std::string get(const std::string& name) const = 0;
};

class ProcessEnvironment final : public Environment {
  public:
    std::string get(const std::string& name) const override;
};

} // namespace il
