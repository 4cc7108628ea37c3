#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace songe {

enum class Language { French, English };

// What went wrong, in words a user can read: it names the operation and the file it concerns.
// `french` is empty where only the English words exist (the build tool's own failures).
struct Failure {
    Failure(QString english, QString inFrench = {}) : message(std::move(english)), french(std::move(inFrench)) {}

    QString message;
    QString french;

    const QString& text(Language language) const
    {
        return language == Language::French && !french.isEmpty() ? french : message;
    }
};

// A value or the failure that prevented it.
template <class T>
class [[nodiscard]] Expected {
public:
    Expected(T value) : state_(std::move(value)) {}
    Expected(Failure failure) : state_(std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const QString& error() const { return std::get<1>(state_).message; }
    const Failure& failure() const { return std::get<1>(state_); }

private:
    std::variant<T, Failure> state_;
};

template <>
class [[nodiscard]] Expected<void> {
public:
    Expected() = default;
    Expected(Failure failure) : failure_(std::move(failure)) {}

    bool ok() const { return !failure_; }
    explicit operator bool() const { return ok(); }
    const QString& error() const { return failure_->message; }
    const Failure& failure() const { return *failure_; }

private:
    std::optional<Failure> failure_;
};

}  // namespace songe
