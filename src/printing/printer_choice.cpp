/*
 * Works out where a print job goes and what its file is called. printRequest lets
 * choosePrinterTarget settle the target first and adds the PDF directory and the file stem when
 * there is one; an empty choice passes through as an empty request. Names from the profile and
 * from the environment both go through targetNamed, so the "pdf:" form works in either.
 */
#include "printing/printer_choice.h"

#include "core/profile.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace printing {
namespace {

constexpr std::string_view kPdfPrefix = "pdf:";

// "NAME" is a system printer, "pdf:DIRECTORY" a directory for PDF files.
platform::PrinterTarget targetNamed(std::string_view name, std::string port) {
    platform::PrinterTarget target;
    // The prefix is matched with its case: "pdf:/tmp/out" gives the directory "/tmp/out", while
    // "PDF:/tmp/out" is taken as a printer's name.
    if (name.starts_with(kPdfPrefix)) {
        target.kind = platform::PrinterTarget::Kind::pdfDirectory;
        target.directory = std::string(name.substr(kPdfPrefix.size()));
    } else {
        target.kind = platform::PrinterTarget::Kind::named;
        target.name = name;
    }
    target.port = std::move(port);
    return target;
}

std::string fileStem(int printKind) {
    // The date comes from the host's clock and the time of day from the system clock, so a host
    // that sets its own date changes the first part of the stem alone. Kind 7 on 5 March 2024 at
    // 09:04:02 gives "2024-03-05_090402_7".
    const platform::Date today = ui::program().host->clock().today();
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stem[48];
    std::snprintf(stem, sizeof stem, "%04d-%02d-%02d_%02d%02d%02d_%d", today.year, today.month, today.day,
                  local.tm_hour, local.tm_min, local.tm_sec, printKind);
    return stem;
}

} // namespace

DeviceEntry parseDeviceEntry(std::string_view entry) {
    DeviceEntry out;
    const std::size_t first = entry.find(',');
    out.device = entry.substr(0, first);
    if (first == std::string_view::npos)
        return out;
    entry.remove_prefix(first + 1);
    const std::size_t second = entry.find(',');
    out.driver = entry.substr(0, second);
    if (second != std::string_view::npos)
        out.port = entry.substr(second + 1);
    return out;
}

std::optional<platform::PrinterTarget> choosePrinterTarget(const core::DataDir& dir) {
    std::string profile;
    const core::FileStatus read = core::readProfile(dir, profile);
    if (read == core::FileStatus::ioError)
        ui::showWarning("Die Profildatei tickora.ini kann nicht gelesen werden und wird beim Drucken übergangen!");
    if (const auto entry = core::profileValue(profile, "windows", "device", kDeviceEntryLimit)) {
        // An entry that is there but empty ends the search, and the environment variable is not
        // asked; a missing entry falls through to it.
        if (entry->empty())
            return std::nullopt;
        DeviceEntry device = parseDeviceEntry(*entry);
        return targetNamed(device.device, std::move(device.port));
    }
    if (const char* variable = std::getenv(kPrinterVariable); variable != nullptr && *variable != '\0')
        return targetNamed(variable, {});
    return platform::PrinterTarget{};
}

std::optional<platform::PrintRequest> printRequest(const core::DataDir& dir, int printKind) {
    auto target = choosePrinterTarget(dir);
    if (!target)
        return std::nullopt;
    return platform::PrintRequest{std::move(*target), dir.root() / kPdfDirectoryName, fileStem(printKind)};
}

} // namespace printing
