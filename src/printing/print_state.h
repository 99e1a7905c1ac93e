#pragma once
// The state of the running print job, shared by the print run and every printout.

#include "platform/dialog.h"
#include "platform/printer.h"

#include <cstdint>
#include <string>

namespace printing {

// Font roles of printed text.
enum class Role { normal = 0, heading = 1, subHeading = 2, coordinates = 3, labels = 4 };

struct PrintState {
    platform::PrintJob* job = nullptr; // while a run is active
    std::string deviceName;
    std::string port;
    int scale = 1;       // printer pixels per screen pixel of the layout's fonts
    int pageWidth = 0;   // printer pixels
    int chartHeight = 0; // three quarters of the page height
    int inchX = 0, inchY = 0;
    int centimetreX = 0, centimetreY = 0;
    int lineHeight = 0; // of the font most recently used
    int leftStart = 0;  // x of the first column
    int currentY = 0;   // before the top margin is added
    std::int32_t lineCounter = 0;
    bool rightAligned = false;
    bool continuing = false; // cleared by the abort box
    bool printing = false;   // from the start of a run to its end
    platform::Dialog* abortBox = nullptr;
};

PrintState& printState();

} // namespace printing
