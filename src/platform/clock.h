#pragma once
// Today's date, injectable: --today DD.MM.YYYY or the environment variable TICKORA_TODAY replace the
// system date so that runs are deterministic.

#include <memory>
#include <optional>
#include <string_view>

namespace platform {

struct Date {
    int day = 0, month = 0, year = 0;
    friend bool operator==(const Date&, const Date&) = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() const = 0;
};

class SystemClock : public Clock {
public:
    Date today() const override;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(Date date) : date_(date) {}
    Date today() const override { return date_; }

private:
    Date date_;
};

// "DD.MM.YYYY" (one or two digits for day and month) of a real calendar date; nullopt otherwise.
std::optional<Date> parseDate(std::string_view text);

// The fixed date when one is given (the --today argument wins over TICKORA_TODAY), else the system clock.
// An unreadable date is reported through the optional error text and nullptr.
std::unique_ptr<Clock> makeClock(std::optional<std::string_view> todayArgument, std::string* error);

} // namespace platform
