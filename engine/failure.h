// Failures of the engine as values: no molecular data, or an arithmetic failure with the
// Japanese description the window shows under "エラー".
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace velmora {

struct Failure {
    enum class Kind { NoMolecularData, Arithmetic };
    Kind kind;
    std::string description;  // UTF-8; empty for NoMolecularData (its message is fixed)

    static Failure No_molecular_data() { return {Kind::NoMolecularData, {}}; }
    static Failure Arithmetic(std::string what) { return {Kind::Arithmetic, std::move(what)}; }
};

// Raised inside the engine by a guarded operation; the public entries turn it into a Failure.
class ArithmeticError : public std::runtime_error {
  public:
    explicit ArithmeticError(const std::string& what) : std::runtime_error(what) {}
};

// A value or the failure that stopped it.
template <class T>
class Expected {
  public:
    Expected(T value) : value_(std::move(value)) {}              // NOLINT: implicit by design
    Expected(Failure failure) : failure_(std::move(failure)) {}  // NOLINT

    bool ok() const { return value_.has_value(); }
    const T& value() const { return *value_; }
    const Failure& failure() const { return *failure_; }

  private:
    std::optional<T> value_;
    std::optional<Failure> failure_;
};

}  // namespace velmora
