/*
 * Integer arithmetic without state, shared by the job setup and the drawing code.
 */
#include "printing/page_model.h"

namespace printing {

int printScale(int printerPixelsPerInch, int screenPixelsPerInch) {
    // 600 / 96 gives 6; the fraction is dropped.
    const int scale = screenPixelsPerInch > 0 ? printerPixelsPerInch / screenPixelsPerInch : 0;
    return scale < 1 ? 1 : scale;
}

int centimetre(int pixelsPerInch) {
    return pixelsPerInch * 100 / 256;
}

int marginOffset(int millimetres, int centimetrePixels) {
    // Divides first on purpose of whole steps: 25 mm counts as 2 cm.
    return millimetres / 10 * centimetrePixels;
}

bool startsPage(int lineCounter, int reserve, int linesPerPage) {
    // With reserve 5 and 60 lines, counter 55 still fits and 56 starts a page.
    return lineCounter == 0 || lineCounter + reserve > linesPerPage;
}

int separatorX(int x, int centimetrePixels, bool rightAligned) {
    return rightAligned ? x + centimetrePixels / 8 : x - centimetrePixels / 8;
}

int columnX(int leftStart, double inches, int pixelsPerInch) {
    return leftStart + static_cast<int>(inches * pixelsPerInch);
}

} // namespace printing
