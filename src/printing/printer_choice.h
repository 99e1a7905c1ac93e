#pragma once
// Which printer a print run uses: the profile's "device" entry, else TICKORA_PRINTER, else the system's
// default printer, else PDF files in "Druck" below the program directory.

#include "core/data_dir.h"
#include "platform/printer.h"

#include <optional>
#include <string>
#include <string_view>

namespace printing {

inline constexpr char kPdfDirectoryName[] = "Druck";
inline constexpr char kPrinterVariable[] = "TICKORA_PRINTER";

// At most this many bytes of the profile's "device" entry count.
inline constexpr std::size_t kDeviceEntryLimit = 80;

// "device,driver,port" of the printer entry; missing parts are empty.
struct DeviceEntry {
    std::string device;
    std::string driver;
    std::string port;
};
DeviceEntry parseDeviceEntry(std::string_view entry);

// Nothing when the profile names no printer by an empty "device" entry. A profile that cannot be read is
// reported and passed over.
std::optional<platform::PrinterTarget> choosePrinterTarget(const core::DataDir& dir);

// The request for a job of `printKind`: the target, the PDF fallback directory and a file name made of the
// date, the time and the kind.
std::optional<platform::PrintRequest> printRequest(const core::DataDir& dir, int printKind);

} // namespace printing
